#pragma once

class QDialog;

namespace kelvaro {

// Runs a dialog until it ends and gives its result (QDialog::Accepted or
// Rejected). The program runs every dialog modally through ModalRunner();
// tests put in a runner that plays the user's part on the open dialog, so
// that the commands and the dialogs that open other dialogs can be driven
// without a modal loop.
class DialogRunner {
 public:
  virtual ~DialogRunner() = default;
  virtual int Run(QDialog& dialog) = 0;
};

// The runner of the program: QDialog::exec.
DialogRunner& ModalRunner();

}  // namespace kelvaro
