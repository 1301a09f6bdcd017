/*
 * Turns transfer contents into the bytes of a transfer file and back, and moves those bytes to and
 * from disk. The file is three lists in fixed order, days, players and games, each a header
 * followed by entries made of a tag and a body of fixed size. Writing builds the whole buffer
 * before it opens the target. Reading loads the file up to a size limit and parses it with one
 * Reader, whose position runs on from list to list; any mismatch gives no contents at all rather
 * than a part.
 */
#include "transfer/transfer_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

#include "storage/replacing_file.h"

namespace kelvaro {
namespace {

// Four 16-bit fields: tag, count, capacity and growth step.
constexpr std::size_t kListHeaderSize = 8;
constexpr std::size_t kTagSize = 2;
// Copy tools and old disks fill the last block of a file with end-of-file
// marks (0x1A) or zero bytes; such padding after the lists is no damage.
constexpr char kEndOfFileMark = 0x1A;
// The most padding read: more than any disk cluster holds.
constexpr std::size_t kMaxPadding = 64 * 1024;
// No transfer file is longer: three full lists of the largest possible
// count, and the padding.
constexpr std::size_t kMaxFileSize =
    3 * kListHeaderSize +
    32767 * (3 * kTagSize + CompDayItem::kSize + PlayerEntry::kStreamSize + GameRecord::kStreamSize) + kMaxPadding;

// Low byte first, whatever the machine's own order: 0x1234 is stored as 0x34 0x12. Reader::Get16
// relies on this.
void Put16(std::vector<char>& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<char>(value & 0xFF));
  bytes.push_back(static_cast<char>(value >> 8));
}

template <std::size_t N>
void PutEntry(std::vector<char>& bytes, std::uint16_t tag, const std::array<char, N>& data) {
  Put16(bytes, tag);
  bytes.insert(bytes.end(), data.begin(), data.end());
}

void PutListHeader(std::vector<char>& bytes, std::size_t count, std::int16_t initialCapacity) {
  // Checked before the casts below, which would silently cut a larger count to 16 bits.
  if (count > kTransferMaxEntries) throw std::length_error("a transfer list holds at most 32760 entries");
  Put16(bytes, kTransferListTag);
  Put16(bytes, static_cast<std::uint16_t>(count));
  Put16(bytes, static_cast<std::uint16_t>(TransferCapacity(count, initialCapacity)));
  Put16(bytes, static_cast<std::uint16_t>(kTransferGrowthStep));
}

// Reads the bytes front to back; every read is checked against the end.
class Reader {
 public:
  explicit Reader(std::span<const char> bytes) : bytes_(bytes) {}

  std::optional<std::uint16_t> Get16() {
    // position_ never passes the end, so this unsigned difference cannot wrap around.
    if (bytes_.size() - position_ < 2) return std::nullopt;
    // Without the casts a signed char from 0x80 up would be sign-extended and spoil the combined
    // value.
    const auto low = static_cast<std::uint8_t>(bytes_[position_]);
    const auto high = static_cast<std::uint8_t>(bytes_[position_ + 1]);
    position_ += 2;
    return static_cast<std::uint16_t>(low | high << 8);
  }

  template <std::size_t N>
  std::optional<std::span<const char, N>> Get() {
    if (bytes_.size() - position_ < N) return std::nullopt;
    // A view into the caller's buffer, not a copy, so it must not outlive those bytes.
    const std::span<const char, N> data(bytes_.data() + position_, N);
    position_ += N;
    return data;
  }

  // The count of a list that starts here, when its header is sound.
  std::optional<std::size_t> ListHeader() {
    // Declarators in one declaration are initialised from left to right, so the fields are read in
    // file order. The growth step must be present, but its value is not checked.
    const auto tag = Get16(), count = Get16(), capacity = Get16(), growth = Get16();
    if (!tag || !count || !capacity || !growth || *tag != kTransferListTag) return std::nullopt;
    // Both are taken as signed 16-bit numbers, so a count of 0xFFFF reads as -1 and is refused.
    const auto signedCount = static_cast<std::int16_t>(*count);
    const auto signedCapacity = static_cast<std::int16_t>(*capacity);
    if (signedCount < 0 || signedCount > signedCapacity) return std::nullopt;
    return static_cast<std::size_t>(signedCount);
  }

  // Nothing but padding is left.
  bool AtPaddedEnd() const {
    // Also true when no bytes are left, so a file without padding passes.
    return std::all_of(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), bytes_.end(),
                       [](char c) { return c == kEndOfFileMark || c == '\0'; });
  }

 private:
  std::span<const char> bytes_;
  std::size_t position_ = 0;
};

