#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

// The file beside the three table copies of a backup: the command that made
// it, the counts of active players, competition days and games, and the
// size and CRC-32 of each copy.
//
//   kelvaro backup 1
//   command import 95030002.kvf
//   players 12
//   days 3
//   games 120
//   table PLAYER.DBF 1234 0a1b2c3d
//   ...
struct BackupManifest {
  struct Table {
    std::string name;
    std::int64_t size = 0;
    std::uint32_t crc = 0;

    bool operator==(const Table&) const = default;
  };

  std::string command;
  std::int64_t players = 0;
  std::int64_t days = 0;
  std::int64_t games = 0;
  std::vector<Table> tables;

  bool operator==(const BackupManifest&) const = default;
};

inline constexpr const char* kManifestFileName = "manifest.txt";

std::string ManifestText(const BackupManifest& manifest);
// Nothing when the text is not a whole manifest.
std::optional<BackupManifest> ParseManifest(const std::string& text);

// Counts the active records of a table file from its bytes, block by block
// as they pass: the header's record count and lengths, then the deletion
// flag of each record.
class ActiveRecordCounter {
 public:
  void Feed(const char* bytes, std::size_t length);
  std::int64_t Count() const { return active_; }

 private:
  std::string header_;  // the first 12 bytes, once they are there
  std::int64_t position_ = 0;
  std::int64_t active_ = 0;
};

}  // namespace kelvaro
