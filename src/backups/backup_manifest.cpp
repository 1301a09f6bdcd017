/*
 * Writes and reads the text manifest of a backup, and counts a table's active records from its raw
 * bytes. ManifestText and ParseManifest must agree line for line: the first line, the command,
 * three counts in fixed order, then one line per table. ActiveRecordCounter takes a file from its
 * start, in blocks of any size, and carries its position from one Feed to the next.
 */
#include "backups/backup_manifest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace kelvaro {
namespace {

constexpr const char* kFirstLine = "kelvaro backup 1";

std::string HexCrc(std::uint32_t crc) {
  // Eight digits and the end mark; the leading zeros matter, since ParseManifest refuses a CRC of
  // another length.
  char text[9];
  std::snprintf(text, sizeof text, "%08x", crc);
  return text;
}

// "<key> <count>" with a count of at least 0.
bool ReadCount(std::istream& in, const char* key, std::int64_t& count) {
  std::string line;
  if (!std::getline(in, line)) return false;
  std::istringstream words(line);
  std::string word, extra;
  // The last test refuses a line with more after the number, such as "days 3 x".
  return (words >> word >> count) && word == key && count >= 0 && !(words >> extra);
}

}  // namespace

std::string ManifestText(const BackupManifest& manifest) {
  std::string command = manifest.command;
  // A line break inside the command would start a new manifest line and make ParseManifest refuse
  // the text.
  for (char& c : command) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  std::string text = std::string(kFirstLine) + "\ncommand " + command + "\nplayers " +
                     std::to_string(manifest.players) + "\ndays " + std::to_string(manifest.days) + "\ngames " +
                     std::to_string(manifest.games) + "\n";
  for (const BackupManifest::Table& table : manifest.tables)
    text += "table " + table.name + " " + std::to_string(table.size) + " " + HexCrc(table.crc) + "\n";
  return text;
}

std::optional<BackupManifest> ParseManifest(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  BackupManifest manifest;
  if (!std::getline(in, line) || line != kFirstLine) return std::nullopt;
  if (!std::getline(in, line) || !line.starts_with("command ")) return std::nullopt;
  manifest.command = line.substr(8);
  if (!ReadCount(in, "players", manifest.players) || !ReadCount(in, "days", manifest.days) ||
      !ReadCount(in, "games", manifest.games))
    return std::nullopt;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string word, crc, extra;
    BackupManifest::Table table;
    if (!(words >> word >> table.name >> table.size >> crc) || word != "table" || table.size < 0 || crc.size() != 8 ||
        (words >> extra))
      return std::nullopt;
    char* end = nullptr;
    table.crc = static_cast<std::uint32_t>(std::strtoul(crc.c_str(), &end, 16));
    if (*end != '\0') return std::nullopt;
    manifest.tables.push_back(table);
  }
  return manifest;
}

void ActiveRecordCounter::Feed(const char* bytes, std::size_t length) {
  constexpr std::size_t kHeaderPart = 12;  // version, date, count, header length, record length
  while (header_.size() < kHeaderPart && length > 0) {
    header_ += *bytes++;
    --length;
    ++position_;
  }
  if (header_.size() < kHeaderPart) return;
  // Read as an unsigned byte, 0x90 counts as 144; as a signed char it would give -112 and spoil
  // the sum.
  auto byte = [&](std::size_t at) { return static_cast<std::int64_t>(static_cast<std::uint8_t>(header_[at])); };
  const std::int64_t count = byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24;
  const std::int64_t headerLength = byte(8) | byte(9) << 8;
  const std::int64_t recordLength = byte(10) | byte(11) << 8;
  const std::int64_t start = position_;
  position_ += static_cast<std::int64_t>(length);
  // A length of 0 would divide by zero below or keep the loop from advancing.
  if (recordLength == 0) return;
  // The flag bytes of the records within this block.
  const std::int64_t end = std::min(position_, headerLength + count * recordLength);
  std::int64_t flag = headerLength;
  // Rounds up to the first flag at or after the start of this block: with a header of 161, records
  // of 50 and a start of 200, (39 + 49) / 50 * 50 is 50, so the flag is at 211.
  if (start > headerLength) flag += (start - headerLength + recordLength - 1) / recordLength * recordLength;
  for (; flag < end; flag += recordLength) {
    if (bytes[flag - start] != '*') ++active_;
  }
}

}  // namespace kelvaro
