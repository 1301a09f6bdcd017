/*
 * Takes the texts of a competition day and gives them back as an entry. SetEntry fills the fields
 * before the dialog runs, and Entry reads them after Ok. The dialog holds the texts only in its
 * widgets.
 */
#include "dialogs/qt/comp_day_dialog.h"

#include "base/ansi_text.h"
#include "dialogs/qt/checked_fields.h"
#include "dialogs/qt/refusal_line.h"
#include "ui_comp_day_dialog.h"

namespace kelvaro {

CompDayDialog::CompDayDialog(Services& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CompDayDialog>()) {
  ui_->setupUi(this);
  ui_->refusals->Watch(services);
  connect(ui_->ok, &QPushButton::clicked, this, &CompDayDialog::accept);
  connect(ui_->cancel, &QPushButton::clicked, this, &CompDayDialog::reject);
}

CompDayDialog::~CompDayDialog() = default;

void CompDayDialog::SetEntry(const CompDayEntry& entry) {
  ui_->number->setText(FromAnsi(entry.number));
  ui_->date->setText(FromAnsi(entry.date));
  ui_->facility->setText(FromAnsi(entry.facility));
  ui_->lane->setText(FromAnsi(entry.lane));
}

CompDayEntry CompDayDialog::Entry() const {
  return CompDayEntry{ToAnsi(ui_->number->text()), ToAnsi(ui_->date->text()), ToAnsi(ui_->facility->text()),
                      ToAnsi(ui_->lane->text())};
}

// The date check rewrites its field, so a typed 1.2.2026 comes out of Entry as 01.02.2026. Cancel
// goes to reject and skips the checks.
void CompDayDialog::accept() {
  if (FieldsCanClose({ui_->date, ui_->facility, ui_->lane}, *ui_->refusals)) QDialog::accept();
}

}  // namespace kelvaro
