/*
 * Lets the user pick one entry from a list of printer names; Ok or a double click accepts, Cancel
 * rejects, and the caller then reads SelectedPrinter.
 */
#include "print/qt/select_printer_dialog.h"

#include "ui_select_printer_dialog.h"

namespace kelvaro {

SelectPrinterDialog::SelectPrinterDialog(const QStringList& printers, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SelectPrinterDialog>()) {
  ui_->setupUi(this);
  ui_->list->addItems(printers);
  // Gives Ok a choice from the start; with an empty list nothing is selected and SelectedPrinter
  // returns the empty text.
  ui_->list->setCurrentRow(0);
  connect(ui_->list, &QListWidget::itemDoubleClicked, this, &SelectPrinterDialog::accept);
  connect(ui_->ok, &QPushButton::clicked, this, &SelectPrinterDialog::accept);
  connect(ui_->cancel, &QPushButton::clicked, this, &SelectPrinterDialog::reject);
}

SelectPrinterDialog::~SelectPrinterDialog() = default;

QString SelectPrinterDialog::SelectedPrinter() const {
  const QList<QListWidgetItem*> selected = ui_->list->selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}

}  // namespace kelvaro
