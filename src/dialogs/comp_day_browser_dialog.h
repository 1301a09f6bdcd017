#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

namespace Ui {
class CompDayBrowserDialog;
}

namespace kelvaro {

class CompDayTable;
class Services;

// Dialog 1004 "Competition Day": steps through the records of the
// competition-day file one by one, deleted ones included, and saves,
// deletes or undeletes the record shown. It reads and writes the table
// directly; Ok saves nothing.
class CompDayBrowserDialog : public QDialog {
  Q_OBJECT

 public:
  CompDayBrowserDialog(CompDayTable& compDays, Services& services, QWidget* parent = nullptr);
  ~CompDayBrowserDialog() override;

  // 1-based position in the file of the record shown.
  std::int32_t CurrentPosition() const { return current_; }

  void accept() override;

 private:
  void ShowRecord();
  void Step(int by);
  void Save();
  void DeleteShown();

  std::unique_ptr<Ui::CompDayBrowserDialog> ui_;
  CompDayTable& compDays_;
  Services& services_;
  std::int32_t current_ = 1;
};

}  // namespace kelvaro
