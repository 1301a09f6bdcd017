#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/conventions.h"
#include "storage/dbf_table.h"

namespace kelvaro {

// One player as the player list holds it and the player dialog edits it.
struct PlayerEntry {
  static constexpr std::size_t kStreamSize = 66;
  static constexpr std::uint16_t kStreamType = 152;

  std::string number;     // 8 characters
  std::string name;       // family name, up to 20
  std::string firstname;  // up to 20
  std::string born;       // DD.MM.YYYY or empty
  std::int16_t male = 1;
  std::int16_t female = 0;

  // First name, a blank and family name: the form every list shows.
  std::string DisplayName() const { return firstname + " " + name; }
  // 0 number, 1 name, 2 first name, 3 date of birth; else empty.
  std::string FieldByKind(int kind) const;

  // The 66-byte form of the transfer file.
  std::array<char, kStreamSize> StreamForm() const;
  static PlayerEntry FromStream(std::span<const char, kStreamSize> bytes);

  bool operator==(const PlayerEntry&) const = default;
};

// The player register: DATEN\PLAYER.DBF and, beside it, every active player
// in a list sorted by number, kept in step with the file. Lookups by number
// are binary searches of the list.
class PlayerTable {
 public:
  static std::vector<DbfField> Schema();

  explicit PlayerTable(std::string fileName = kPlayerFileName);

  // Records in the file, deleted ones included.
  std::int32_t PlayerRecordCount() const { return table_.RecordCount(); }
  // The number for a new player.
  std::string NewPlayerNumber();

  std::string PlayerDisplayName(std::string_view number) const;
  std::string PlayerFirstname(std::string_view number) const;
  std::string PlayerName(std::string_view number) const;
  std::optional<PlayerEntry> FindPlayerEntry(std::string_view number) const;
  // The number of the first player (in number order) whose number ends in
  // the typed text; the text itself when none does.
  std::string CompleteNumber(std::string_view text) const;
  bool PlayerNameExists(std::string_view displayName) const;
  // Sets `number` to that of the player with this display name (the last
  // one in list order); leaves it as it was when there is none.
  void NumberOfPlayerNamed(std::string_view displayName, std::string& number) const;

  void AddPlayer(const PlayerEntry& entry);
  // Builds the list again from the file, after the file was put back.
  void ReloadPlayers();
  // position: 0-based in the sorted list.
  void UpdatePlayer(std::size_t position, const PlayerEntry& entry);
  void DeletePlayer(std::size_t position);

  // Every active record of the file in file order, a number that repeats
  // included (the player list keeps the first of each), for the lists that
  // show the file as it is.
  std::vector<PlayerEntry> RecordsInFileOrder();

  std::size_t Count() const { return players_.size(); }
  const PlayerEntry& EntryAt(std::size_t position) const { return players_[position]; }
  const std::vector<PlayerEntry>& Entries() const { return players_; }

  DbfTable& Table() { return table_; }
  const DbfTable& Table() const { return table_; }

 private:
  const PlayerEntry* Find(std::string_view number) const;
  void Insert(const PlayerEntry& entry);
  std::vector<char> RecordOf(const PlayerEntry& entry) const;

  std::vector<PlayerEntry> players_;
  DbfTable table_;
};

}  // namespace kelvaro
