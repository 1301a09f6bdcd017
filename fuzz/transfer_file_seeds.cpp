// Writes the seed inputs of transfer_file_fuzzer into the folder given as
// the only argument: an empty file (three empty lists), one day with a
// player, an empty player entry and games of both, and a file whose numbers
// are the ones an import gives out, in the other order, with a repeated
// name and a game of a day the file does not hold, and one of the values
// old installations left that the import puts right (a date of birth
// 1.2.1960, rounds "x" and "01", scores "abc" and "99/", a 0x1A in a name).

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "records/slot_text.h"
#include "transfer/transfer_file.h"

namespace kelvaro {
namespace {

CompDayItem Day(const char* number, const char* date) {
  CompDayItem day;
  SetSlotText(day.bytes, CompDayItem::kNumber, 9, number);
  SetSlotText(day.bytes, CompDayItem::kDate, 9, date);
  SetSlotText(day.bytes, CompDayItem::kFacility, 31, "Bowlingcenter \xC6r\xF8sk\xF8" "bing");
  SetSlotText(day.bytes, CompDayItem::kLane, 7, "3-4");
  return day;
}

PlayerEntry Player(const char* number, const char* firstname, const char* name) {
  return {number, name, firstname, "03.04.1960", 1, 0};
}

GameRecord Game(const char* number, const char* day, const char* round, const char* player, const char* score) {
  GameRecord game;
  game.SetGameNumber(number);
  game.SetCompDayNumber(day);
  game.SetRound(round);
  game.SetPlayerNumber(player);
  for (int frame = 1; frame <= 10; ++frame) game.SetFrame(frame, '9', '/');
  game.SetThird('X');
  game.SetScore(score);
  return game;
}

bool Write(const std::string& path, const TransferContents& contents) {
  const std::vector<char> bytes = TransferFileBytes(contents);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  using namespace kelvaro;
  if (argc != 2) {
    std::cerr << "usage: transfer_file_seeds <folder>\n";
    return 2;
  }
  const std::string folder = argv[1];
  std::filesystem::create_directories(folder);

  TransferContents oneDay;
  oneDay.days = {Day("95030001", "19950311")};
  oneDay.players = {Player("94010001", "J\xFCrgen", "M\xFCller"), std::nullopt};
  oneDay.games = {Game("95030007", "95030001", "1", "94010001", "191"),
                  Game("95030008", "95030001", "1", "94010002", "150")};

  TransferContents renumbered;
  renumbered.days = {Day("95030002", "19950312"), Day("95030001", "19950305")};
  renumbered.players = {Player("95030002", "Anna", "Berger"), Player("95030001", "Otto", "Kern"),
                        Player("95030003", "Anna", "Berger")};
  renumbered.games = {Game("95030001", "95030002", "1", "95030002", "180"),
                      Game("95030002", "95030001", "2", "95030001", "150"),
                      Game("95030003", "95039999", "1", "95030003", "300")};

  TransferContents oldValues;
  oldValues.days = {Day("95030001", "19950311")};
  oldValues.players = {PlayerEntry{"94010001", "M\x1A" "ller", "J\xFCrgen", "1.2.1960", 1, 0}};
  oldValues.games = {Game("95030007", "95030001", "x", "94010001", "abc"),
                     Game("95030008", "95030001", "01", "94010001", "99/")};

  const bool written = Write(folder + "/empty.kvf", TransferContents{}) && Write(folder + "/one_day.kvf", oneDay) &&
                       Write(folder + "/renumbered.kvf", renumbered) && Write(folder + "/old_values.kvf", oldValues);
  if (!written) std::cerr << "transfer_file_seeds: cannot write into " << folder << "\n";
  return written ? 0 : 1;
}
