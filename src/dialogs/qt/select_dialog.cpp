/*
 * Shows the given lines sorted and without repeats, and afterwards turns the selected rows back
 * into numbers. The constructor does all the preparation, so the list is fixed once the dialog
 * runs; ChosenNumbers reads the live selection and is meant for after an accepted run.
 */
#include "dialogs/qt/select_dialog.h"

#include <algorithm>

#include "dialogs/qt/number_lines.h"
#include "ui_select_dialog.h"

namespace kelvaro {

SelectDialog::SelectDialog(const QString& title, std::vector<NumberLine> lines, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SelectDialog>()) {
  ui_->setupUi(this);
  setWindowTitle(title);
  ui_->heading->setText(title + QStringLiteral(" from List"));
  // Ascending by the bytes of the texts (not by QString, which orders
  // the Windows-1252 characters 0x80 to 0x9F differently).
  auto byText = [](const NumberLine& a, const NumberLine& b) { return a.text < b.text; };
  std::sort(lines.begin(), lines.end(), byText);
  // Must follow the sort, as std::unique drops only neighbouring equals.
  lines.erase(std::unique(lines.begin(), lines.end(),
                          [](const NumberLine& a, const NumberLine& b) { return a.text == b.text; }),
              lines.end());
  for (const NumberLine& line : lines) AddNumberLine(ui_->list, line.number, line.text);
  // With no lines this selects nothing, and Ok then yields no numbers.
  ui_->list->setCurrentRow(0);
  connect(ui_->list, &QListWidget::itemDoubleClicked, this, &SelectDialog::accept);
  connect(ui_->ok, &QPushButton::clicked, this, &SelectDialog::accept);
  connect(ui_->cancel, &QPushButton::clicked, this, &SelectDialog::reject);
}

SelectDialog::~SelectDialog() = default;

std::vector<std::string> SelectDialog::ChosenNumbers() const {
  std::vector<std::string> numbers;
  for (const QListWidgetItem* item : ui_->list->selectedItems()) numbers.push_back(LineNumber(item));
  // Lines with different texts may share a number, so repeats go here too. The order is that of
  // strings: "10" comes before "9".
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

}  // namespace kelvaro
