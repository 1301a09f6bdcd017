/*
 * Offers the lists and days in two combo boxes whose items carry the list value and the day number
 * as data. The getters read that data back, so the shown texts can change freely. ShowDays follows
 * the chosen list and enables the day box where one is needed.
 */
#include "csv/qt/csv_export_dialog.h"

#include <algorithm>

#include "base/ansi_text.h"
#include "records/conventions.h"
#include "ui_csv_export_dialog.h"

namespace kelvaro {

CsvExportDialog::CsvExportDialog(const std::vector<CompDayEntry>& days, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CsvExportDialog>()) {
  ui_->setupUi(this);
  for (const CsvListInfo& info : CsvLists()) ui_->list->addItem(info.label, static_cast<int>(info.list));
  std::vector<CompDayEntry> latestFirst = days;
  // Stable, so days with the same date keep the order in which they were given.
  std::stable_sort(latestFirst.begin(), latestFirst.end(),
                   [](const CompDayEntry& a, const CompDayEntry& b) { return CompareDates(a.date, b.date) > 0; });
  for (const CompDayEntry& day : latestFirst)
    ui_->day->addItem(FromAnsi(day.date + "   " + day.number + "   " + day.facility), FromAnsi(day.number));
  // Connected after the boxes are filled, so adding the first item does not call ShowDays; the
  // call at the end sets the initial state instead.
  connect(ui_->list, &QComboBox::currentIndexChanged, this, &CsvExportDialog::ShowDays);
  connect(ui_->ok, &QPushButton::clicked, this, &CsvExportDialog::accept);
  connect(ui_->cancel, &QPushButton::clicked, this, &CsvExportDialog::reject);
  ShowDays();
}

CsvExportDialog::~CsvExportDialog() = default;

CsvList CsvExportDialog::List() const { return static_cast<CsvList>(ui_->list->currentData().toInt()); }

std::string CsvExportDialog::DayNumber() const {
  return InfoOf(List()).needsDay ? ToAnsi(ui_->day->currentData().toString()) : std::string();
}

void CsvExportDialog::accept() {
  // The index is -1 when there are no days to choose from; Ok then leaves the dialog open.
  if (InfoOf(List()).needsDay && ui_->day->currentIndex() < 0) return;
  QDialog::accept();
}

void CsvExportDialog::ShowDays() {
  const bool needsDay = InfoOf(List()).needsDay;
  ui_->day->setEnabled(needsDay);
  ui_->dayLabel->setEnabled(needsDay);
}

}  // namespace kelvaro
