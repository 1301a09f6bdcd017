// Arbitrary bytes as a transfer file. Whatever the reader accepts must write
// back to the same contents, and importing it into fresh tables must leave
// every game with a player and a day that exist here (or none), and tables
// that other dBase readers read (FirstUnreadableValue: dates of the
// calendar or empty, numeric fields of digits, texts without control bytes).
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "readable_table.h"
#include "transfer/transfer_commands.h"
#include "transfer/transfer_file.h"

namespace {

using namespace kelvaro;

// A folder of the fuzzer's own for the tables, removed at the end (the
// path is never destroyed, so that it outlives every exit handler).
const std::filesystem::path& ScratchDirectory() {
  static const auto* root = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    setenv("KELVARO_TODAY", "19950312", 1);
    return new std::filesystem::path(pattern);
  }();
  static const bool removedAtExit = std::atexit([] { std::filesystem::remove_all(*root); }) == 0;
  (void)removedAtExit;
  return *root;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckReadableByOtherReaders(const std::filesystem::path& table) {
  std::ifstream in(table, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Check(testing::FirstUnreadableValue(bytes).empty());
}

void ImportIntoFreshTables(const TransferContents& contents) {
  const std::filesystem::path& root = ScratchDirectory();
  for (const char* file : {"PLAYER.DBF", "COMPDAY.DBF", "GAMES.DBF"}) std::filesystem::remove(root / file);
  PlayerTable players((root / "PLAYER.DBF").string());
  CompDayTable days((root / "COMPDAY.DBF").string());
  GameTable games((root / "GAMES.DBF").string());
  const TransferOutcome outcome = ImportContents(contents, "fuzz.kvf", players, days, games);
  if (!outcome.Succeeded()) return;
  Check(games.RecordCount() == static_cast<std::int32_t>(contents.games.size()));
  Check(days.RecordCount() == static_cast<std::int32_t>(contents.days.size()));
  Check(games.Open() && days.Open());
  GameRecord game;
  char deleted = ' ';
  for (std::int32_t i = 0; i < games.RecordCount(); ++i) {
    Check(games.ReadGame(i, game, deleted));
    std::int32_t index = 0;
    Check(game.PlayerNumber().empty() || players.FindPlayerEntry(game.PlayerNumber()));
    Check(game.CompDayNumber().empty() || days.FindFirst("Number", game.CompDayNumber(), index));
  }
  games.Close();
  days.Close();
  for (const char* file : {"PLAYER.DBF", "COMPDAY.DBF", "GAMES.DBF"}) CheckReadableByOtherReaders(root / file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto contents = ParseTransferFile(std::span(reinterpret_cast<const char*>(data), size));
  if (!contents) return 0;
  const bool writable = contents->days.size() <= kTransferMaxEntries && contents->players.size() <= kTransferMaxEntries &&
                        contents->games.size() <= kTransferMaxEntries;
  if (writable) Check(ParseTransferFile(TransferFileBytes(*contents)) == contents);
  ImportIntoFreshTables(*contents);
  return 0;
}
