#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QtTest>
#include <deque>
#include <functional>

#include "dialogs/qt/dialog_runner.h"

namespace kelvaro::testing {

// Plays the user's part in the dialogs a command or a dialog runs: each Run
// gives the dialog its first focus control as the program's runner does,
// shows it (not modally), waits until it is the active window and
// hands it to the next scripted step, which works its controls and ends
// it. A step that leaves its dialog open, and a dialog that no step was
// scripted for, are rejected and counted, so that a test can check that
// the script went as planned (AllPlayed).
class ScriptedRunner : public DialogRunner {
 public:
  using Step = std::function<void(QDialog&)>;

  void Then(Step step) { steps_.push_back(std::move(step)); }

  int Run(QDialog& dialog) override {
    ++runs;
    QPointer<QWidget> previous = QApplication::activeWindow();
    FocusFirstControl(dialog);
    dialog.show();
    if (!QTest::qWaitForWindowActive(&dialog)) ++notActivated;
    if (steps_.empty()) {
      ++unscripted;
      dialog.reject();
    } else {
      const Step step = std::move(steps_.front());
      steps_.pop_front();
      step(dialog);
      if (dialog.isVisible()) {
        ++leftOpen;
        dialog.reject();
      }
    }
    // The dialog that opened this one gets the focus back, as after a
    // modal dialog.
    if (previous && previous->isVisible()) {
      previous->activateWindow();
      if (!QTest::qWaitForWindowActive(previous)) ++notActivated;
    }
    return dialog.result();
  }

  bool AllPlayed() const { return steps_.empty() && unscripted == 0 && leftOpen == 0 && notActivated == 0; }

  int runs = 0;
  int unscripted = 0;
  int leftOpen = 0;
  int notActivated = 0;

 private:
  std::deque<Step> steps_;
};

}  // namespace kelvaro::testing
