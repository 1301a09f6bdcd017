#pragma once

#include <QWidget>

#include "ui/command_fixture.h"

namespace kelvaro::testing {

// What a print command borrows from the main window on a first start (see
// CommandFixture), with a window to own its dialogs.
struct PrintFixture : CommandFixture {
  PrintFixture() { context.parent = &window; }

  QWidget window;
};

}  // namespace kelvaro::testing
