#pragma once

#include <QString>

class QWidget;

namespace kelvaro {

// What the program asks of the desktop beside its own windows: message
// boxes, the beep, the wait cursor, the file dialogs and the browser. Dialogs and
// commands receive it from the main window, so that tests can answer the
// questions and count the beeps without a modal loop (see FakeServices).
class Services {
 public:
  enum class Icon { Stop, Exclamation, Question, Information };
  enum class Buttons { Ok, YesNo, YesNoCancel };
  enum class Answer { Ok, Yes, No, Cancel };

  virtual ~Services() = default;

  virtual Answer Message(QWidget* parent, const QString& text, const QString& caption, Icon icon,
                         Buttons buttons = Buttons::Ok) = 0;
  // The standard beep of a refused input.
  virtual void Beep() = 0;
  // The wait cursor, shown until the matching EndWait; calls nest.
  virtual void BeginWait() = 0;
  virtual void EndWait() = 0;
  // A file chosen to open, or the empty text when the dialog was cancelled.
  virtual QString OpenFileName(QWidget* parent, const QString& filter) = 0;
  // A file name to write to, or the empty text when the dialog was cancelled;
  // the dialog opens with proposedName (a path) filled in.
  virtual QString SaveFileName(QWidget* parent, const QString& filter, const QString& proposedName) = 0;
  // An existing folder chosen, or the empty text when the dialog was cancelled.
  virtual QString ExistingFolder(QWidget* parent, const QString& caption) = 0;
  // Opens a file (a web page) in the desktop's own program for it.
  virtual void OpenInBrowser(const QString& file) = 0;
};

// Shows the wait cursor for the time of a scope.
class WaitCursor {
 public:
  explicit WaitCursor(Services& services) : services_(services) { services_.BeginWait(); }
  ~WaitCursor() { services_.EndWait(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  Services& services_;
};

}  // namespace kelvaro
