#pragma once

#include <QAction>
#include <QString>

#include "base/data_folder.h"
#include "fake_services.h"
#include "shell/main_window.h"
#include "work_dir.h"

namespace kelvaro::testing {

// A working directory with its data folder taken, as the program has it
// when it builds the main window, and scripted services for the window.
struct MainWindowFixture {
  WorkDir dir;
  DataFolder folder;
  FakeServices services;
};

// The menu item of a command (shell/command_number.h), found by its object
// name as a user finds it by its text.
inline QAction* CommandAction(const KVWindow& window, int command) {
  return window.findChild<QAction*>(QString("command%1").arg(command));
}

}  // namespace kelvaro::testing
