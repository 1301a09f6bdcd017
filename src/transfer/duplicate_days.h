#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "records/game_table.h"
#include "transfer/transfer_file.h"

namespace kelvaro {

// The competition days of a transfer file that this installation holds
// already: a day here with the same date, alley and lane and the same games
// (each game by its player's first name and name, its round, its frames and
// third ball; in any order). Importing such a day again would count each of
// its games twice.
struct DuplicateDays {
  std::vector<std::size_t> days;   // positions in the file's day list
  std::size_t fileDays = 0;        // days in the file
  std::vector<std::string> dates;  // of the duplicates, DD.MM.YYYY

  bool Any() const { return !days.empty(); }
  // "1 of the 2 competition days in this file are already here (05.03.1995)"
  std::string Description() const;
  // The description, then "Import them again?"
  std::string Question() const;
};

// Compares each day of the file with the active days and games here;
// nothing is written.
DuplicateDays FindDuplicateDays(const TransferContents& contents, const PlayerTable& players, CompDayTable& compDays,
                                GameTable& games);

// The contents without those days and their games; the players stay.
TransferContents WithoutDays(const TransferContents& contents, const std::vector<std::size_t>& days);

}  // namespace kelvaro
