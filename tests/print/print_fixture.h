#pragma once

#include <QWidget>

#include "app/command_context.h"
#include "app/settings.h"
#include "core/temp_dir.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "ui/fake_services.h"

namespace kelvaro::testing {

// What a print command borrows from the main window, on a first start: a
// fresh working directory with empty tables, the default settings,
// scripted services and a window to own the dialogs.
struct PrintFixture {
  TempDir dir;
  PlayerTable players;
  CompDayTable compDays;
  GameTable games;
  Settings settings;
  FakeServices services;
  QWidget window;
  CommandContext context{&window, players, compDays, games, settings, services};
};

}  // namespace kelvaro::testing
