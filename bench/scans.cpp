/*
 * Single passes over a games table, done in several ways so that their costs can be compared:
 * through DbfTable and GameTable, through shapelib, and as a bare read of the file with a byte
 * comparison. Each pass opens and closes the file itself and returns a count or a sum, which gives
 * the caller a result to use. Failures to open or read that are noticed here end in a
 * std::runtime_error from Check.
 */
#include "scans.h"

#include <fcntl.h>
#include <shapefil.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "records/game_table.h"
#include "records/scoring.h"

namespace kelvaro {
namespace {

constexpr const char* kPlayerField = "Player Nr";

void Check(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

DBFHandle OpenWithShapelib(const std::string& path) {
  DBFHandle dbf = DBFOpen(path.c_str(), "rb");
  Check(dbf != nullptr, "shapelib cannot open " + path);
  return dbf;
}

}  // namespace

// The search goes on from index, so the loop has to step past each match, or it would find the
// same record again.
std::int64_t FindNextLoop(DbfTable& table, const std::string& player) {
  Check(table.Open(), table.FileName() + " does not open");
  std::int64_t matches = 0;
  for (std::int32_t index = 0; table.FindNext(kPlayerField, player, index); ++index) ++matches;
  table.Close();
  return matches;
}

// One buffer serves all records. ReadRecord's result is added up as 0 or 1, so a single failed
// read leaves the sum short and the check after the loop throws.
std::int64_t ReadEveryRecord(DbfTable& table) {
  Check(table.Open(), table.FileName() + " does not open");
  std::vector<char> record(table.SlotLength());
  char deleted = ' ';
  std::int64_t read = 0;
  for (std::int32_t index = 0; index < table.RecordCount(); ++index) read += table.ReadRecord(index, record, deleted);
  table.Close();
  Check(read == table.RecordCount(), table.FileName() + ": a record could not be read");
  return read;
}

// The deleted flag is read but not looked at, so deleted records are among the games returned and
// the position in the vector equals the record index.
std::vector<GameRecord> LoadGames(const std::string& path) {
  GameTable table(path);
  Check(table.Open(), path + " does not open");
  std::vector<GameRecord> games(static_cast<std::size_t>(table.RecordCount()));
  char deleted = ' ';
  for (std::int32_t index = 0; index < table.RecordCount(); ++index)
    Check(table.ReadGame(index, games[static_cast<std::size_t>(index)], deleted), path + ": a game could not be read");
  table.Close();
  return games;
}

// The scores are written into the caller's games, so a second call works on records that already
// carry a score.
std::int64_t ScoreEveryGame(std::vector<GameRecord>& games) {
  std::int64_t total = 0;
  for (GameRecord& game : games) {
    ComputeScore(game);
    total += game.ScoreValue();
  }
  return total;
}

std::int64_t ShapelibOneFieldScan(const std::string& path, const std::string& player) {
  DBFHandle dbf = OpenWithShapelib(path);
  // shapelib looks fields up by the name stored in the file, so the table's own field name is
  // translated first.
  const int field = DBFGetFieldIndex(dbf, StoredFieldName(kPlayerField).c_str());
  std::int64_t matches = 0;
  for (int record = 0, count = DBFGetRecordCount(dbf); record < count; ++record)
    matches += std::strcmp(DBFReadStringAttribute(dbf, record, field), player.c_str()) == 0;
  DBFClose(dbf);
  return matches;
}

// The result is records times fields when shapelib returns a value for each of them.
std::int64_t ShapelibAllFields(const std::string& path) {
  DBFHandle dbf = OpenWithShapelib(path);
  const int fields = DBFGetFieldCount(dbf);
  std::int64_t read = 0;
  for (int record = 0, count = DBFGetRecordCount(dbf); record < count; ++record) {
    for (int field = 0; field < fields; ++field) read += DBFReadStringAttribute(dbf, record, field) != nullptr;
  }
  DBFClose(dbf);
  return read;
}

std::int64_t FloorScan(const std::string& path, const std::string& player, std::vector<char>& buffer) {
  // Later calls reuse the memory and do not pay for it again. A buffer that is already filled must
  // therefore come from a file of the same size.
  if (buffer.empty()) buffer.resize(std::filesystem::file_size(path));
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  Check(fd >= 0, path + " does not open");
  std::size_t got = 0;
  // read may deliver less than was asked for, so it is repeated. An error or an early end leaves
  // got short, and the check below throws.
  while (got < buffer.size()) {
    const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  Check(got == buffer.size(), path + " could not be read");

  const DbfHeader header = DbfHeader::FromBytes(std::span<const char, kDbfHeaderSize>(buffer.data(), kDbfHeaderSize));
  const RecordLayout layout(GameTable::Schema());
  const std::size_t field = *layout.FindField(kPlayerField);
  const std::size_t width = layout.Width(field);
  std::string padded = player;
  // Text in a DBF field is filled up with blanks, so the number is padded to the field's width
  // before the bytes are compared: "94030017" in a field of 10 gets two blanks.
  padded.resize(width, ' ');
  // The 1 skips the deletion flag at the start of each record. The flag is not tested, so deleted
  // records can match too. The offset comes from the GameTable schema and the step from the file's
  // header, so the file has to follow that schema.
  const char* at = buffer.data() + header.headerLength + 1 + layout.ImageOffset(field);
  std::int64_t matches = 0;
  for (std::uint32_t record = 0; record < header.recordCount; ++record, at += header.recordLength)
    matches += std::memcmp(at, padded.data(), width) == 0;
  return matches;
}

}  // namespace kelvaro
