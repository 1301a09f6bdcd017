#pragma once

namespace kelvaro {

class PlayerTable;
class CompDayTable;
class GameTable;

// The three tables of a data folder, borrowed by what lists them outside
// the program (the spreadsheet files and the results website).
struct LeagueTables {
  PlayerTable& players;
  CompDayTable& days;
  GameTable& games;
};

}  // namespace kelvaro
