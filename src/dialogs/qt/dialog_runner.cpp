#include "dialogs/qt/dialog_runner.h"

#include <QDialog>

namespace kelvaro {
namespace {

class ExecRunner : public DialogRunner {
 public:
  int Run(QDialog& dialog) override {
    FocusFirstControl(dialog);
    return dialog.exec();
  }
};

}  // namespace

DialogRunner& ModalRunner() {
  static ExecRunner runner;
  return runner;
}

// QDialog hands a focus control chosen before it shows a focus-in with the
// Tab reason, which selects an edit field's text; the control the window's
// activation chooses otherwise gets its focus without selecting anything.
void FocusFirstControl(QDialog& dialog) {
  if (dialog.focusWidget() != nullptr) return;
  for (QWidget* control = dialog.nextInFocusChain(); control != &dialog; control = control->nextInFocusChain()) {
    if ((control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(&dialog) && control->isEnabled()) {
      control->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace kelvaro
