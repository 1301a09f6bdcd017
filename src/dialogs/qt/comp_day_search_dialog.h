#pragma once

#include <QDialog>
#include <memory>
#include <string>

namespace Ui {
class CompDaySearchDialog;
}

namespace kelvaro {

class CompDayTable;

// Dialog 1007 "Search for Competition Day": lists the active days whose
// date matches a pattern such as 12.3.95 or *.*.95, and hands back the
// number of the one chosen.
class CompDaySearchDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CompDaySearchDialog(CompDayTable& compDays, QWidget* parent = nullptr);
  ~CompDaySearchDialog() override;

  // After Ok: the chosen day's number.
  const std::string& Number() const { return number_; }

  // Without a chosen line Ok searches instead, so that a pattern typed and
  // confirmed with Enter fills the list.
  void accept() override;

 private:
  void Search();

  std::unique_ptr<Ui::CompDaySearchDialog> ui_;
  CompDayTable& compDays_;
  std::string number_;
};

}  // namespace kelvaro
