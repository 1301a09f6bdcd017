#pragma once

#include "base/qt/command_context.h"
#include "core/temp_dir.h"
#include "fake_services.h"
#include "print/settings.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "scripted_runner.h"

namespace kelvaro::testing {

// What a command needs on a first start: a fresh working directory with an
// empty DATEN folder, a fixed today, the three tables created empty there,
// scripted services and a scripted dialog runner.
struct CommandFixture {
  explicit CommandFixture(const char* todayDate = "19940315") : today(todayDate) {}

  PlayerEntry AddPlayer(const std::string& number, const std::string& firstname, const std::string& name,
                        const std::string& born = "01.01.1970") {
    PlayerEntry entry;
    entry.number = number;
    entry.firstname = firstname;
    entry.name = name;
    entry.born = born;
    players.AddPlayer(entry);
    return entry;
  }

  void AddCompDay(const std::string& number, const std::string& date, const std::string& facility = "Bowlingtreff",
                  const std::string& lane = "3-4") {
    compDays.AddCompDay(CompDayEntry{number, date, facility, lane});
  }

  TempDir dir;
  FixedToday today;
  PlayerTable players;
  CompDayTable compDays;
  GameTable games;
  Settings settings;
  FakeServices services;
  ScriptedRunner runner;
  CommandContext context{nullptr, players, compDays, games, settings, services, nullptr, {}, {}, "DATEN", {}};
};

}  // namespace kelvaro::testing
