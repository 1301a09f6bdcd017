#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class SelectPrinterDialog;
}

namespace kelvaro {

// Dialog 1015 "Select Printer": the installed printers sorted by name, the
// first of them selected, and after Ok the one the user chose.
class SelectPrinterDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SelectPrinterDialog(const QStringList& printers, QWidget* parent = nullptr);
  ~SelectPrinterDialog() override;

  // The entry selected in the list, or the empty text when none is.
  QString SelectedPrinter() const;

 private:
  std::unique_ptr<Ui::SelectPrinterDialog> ui_;
};

}  // namespace kelvaro
