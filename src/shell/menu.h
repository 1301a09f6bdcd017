#pragma once

#include <QKeySequence>
#include <vector>

namespace kelvaro {

// One item of a popup: a command with its text (an ampersand before the
// mnemonic letter, the shortcut shown after a tab), or a separator.
struct MenuItem {
  int command = 0;  // 0 for a separator
  const char* text = "";

  bool IsSeparator() const { return command == 0; }
};

// One popup of the menu bar with its items in menu order.
struct MenuPopup {
  const char* title;
  std::vector<MenuItem> items;
};

// One key of the accelerator table and the command it gives.
struct Accelerator {
  QKeySequence key;
  int command;
};

// The menu bar of the main window, popup by popup in menu order.
const std::vector<MenuPopup>& MainMenu();

// The popup (0-based) that also lists the open child windows.
inline constexpr int kWindowMenuPosition = 5;
// The "&Print" popup, which ends with the checkable "Print Pre&view".
inline constexpr int kPrintMenuPosition = 4;
inline constexpr const char* kPrintPreviewText = "Print Pre&view";

// The accelerator table of the main window; a command may have several keys.
const std::vector<Accelerator>& Accelerators();

}  // namespace kelvaro
