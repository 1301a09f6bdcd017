#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "print/comp_day_print.h"

namespace Ui {
class PrintCompDayDialog;
}

namespace kelvaro {

class Services;

// Dialog 1032 "Print Competition Day": what is printed (the day's number,
// or how many days), the pages from … to (number fields of at most three
// characters, 1 and 999 at the start) and the options "Statistics always"
// and "Hatching". Ok closes only when both page fields hold a number.
class PrintCompDayDialog : public QDialog {
  Q_OBJECT

 public:
  PrintCompDayDialog(const std::vector<std::string>& dayNumbers, const CompDayOptions& options, Services& services,
                     QWidget* parent = nullptr);
  ~PrintCompDayDialog() override;

  // The page fields read as whole numbers (TextToInt).
  int From() const;
  int To() const;
  CompDayOptions Options() const;

  void accept() override;

 private:
  std::unique_ptr<Ui::PrintCompDayDialog> ui_;
};

}  // namespace kelvaro
