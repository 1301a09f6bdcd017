#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/qt/dialog_runner.h"

namespace Ui {
class Top20Dialog;
}

namespace kelvaro {

struct CommandContext;

// Dialog 1019 "Top 20": a centred title (550) over the lines of the best
// games (551), shown in the order of their texts.
class Top20Dialog : public QDialog {
  Q_OBJECT

 public:
  Top20Dialog(const std::string& title, std::vector<std::string> lines, QWidget* parent = nullptr);
  ~Top20Dialog() override;

 private:
  std::unique_ptr<Ui::Top20Dialog> ui_;
};

// "&Top 20..." (2015): the twenty best games ever stored, selected under
// the wait cursor, then shown in the dialog.
void Top20Command(CommandContext& context, DialogRunner& runner = ModalRunner());

}  // namespace kelvaro
