#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

#include "records/comp_day_table.h"

namespace Ui {
class CompDayBrowserDialog;
}

namespace kelvaro {

class GameTable;
class Services;

// Dialog 1004 "Competition Day": steps through the records of the
// competition-day file one by one, deleted ones included, and saves,
// deletes or undeletes the record shown, each change at once in the
// file. Texts typed over an active record are not lost without a
// question: before another record is shown and before the dialog closes
// it asks whether to save them. A deleted record is shown read-only, since
// "&Save" only undeletes it.
class CompDayBrowserDialog : public QDialog {
  Q_OBJECT

 public:
  CompDayBrowserDialog(CompDayTable& compDays, GameTable& games, Services& services, QWidget* parent = nullptr);
  ~CompDayBrowserDialog() override;

  // 1-based position in the file of the record shown.
  std::int32_t CurrentPosition() const { return current_; }

  void accept() override;
  void reject() override;

 private:
  void ShowRecord();
  void Step(int by);
  // Writes the texts shown (or undeletes a deleted record); false when
  // the date is refused.
  bool Save();
  void DeleteShown();
  bool IsChanged() const;
  // Whether the record shown may be left: when its texts are unchanged,
  // or after "Yes" to saving them (and a save that went through) or "No".
  bool MayLeave();

  std::unique_ptr<Ui::CompDayBrowserDialog> ui_;
  CompDayTable& compDays_;
  GameTable& games_;
  Services& services_;
  std::int32_t current_ = 1;
  // The record as the file holds it, as it was last shown.
  CompDayEntry shown_;
  bool shownDeleted_ = false;
};

}  // namespace kelvaro
