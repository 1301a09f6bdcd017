#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "csv/csv_lists.h"
#include "records/comp_day_table.h"

namespace Ui {
class CsvExportDialog;
}

namespace kelvaro {

// "Export as CSV": which list to write and, for the two lists of one
// competition day, which day (the days latest first). Ok closes only with
// a day chosen where the list needs one.
class CsvExportDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CsvExportDialog(const std::vector<CompDayEntry>& days, QWidget* parent = nullptr);
  ~CsvExportDialog() override;

  CsvList List() const;
  // The chosen day's number; empty when the list takes no day.
  std::string DayNumber() const;

  void accept() override;

 private:
  void ShowDays();

  std::unique_ptr<Ui::CsvExportDialog> ui_;
};

}  // namespace kelvaro
