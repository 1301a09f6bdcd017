#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "records/comp_day_table.h"
#include "records/game_record.h"
#include "records/player_table.h"

namespace kelvaro {

// What a transfer file (*.kvf) carries from one installation to another:
// competition days, the players of their games and the games.
//
// The file is three lists one after the other (days, players, games), all
// integers little-endian. Each list: tag 50, the count of entries (signed
// 16-bit), a capacity (signed 16-bit, at least the count) and the growth
// step 10, then the entries, each a 16-bit tag and its data: 151 and the 56
// bytes of a CompDayItem, 152 and the 66 bytes of a PlayerEntry, 150 and the
// 86 bytes of a GameRecord's stream form, or 0 and nothing for an empty
// player entry (a game's player who is no longer an active player).
struct TransferContents {
  std::vector<CompDayItem> days;
  std::vector<std::optional<PlayerEntry>> players;  // nullopt: an empty entry
  std::vector<GameRecord> games;

  bool operator==(const TransferContents& other) const;
};

inline constexpr std::uint16_t kTransferListTag = 50;
inline constexpr std::uint16_t kTransferEmptyTag = 0;
inline constexpr std::int16_t kTransferGrowthStep = 10;
inline constexpr std::int16_t kTransferDayCapacity = 20;
inline constexpr std::int16_t kTransferPlayerCapacity = 20;
inline constexpr std::int16_t kTransferGameCapacity = 100;
// The most entries a list can hold: its capacity must fit 16 signed bits.
inline constexpr std::size_t kTransferMaxEntries = 32760;

// A list's capacity field: the initial capacity, raised by the growth step
// each time an entry was added to a full list.
std::int16_t TransferCapacity(std::size_t count, std::int16_t initial);

// The file's bytes. Throws std::length_error when a list holds more than
// kTransferMaxEntries entries.
std::vector<char> TransferFileBytes(const TransferContents& contents);
// The contents, or nothing when the bytes are not a whole transfer file:
// every tag, count and capacity is checked, and after the three lists only
// padding may follow (end-of-file marks 0x1A or zero bytes, as copy tools
// add them). The running totals of the games are not taken over.
std::optional<TransferContents> ParseTransferFile(std::span<const char> bytes);

// Writes the file in one piece through a ReplacingFile, so that a failed
// write leaves no half file behind (and an earlier file of that name as it
// was). False on any error.
bool WriteTransferFile(const std::filesystem::path& path, const TransferContents& contents);
// Reads and parses the whole file; nothing when it cannot be read or is
// not a transfer file.
std::optional<TransferContents> ReadTransferFile(const std::filesystem::path& path);

}  // namespace kelvaro
