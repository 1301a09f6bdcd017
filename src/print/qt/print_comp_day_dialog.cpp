/*
 * Asks for the page range and the two options of a competition-day print. The constructor names
 * the days and shows the options passed in; after that the controls hold the only state, and From,
 * To and Options read them at the time of the call.
 */
#include "print/qt/print_comp_day_dialog.h"

#include "base/ansi_text.h"
#include "dialogs/qt/checked_fields.h"
#include "dialogs/qt/refusal_line.h"
#include "records/conventions.h"
#include "ui_print_comp_day_dialog.h"

namespace kelvaro {
namespace {

constexpr std::size_t kMaxWhatText = 30;

// A single day is named by its number, while other counts show how many there are: three days give
// "Competition Days : 03". The cut to 30 characters leaves 12 for a day number after the 18 of
// "Competition Day : ".
std::string WhatIsPrinted(const std::vector<std::string>& dayNumbers) {
  const std::string text = dayNumbers.size() == 1
                               ? "Competition Day : " + dayNumbers.front()
                               : "Competition Days : " + TwoDigits(static_cast<int>(dayNumbers.size()));
  return text.substr(0, kMaxWhatText);
}

}  // namespace

PrintCompDayDialog::PrintCompDayDialog(const std::vector<std::string>& dayNumbers, const CompDayOptions& options,
                                       Services& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PrintCompDayDialog>()) {
  ui_->setupUi(this);
  ui_->refusals->Watch(services);
  ui_->what->setText(FromAnsi(WhatIsPrinted(dayNumbers)));
  ui_->statistics->setChecked(options.statisticsAlways);
  ui_->hatching->setChecked(options.hatching);
  connect(ui_->ok, &QPushButton::clicked, this, &PrintCompDayDialog::accept);
  connect(ui_->cancel, &QPushButton::clicked, this, &PrintCompDayDialog::reject);
}

// Kept out of the header, where the Ui class is only declared and unique_ptr could not delete it.
PrintCompDayDialog::~PrintCompDayDialog() = default;

int PrintCompDayDialog::From() const { return TextToInt(ToAnsi(ui_->from->text())); }

int PrintCompDayDialog::To() const { return TextToInt(ToAnsi(ui_->to->text())); }

CompDayOptions PrintCompDayDialog::Options() const {
  // Both members are set by position, the statistics choice first and the hatching second.
  return CompDayOptions{ui_->statistics->isChecked(), ui_->hatching->isChecked()};
}

void PrintCompDayDialog::accept() {
  if (FieldsCanClose({ui_->from, ui_->to}, *ui_->refusals)) QDialog::accept();
}

}  // namespace kelvaro
