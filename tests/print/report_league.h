#pragma once

#include <string>

#include "core/game_fixture.h"
#include "records/conventions.h"

namespace kelvaro::testing {

// A small league for the reports: four players; on 12.03.1995 ten rounds
// in which each of them plays one game, on 19.03.1995 two rounds of two.
// Anna's games are the best of every round; her 279 of round 10 is the
// best game of all.
struct ReportLeague {
  static constexpr const char* kDay = "95030001";
  static constexpr const char* kSecondDay = "95030002";

  static void Fill(PlayerTable& players, CompDayTable& days, GameTable& games) {
    AddPlayer(players, "94030001", "Anna", "Berger");
    AddPlayer(players, "94030002", "Bernd", "Kurz");
    AddPlayer(players, "94030003", "Carla", "Dorn");
    AddPlayer(players, "94030004", "Dieter", "Emmerich");
    days.AddCompDay({kDay, "12.03.1995", "Bowlingtreff", "3-4"});
    days.AddCompDay({kSecondDay, "19.03.1995", "Kegelhalle Nord", "7"});
    const char* cells[] = {"X 9/8172X X 9-X 7/XX9", "9/8-7/X 9-8/X 7-9/X81", "8172X 9-8/7-9/X 8-9-", "7-8-9-7/X 8-9-7-8-9-"};
    for (int round = 1; round <= 10; ++round) {
      for (int player = 0; player < 4; ++player) {
        const std::string frames = round == 10 && player == 0 ? "X X X X X X X X 9/XXX" : cells[player];
        AppendGame(games, GameOf(frames, "9403000" + std::to_string(player + 1), kDay, TwoDigits(round)));
      }
    }
    for (int round = 1; round <= 2; ++round) {
      AppendGame(games, GameOf(cells[1], "94030002", kSecondDay, std::to_string(round)));
      AppendGame(games, GameOf(cells[3], "94030004", kSecondDay, std::to_string(round)));
    }
  }
};

}  // namespace kelvaro::testing
