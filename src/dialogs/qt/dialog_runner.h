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

// A dialog about to open that has not chosen its focus control gets the
// first one of its tab order, as if reached with Tab: an edit field there
// opens with its text selected, so that what the user types replaces the
// text shown (today's date, a margin, the pattern "*.*.*").
void FocusFirstControl(QDialog& dialog);

}  // namespace kelvaro
