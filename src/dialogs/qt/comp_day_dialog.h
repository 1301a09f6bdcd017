#pragma once

#include <QDialog>
#include <memory>

#include "records/comp_day_table.h"

namespace Ui {
class CompDayDialog;
}

namespace kelvaro {

class Services;

// Dialog 1001 "Competition Day": the date, alley and lane of a new day
// whose number is shown. Ok closes only with a valid date and with an
// alley and a lane.
class CompDayDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CompDayDialog(Services& services, QWidget* parent = nullptr);
  ~CompDayDialog() override;

  void SetEntry(const CompDayEntry& entry);
  // The entry with the texts as accepted (the date rewritten).
  CompDayEntry Entry() const;

  void accept() override;

 private:
  std::unique_ptr<Ui::CompDayDialog> ui_;
};

}  // namespace kelvaro
