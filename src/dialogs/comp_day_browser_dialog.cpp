#include "dialogs/comp_day_browser_dialog.h"

#include <algorithm>

#include "app/ansi_text.h"
#include "app/services.h"
#include "dialogs/button_pictures.h"
#include "dialogs/checked_fields.h"
#include "records/comp_day_table.h"
#include "records/slot_text.h"
#include "storage/dbf_format.h"
#include "ui_comp_day_browser_dialog.h"

namespace kelvaro {

CompDayBrowserDialog::CompDayBrowserDialog(CompDayTable& compDays, Services& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CompDayBrowserDialog>()), compDays_(compDays), services_(services) {
  ui_->setupUi(this);
  ShowButtonPictures(this);
  connect(ui_->save, &QPushButton::clicked, this, &CompDayBrowserDialog::Save);
  connect(ui_->next, &QPushButton::clicked, this, [this] { Step(+1); });
  connect(ui_->previous, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(ui_->remove, &QPushButton::clicked, this, &CompDayBrowserDialog::DeleteShown);
  connect(ui_->ok, &QPushButton::clicked, this, &CompDayBrowserDialog::accept);
  ShowRecord();
}

CompDayBrowserDialog::~CompDayBrowserDialog() = default;

// Outside the file nothing changes on the screen.
void CompDayBrowserDialog::ShowRecord() {
  CompDayEntry entry;
  char deletedFlag = ' ';
  if (!compDays_.ReadCompDay(current_ - 1, entry, deletedFlag)) return;
  ui_->number->setText(FromAnsi(entry.number));
  ui_->date->setText(FromAnsi(entry.date));
  ui_->facility->setText(FromAnsi(entry.facility));
  ui_->lane->setText(FromAnsi(entry.lane));
  ui_->deleted->setText(deletedFlag == kDbfDeletedFlag ? QStringLiteral("*** Deleted ***") : QString());
}

void CompDayBrowserDialog::Step(int by) {
  current_ = std::clamp(current_ + by, 1, std::max(1, compDays_.RecordCount()));
  ShowRecord();
}

// A deleted record becomes active again, without the texts on the screen.
// An active one is written from the texts, once its date has passed the
// date field's check: the file must hold the date as YYYYMMDD.
void CompDayBrowserDialog::Save() {
  CompDayEntry stored;
  char deletedFlag = ' ';
  if (!compDays_.ReadCompDay(current_ - 1, stored, deletedFlag)) return;
  if (deletedFlag == kDbfDeletedFlag) {
    compDays_.OpenForWrite();
    compDays_.UndeleteRecord(current_ - 1);
    compDays_.Close();
    ui_->deleted->clear();
    return;
  }
  if (!FieldsCanClose({ui_->date}, services_)) return;
  CompDayItem item;
  SetSlotText(item.bytes, CompDayItem::kNumber, 9, ToAnsi(ui_->number->text()));
  SetSlotText(item.bytes, CompDayItem::kDate, 9, DateToStored(ToAnsi(ui_->date->text())));
  SetSlotText(item.bytes, CompDayItem::kFacility, 31, ToAnsi(ui_->facility->text()));
  SetSlotText(item.bytes, CompDayItem::kLane, 7, ToAnsi(ui_->lane->text()));
  compDays_.OpenForWrite();
  compDays_.UpdateRecord(current_ - 1, item.bytes);
  compDays_.Close();
}

void CompDayBrowserDialog::DeleteShown() {
  if (current_ < 1 || current_ > compDays_.RecordCount()) return;
  compDays_.OpenForWrite();
  compDays_.DeleteRecord(current_ - 1);
  compDays_.Close();
  ShowRecord();
}

// With no record in the file there is nothing to check: Ok just closes.
void CompDayBrowserDialog::accept() {
  if (compDays_.RecordCount() == 0 || FieldsCanClose({ui_->date, ui_->facility, ui_->lane}, services_)) {
    QDialog::accept();
  }
}

}  // namespace kelvaro
