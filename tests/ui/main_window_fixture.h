#pragma once

#include "app/data_folder.h"
#include "fake_services.h"
#include "work_dir.h"

namespace kelvaro::testing {

// A working directory with its data folder taken, as the program has it
// when it builds the main window, and scripted services for the window.
struct MainWindowFixture {
  WorkDir dir;
  DataFolder folder;
  FakeServices services;
};

}  // namespace kelvaro::testing
