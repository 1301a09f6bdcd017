#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class SelectDialog;
}

namespace kelvaro {

// One line of a selection list and the number it stands for.
struct NumberLine {
  std::string number;
  std::string text;
};

// Dialog 1018 "Select": a list of players or competition days from which
// any number of lines are chosen (Ctrl and Shift extend the choice); the
// first line is chosen when it opens, and a double-click acts as Ok.
class SelectDialog : public QDialog {
  Q_OBJECT

 public:
  // The lines are shown in ascending order of their texts, each text once.
  SelectDialog(const QString& title, std::vector<NumberLine> lines, QWidget* parent = nullptr);
  ~SelectDialog() override;

  // The numbers of the chosen lines, ascending, each once.
  std::vector<std::string> ChosenNumbers() const;

 private:
  std::unique_ptr<Ui::SelectDialog> ui_;
};

}  // namespace kelvaro
