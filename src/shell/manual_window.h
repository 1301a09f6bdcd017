#pragma once

#include <QWidget>

class QTextBrowser;

namespace kelvaro {

struct CommandContext;

// The user's manual in a window of the program: the HTML manual built into
// the program (the one installed under share/doc/kelvaro), with Contents,
// Back and Forward. Links to other sites open in the desktop's browser.
class ManualWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kTitle = "Kelvaro Manual";
  // Where the manual starts inside the program's resources.
  static constexpr const char* kStart = "qrc:/manual/index.html";

  explicit ManualWindow(QWidget* parent = nullptr);

  // Shows the section with this anchor; the empty text: the beginning.
  void ShowSection(const QString& section);
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

// Opens the manual at `section` in a window of its own beside the window
// of `from`, or in the one already open there. A window opened from a
// dialog belongs to the dialog: a modal dialog leaves it usable, and it
// closes with the dialog.
ManualWindow* ShowManual(QWidget* from, const QString& section = {});

// "&Help → &Manual": the manual at the section of the active child window,
// or at its beginning.
void ManualCommand(CommandContext& context);

}  // namespace kelvaro
