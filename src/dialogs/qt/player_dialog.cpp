/*
 * Edits a copy of one player entry. SetEntry() keeps the whole entry and fills the fields; Entry()
 * lays the edited fields over that copy, and the caller stores the result. Ok closes the dialog
 * only when the field checks pass.
 */
#include "dialogs/qt/player_dialog.h"

#include "base/ansi_text.h"
#include "dialogs/qt/checked_fields.h"
#include "dialogs/qt/refusal_line.h"
#include "ui_player_dialog.h"

namespace kelvaro {

PlayerDialog::PlayerDialog(Services& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PlayerDialog>()) {
  ui_->setupUi(this);
  ui_->refusals->Watch(services);
  connect(ui_->ok, &QPushButton::clicked, this, &PlayerDialog::accept);
  connect(ui_->cancel, &QPushButton::clicked, this, &PlayerDialog::reject);
  SetEntry(entry_);
}

PlayerDialog::~PlayerDialog() = default;

void PlayerDialog::SetEntry(const PlayerEntry& entry) {
  entry_ = entry;
  ui_->number->setText(FromAnsi(entry.number));
  ui_->name->setText(FromAnsi(entry.name));
  ui_->firstname->setText(FromAnsi(entry.firstname));
  ui_->born->setText(FromAnsi(entry.born));
  // The two buttons form one group in which exactly one is on.
  ui_->male->setChecked(entry.male == 1);
  ui_->female->setChecked(entry.male != 1);
}

PlayerEntry PlayerDialog::Entry() const {
  // Starting from the kept entry preserves what is not edited here, such as the number.
  PlayerEntry entry = entry_;
  entry.name = ToAnsi(ui_->name->text());
  entry.firstname = ToAnsi(ui_->firstname->text());
  entry.born = ToAnsi(ui_->born->text());
  // Both flags come from the one button, so exactly one of them is 1.
  entry.male = ui_->male->isChecked() ? 1 : 0;
  entry.female = ui_->male->isChecked() ? 0 : 1;
  return entry;
}

void PlayerDialog::accept() {
  // When a check fails the base accept() is not called and the dialog stays open.
  if (FieldsCanClose({ui_->name, ui_->firstname, ui_->born}, *ui_->refusals)) QDialog::accept();
}

}  // namespace kelvaro
