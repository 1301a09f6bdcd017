/*
 * Runs dialogs through QDialog::exec, with one function-local static runner, built on first use
 * and shared by reference.
 */
#include "dialogs/dialog_runner.h"

#include <QDialog>

namespace kelvaro {
namespace {

class ExecRunner : public DialogRunner {
 public:
  int Run(QDialog& dialog) override { return dialog.exec(); }
};

}  // namespace

DialogRunner& ModalRunner() {
  static ExecRunner runner;
  return runner;
}

}  // namespace kelvaro
