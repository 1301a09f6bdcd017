#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class AboutDialog;
}

namespace kelvaro {

struct CommandContext;

// Dialog 1030 "About": the program's picture (201), one line naming the
// product and its version, and "Ok" (1).
class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
  ~AboutDialog() override;

 private:
  std::unique_ptr<Ui::AboutDialog> ui_;
};

// Opens the About dialog modal to the main window and returns at once; the
// dialog deletes itself when it is closed.
void AboutCommand(CommandContext& context);

}  // namespace kelvaro
