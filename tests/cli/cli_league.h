#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/table_files.h"
#include "core/test_league.h"
#include "tool_run.h"

namespace kelvaro::testing {

// The cells of the fixture's games (score in brackets).
inline const std::string kPerfect = Frames("X ", 9) + "XXX";     // 300
inline const std::string kSpares = Frames("5/", 10) + "5";       // 150
inline const std::string kSevenSpares = Frames("7/", 10) + "7";  // 170
inline const std::string kEightOne = Frames("81", 10);           // 90
inline const std::string kNineGutter = Frames("9-", 10);         // 90
inline const std::string kGutters = Frames("--", 10);            // 0

// A small league in a fresh working directory, today 12.03.1995: four
// players (Dora Ems deleted), two competition days and seven games, the
// last of them deleted.
//   05.03.1995 (95030001): round 1 Anna 300, Jörg 90; round 2 Anna 150, Jörg 0
//   10.03.1995 (95030002): round 1 Anna 90, Jörg 170 (and Carl's deleted 300)
class CliLeague : public ::testing::Test {
 protected:
  CliLeague() {
    league.AddPlayer("95010001", "Anna", "Berger");
    league.AddPlayer("95010002", "J\xF6rg", "M\xFCller");
    league.AddPlayer("95010003", "Carl", "Dahl");
    league.AddPlayer("95010004", "Dora", "Ems");
    league.players.DeletePlayer(3);
    league.AddDay("95030001", "05.03.1995");
    league.AddDay("95030002", "10.03.1995");
    AddGame(kPerfect, "95010001", "95030001", "1");
    AddGame(kEightOne, "95010002", "95030001", "1");
    AddGame(kSpares, "95010001", "95030001", "2");
    AddGame(kGutters, "95010002", "95030001", "2");
    AddGame(kNineGutter, "95010001", "95030002", "1");
    AddGame(kSevenSpares, "95010002", "95030002", "1");
    AddGame(kPerfect, "95010003", "95030002", "1");
    DeleteGame(league.games, 6);
  }

  void AddGame(const std::string& cells, std::string_view player, std::string_view day, std::string_view round) {
    AppendGame(league.games, GameOf(cells, player, day, round));
  }

  // The bytes of the three table files.
  static std::vector<std::vector<char>> TableBytes() { return TableFilesBytes(); }

  TestLeague league;
};

}  // namespace kelvaro::testing
