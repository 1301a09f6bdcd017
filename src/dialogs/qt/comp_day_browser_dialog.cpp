#include "dialogs/qt/comp_day_browser_dialog.h"

#include <algorithm>

#include "base/ansi_text.h"
#include "base/qt/fatal_error.h"
#include "base/qt/services.h"
#include "dialogs/qt/button_pictures.h"
#include "dialogs/qt/checked_fields.h"
#include "dialogs/qt/delete_questions.h"
#include "dialogs/qt/refusal_line.h"
#include "records/game_table.h"
#include "storage/dbf_format.h"
#include "ui_comp_day_browser_dialog.h"

namespace kelvaro {

CompDayBrowserDialog::CompDayBrowserDialog(CompDayTable& compDays, GameTable& games, Services& services,
                                           QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CompDayBrowserDialog>()),
      compDays_(compDays),
      games_(games),
      services_(services) {
  ui_->setupUi(this);
  ui_->refusals->Watch(services_);
  ShowButtonPictures(this);
  connect(ui_->save, &QPushButton::clicked, this, Guarded([this] { Save(); }));
  connect(ui_->next, &QPushButton::clicked, this, Guarded([this] { Step(+1); }));
  connect(ui_->previous, &QPushButton::clicked, this, Guarded([this] { Step(-1); }));
  connect(ui_->remove, &QPushButton::clicked, this, Guarded([this] { DeleteShown(); }));
  connect(ui_->ok, &QPushButton::clicked, this, Guarded([this] { accept(); }));
  ShowRecord();
}

CompDayBrowserDialog::~CompDayBrowserDialog() = default;

// Outside the file nothing changes on the screen.
void CompDayBrowserDialog::ShowRecord() {
  CompDayEntry entry;
  char deletedFlag = ' ';
  if (!compDays_.ReadCompDay(current_ - 1, entry, deletedFlag)) return;
  shown_ = entry;
  shownDeleted_ = deletedFlag == kDbfDeletedFlag;
  ui_->refusals->Clear();
  ui_->number->setText(FromAnsi(entry.number));
  ui_->date->setText(FromAnsi(entry.date));
  ui_->facility->setText(FromAnsi(entry.facility));
  ui_->lane->setText(FromAnsi(entry.lane));
  for (CheckedField* field : std::initializer_list<CheckedField*>{ui_->date, ui_->facility, ui_->lane})
    field->setReadOnly(shownDeleted_);
  ui_->deleted->setText(shownDeleted_ ? QStringLiteral("*** Deleted ***") : QString());
}

bool CompDayBrowserDialog::IsChanged() const {
  return !shownDeleted_ && compDays_.RecordCount() > 0 &&
         (ToAnsi(ui_->date->text()) != shown_.date || ToAnsi(ui_->facility->text()) != shown_.facility ||
          ToAnsi(ui_->lane->text()) != shown_.lane);
}

// "No" shows the record as stored again, so that the checks of Ok look at
// what the file holds.
bool CompDayBrowserDialog::MayLeave() {
  if (!IsChanged()) return true;
  const QString question = QStringLiteral("Save the changes to %1?").arg(FromAnsi(shown_.number));
  switch (services_.Message(this, question, QStringLiteral("Kelvaro"), Services::Icon::Question,
                            Services::Buttons::YesNoCancel)) {
    case Services::Answer::Yes: return Save();
    case Services::Answer::No: ShowRecord(); return true;
    default: return false;
  }
}

void CompDayBrowserDialog::Step(int by) {
  if (!MayLeave()) return;
  current_ = std::clamp(current_ + by, 1, std::max(1, compDays_.RecordCount()));
  ShowRecord();
}

// A deleted record becomes active again and is shown as the file holds it.
// An active one is written from the texts, once its date has passed the
// date field's check: the file must hold the date as YYYYMMDD.
bool CompDayBrowserDialog::Save() {
  CompDayEntry stored;
  char deletedFlag = ' ';
  if (!compDays_.ReadCompDay(current_ - 1, stored, deletedFlag)) return true;
  if (deletedFlag == kDbfDeletedFlag) {
    compDays_.UndeleteCompDay(current_ - 1);
    ShowRecord();
    return true;
  }
  if (!FieldsCanClose({ui_->date}, *ui_->refusals)) return false;
  compDays_.Store(current_ - 1, CompDayEntry{ToAnsi(ui_->number->text()), ToAnsi(ui_->date->text()),
                                             ToAnsi(ui_->facility->text()), ToAnsi(ui_->lane->text())});
  ShowRecord();
  return true;
}

// Asks first, naming the games that stay; the record is then shown as the
// file holds it (deleted, with the texts it had).
void CompDayBrowserDialog::DeleteShown() {
  if (current_ < 1 || current_ > compDays_.RecordCount() || shownDeleted_) return;
  const QString question = DeleteCompDayQuestion(shown_.date, games_.GameCount("CDay Nr", shown_.number));
  if (services_.Message(this, question, QStringLiteral("Delete"), Services::Icon::Question, Services::Buttons::YesNo) !=
      Services::Answer::Yes) {
    return;
  }
  compDays_.DeleteCompDay(current_ - 1);
  ShowRecord();
}

// With no record in the file there is nothing to check: Ok just closes.
void CompDayBrowserDialog::accept() {
  if (!MayLeave()) return;
  if (compDays_.RecordCount() == 0 || FieldsCanClose({ui_->date, ui_->facility, ui_->lane}, *ui_->refusals)) {
    QDialog::accept();
  }
}

// Escape and the close box skip the checks, but not the question.
void CompDayBrowserDialog::reject() {
  RunGuarded([this] {
    if (MayLeave()) QDialog::reject();
  });
}

}  // namespace kelvaro