// Reads `count` entries with `tag` into `list` through `make`; an entry
// with any other tag (0 only where `emptyAllowed`) spoils the list.
template <typename T, std::size_t N, typename Make>
bool ReadEntries(Reader& reader, std::uint16_t tag, bool emptyAllowed, std::vector<T>& list, Make make) {
  const auto count = reader.ListHeader();
  if (!count) return false;
  // The header's check keeps the count at 32767 or less, so a damaged file cannot ask for a huge
  // allocation here.
  list.reserve(*count);
  for (std::size_t i = 0; i < *count; ++i) {
    const auto entryTag = reader.Get16();
    if (!entryTag) return false;
    if (*entryTag == kTransferEmptyTag && emptyAllowed) {
      // An empty entry is a tag without a body. In the player list, the only one that allows it,
      // this adds an empty optional.
      list.emplace_back();
      continue;
    }
    if (*entryTag != tag) return false;
    const auto data = reader.template Get<N>();
    if (!data) return false;
    list.push_back(make(*data));
  }
  return true;
}

}  // namespace

bool TransferContents::operator==(const TransferContents& other) const {
  // Days are compared by their raw bytes and games by their stream form; order counts in all three
  // lists.
  auto sameDays = [](const CompDayItem& a, const CompDayItem& b) { return a.bytes == b.bytes; };
  auto sameGames = [](const GameRecord& a, const GameRecord& b) { return a.StreamForm() == b.StreamForm(); };
  return std::equal(days.begin(), days.end(), other.days.begin(), other.days.end(), sameDays) &&
         players == other.players &&
         std::equal(games.begin(), games.end(), other.games.begin(), other.games.end(), sameGames);
}

std::int16_t TransferCapacity(std::size_t count, std::int16_t initial) {
  const std::size_t base = static_cast<std::size_t>(initial);
  if (count <= base) return initial;
  const std::size_t step = static_cast<std::size_t>(kTransferGrowthStep);
  // Rounds the excess over the initial capacity up to whole steps. If the step were 5 and the
  // initial capacity 10, a count of 12 would give 10 + (2 + 4) / 5 * 5 = 15.
  return static_cast<std::int16_t>(base + (count - base + step - 1) / step * step);
}

std::vector<char> TransferFileBytes(const TransferContents& contents) {
  std::vector<char> bytes;
  PutListHeader(bytes, contents.days.size(), kTransferDayCapacity);
  for (const CompDayItem& day : contents.days) PutEntry(bytes, CompDayItem::kStreamType, day.bytes);
  PutListHeader(bytes, contents.players.size(), kTransferPlayerCapacity);
  for (const auto& player : contents.players) {
    if (player) {
      PutEntry(bytes, PlayerEntry::kStreamType, player->StreamForm());
    } else {
      // The tag stands alone here; ReadEntries likewise goes straight on to the next entry after
      // it.
      Put16(bytes, kTransferEmptyTag);
    }
  }
  PutListHeader(bytes, contents.games.size(), kTransferGameCapacity);
  for (const GameRecord& game : contents.games) PutEntry(bytes, GameRecord::kStreamType, game.StreamForm());
  return bytes;
}

std::optional<TransferContents> ParseTransferFile(std::span<const char> bytes) {
  Reader reader(bytes);
  TransferContents contents;
  // The && chain runs from left to right and stops at the first failure, so its order must match
  // the list order in TransferFileBytes.
  const bool whole =
      ReadEntries<CompDayItem, CompDayItem::kSize>(reader, CompDayItem::kStreamType, false, contents.days,
                                                   [](std::span<const char, CompDayItem::kSize> data) {
                                                     CompDayItem item;
                                                     std::copy(data.begin(), data.end(), item.bytes.begin());
                                                     return item;
                                                   }) &&
      ReadEntries<std::optional<PlayerEntry>, PlayerEntry::kStreamSize>(
          reader, PlayerEntry::kStreamType, true, contents.players,
          [](std::span<const char, PlayerEntry::kStreamSize> data) { return PlayerEntry::FromStream(data); }) &&
      ReadEntries<GameRecord, GameRecord::kStreamSize>(
          reader, GameRecord::kStreamType, false, contents.games,
          [](std::span<const char, GameRecord::kStreamSize> data) {
            // The record is taken from the first kRecordSize bytes of the entry; Get has already
            // moved past the whole stream form.
            return GameRecord::FromRecord(data.first<GameRecord::kRecordSize>());
          }) &&
      reader.AtPaddedEnd();
  if (!whole) return std::nullopt;
  return contents;
}

bool WriteTransferFile(const std::filesystem::path& path, const TransferContents& contents) {
  // Built before the path is touched, so a list that is too long throws std::length_error with no
  // file opened.
  const std::vector<char> bytes = TransferFileBytes(contents);
  try {
    ReplacingFile file(path);
    file.Stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.Commit();
    return true;
  } catch (const FileError&) {
    return false;
  }
}

std::optional<TransferContents> ReadTransferFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // One byte more than the longest transfer file tells a longer file,
  // which is none.
  std::vector<char> bytes(kMaxFileSize + 1);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Reaching the end before the buffer is full sets the fail bit, which is the normal case here;
  // only bad() tells a real read error.
  if (in.bad() || static_cast<std::size_t>(in.gcount()) > kMaxFileSize) return std::nullopt;
  // Without this cut the unused zeros of the buffer would be parsed as if they were in the file,
  // and could fill up a truncated entry.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return ParseTransferFile(bytes);
}

}  // namespace kelvaro
