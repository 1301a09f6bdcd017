#include "records/player_table.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "records/record_number.h"
#include "records/slot_text.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

// Slots of a player record: Number 9, Name 21, Firstname 21, born 9, Gender 9.
constexpr std::size_t kNumberSlot = 0, kNameSlot = 9, kFirstnameSlot = 30, kBornSlot = 51, kGenderSlot = 60;
constexpr std::size_t kRecordSize = 69;

// Offsets of the 66-byte entry.
constexpr std::size_t kEntryBorn = 51, kEntryMale = 62, kEntryFemale = 64;

std::string Cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

// The entry as the list keeps it: every text within its field's capacity.
PlayerEntry Fitted(PlayerEntry entry) {
  entry.number = Cut(std::move(entry.number), 8);
  entry.name = Cut(std::move(entry.name), 20);
  entry.firstname = Cut(std::move(entry.firstname), 20);
  entry.born = Cut(std::move(entry.born), 10);
  return entry;
}

bool NumberBefore(const PlayerEntry& entry, std::string_view number) { return entry.number < number; }

// A number of at most 8 characters (the width of the field) as an integer
// that orders as the texts do: byte by byte, a shorter text first on a
// common prefix (its missing bytes count 0, below every character).
std::uint64_t NumberKey(std::string_view number) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 8; ++i) key = key << 8 | (i < number.size() ? static_cast<unsigned char>(number[i]) : 0u);
  return key;
}

// A record's place in the number order: the key of its number and where
// its slots are.
struct NumberedRecord {
  std::uint64_t key;
  std::uint32_t position;
};

// Sorts by key, records of one key kept in their order: a radix sort, a byte
// of the key at a time from the last, so that it costs the same per record at
// any size. A byte in which all keys agree (as the leading digits of numbers
// mostly do) needs no pass.
void SortByKey(std::vector<NumberedRecord>& records) {
  constexpr int kKeyBytes = 8;
  auto byteOf = [](const NumberedRecord& record, int byte) { return record.key >> (8 * byte) & 0xFF; };
  std::array<std::array<std::uint32_t, 256>, kKeyBytes> counts{};
  for (const NumberedRecord& record : records) {
    for (int byte = 0; byte < kKeyBytes; ++byte) ++counts[byte][byteOf(record, byte)];
  }
  std::vector<NumberedRecord> sorted(records.size());
  for (int byte = 0; byte < kKeyBytes; ++byte) {
    std::array<std::uint32_t, 256>& next = counts[byte];
    if (std::ranges::find(next, records.size()) != next.end()) continue;  // one value: nothing moves
    // Each value's count becomes the place of its first record.
    std::uint32_t place = 0;
    for (std::uint32_t& count : next) count = std::exchange(place, place + count);
    for (const NumberedRecord& record : records) sorted[next[byteOf(record, byte)]++] = record;
    records.swap(sorted);
  }
}

// Asks the processor to bring these bytes into its cache ahead of their use.
void Prefetch(std::span<const char> bytes) {
  constexpr std::size_t kCacheLine = 64;
  for (std::size_t at = 0; at < bytes.size(); at += kCacheLine) __builtin_prefetch(bytes.data() + at);
  __builtin_prefetch(bytes.data() + bytes.size() - 1);
}

// The entry of a record in the slot layout.
PlayerEntry EntryOf(std::span<const char> record) {
  const bool isMale = SlotView(record, kGenderSlot, 9) == "male";
  return {.number = SlotText(record, kNumberSlot, 9),
          .name = SlotText(record, kNameSlot, 21),
          .firstname = SlotText(record, kFirstnameSlot, 21),
          .born = StoredToDate(SlotView(record, kBornSlot, 9)),
          .male = isMale,
          .female = !isMale};
}

}  // namespace

std::string PlayerEntry::FieldByKind(int kind) const {
  switch (kind) {
    case 0: return number;
    case 1: return name;
    case 2: return firstname;
    case 3: return born;
    default: return {};
  }
}

std::array<char, PlayerEntry::kStreamSize> PlayerEntry::StreamForm() const {
  std::array<char, kStreamSize> bytes{};
  SetSlotText(bytes, kNumberSlot, 9, number);
  SetSlotText(bytes, kNameSlot, 21, name);
  SetSlotText(bytes, kFirstnameSlot, 21, firstname);
  SetSlotText(bytes, kEntryBorn, 11, born);
  auto put16 = [&](std::size_t at, std::int16_t v) {
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  put16(kEntryMale, male);
  put16(kEntryFemale, female);
  return bytes;
}

PlayerEntry PlayerEntry::FromStream(std::span<const char, kStreamSize> bytes) {
  auto get16 = [&](std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
  };
  // Each text ends at its zero byte, or where the zero byte should be when
  // the field is full.
  PlayerEntry entry;
  entry.number = SlotText(bytes, kNumberSlot, 8);
  entry.name = SlotText(bytes, kNameSlot, 20);
  entry.firstname = SlotText(bytes, kFirstnameSlot, 20);
  entry.born = SlotText(bytes, kEntryBorn, 10);
  entry.male = get16(kEntryMale);
  entry.female = get16(kEntryFemale);
  return entry;
}

std::vector<DbfField> PlayerTable::Schema() {
  return {MakeField("Number", 'C', 8, 0, 0), MakeField("Name", 'C', 20, 0, 1), MakeField("Firstname", 'C', 20, 0, 2),
          MakeField("born", 'D', 8, 0, 3), MakeField("Gender", 'C', 8, 0, 4)};
}

PlayerTable::PlayerTable(std::string fileName) : table_(DbfTable::OpenOrCreate{}, std::move(fileName), Schema()) {
  ReloadPlayers();
}

void PlayerTable::ReloadPlayers() {
  players_.clear();
  TableOpening opening(table_);
  if (!opening.IsOpen()) return;
  // The active records are read once, in file order, into one block; the
  // list is then built in number order straight from it, each entry once.
  // (Inserting each record into the sorted list would move the whole list
  // per record of a table sorted by name elsewhere.)
  const std::size_t slotLength = std::max(table_.SlotLength(), kRecordSize);
  const auto recordCount = static_cast<std::size_t>(table_.RecordCount());
  const auto slots = std::make_unique_for_overwrite<char[]>(recordCount * slotLength);
  auto slotsAt = [&](std::size_t position) { return std::span<char>(slots.get() + position * slotLength, slotLength); };
  std::vector<NumberedRecord> order;
  order.reserve(recordCount);
  for (std::int32_t index = 0; index < table_.RecordCount(); ++index) {
    const std::span<char> record = slotsAt(order.size());
    char deleted = ' ';
    if (!table_.ReadRecord(index, record, deleted) || deleted == kDbfDeletedFlag) continue;
    order.push_back({NumberKey(SlotView(record, kNumberSlot, 9)), static_cast<std::uint32_t>(order.size())});
  }
  opening.Close();
  SortByKey(order);
  // In number order the records of a shuffled table lie all over the block:
  // fetching a few ahead keeps the walk from waiting for memory.
  constexpr std::size_t kFetchAhead = 8;
  players_.reserve(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k + kFetchAhead < order.size()) Prefetch(slotsAt(order[k + kFetchAhead].position));
    if (k > 0 && order[k].key == order[k - 1].key) continue;  // the first record of a repeated number wins
    players_.push_back(EntryOf(slotsAt(order[k].position)));
  }
}

std::vector<PlayerEntry> PlayerTable::RecordsInFileOrder() {
  std::vector<PlayerEntry> entries;
  TableOpening opening(table_);
  if (!opening.IsOpen()) return entries;
  std::vector<char> record(std::max(table_.SlotLength(), kRecordSize));
  for (std::int32_t index = 0; index < table_.RecordCount(); ++index) {
    char deleted = ' ';
    if (table_.ReadRecord(index, record, deleted) && deleted != kDbfDeletedFlag) entries.push_back(EntryOf(record));
  }
  opening.Close();
  return entries;
}

std::string PlayerTable::NewPlayerNumber() { return NewRecordNumber(table_, "Number"); }

const PlayerEntry* PlayerTable::Find(std::string_view number) const {
  const auto it = std::lower_bound(players_.begin(), players_.end(), number, NumberBefore);
  return (it != players_.end() && it->number == number) ? &*it : nullptr;
}

std::string PlayerTable::PlayerDisplayName(std::string_view number) const {
  const PlayerEntry* entry = Find(number);
  return entry ? entry->DisplayName() : std::string();
}

std::string PlayerTable::PlayerFirstname(std::string_view number) const {
  const PlayerEntry* entry = Find(number);
  return entry ? entry->firstname : std::string();
}

std::string PlayerTable::PlayerName(std::string_view number) const {
  const PlayerEntry* entry = Find(number);
  return entry ? entry->name : std::string();
}

std::optional<PlayerEntry> PlayerTable::FindPlayerEntry(std::string_view number) const {
  const PlayerEntry* entry = Find(number);
  return entry ? std::optional<PlayerEntry>(*entry) : std::nullopt;
}

std::string PlayerTable::CompleteNumber(std::string_view text) const {
  for (const PlayerEntry& entry : players_) {
    if (entry.number.size() >= text.size() && entry.number.ends_with(text)) return entry.number;
  }
  return std::string(text);
}

bool PlayerTable::PlayerNameExists(std::string_view displayName) const {
  return std::any_of(players_.begin(), players_.end(),
                     [&](const PlayerEntry& entry) { return entry.DisplayName() == displayName; });
}

void PlayerTable::NumberOfPlayerNamed(std::string_view displayName, std::string& number) const {
  for (const PlayerEntry& entry : players_) {
    if (entry.DisplayName() == displayName) number = entry.number;
  }
}

void PlayerTable::Insert(const PlayerEntry& entry) {
  const auto it = std::lower_bound(players_.begin(), players_.end(), entry.number, NumberBefore);
  if (it != players_.end() && it->number == entry.number) return;
  players_.insert(it, entry);
}

std::vector<char> PlayerTable::RecordOf(const PlayerEntry& entry) const {
  std::vector<char> record(std::max(table_.SlotLength(), kRecordSize));
  SetSlotText(record, kNumberSlot, 9, entry.number);
  SetSlotText(record, kNameSlot, 21, entry.name);
  SetSlotText(record, kFirstnameSlot, 21, entry.firstname);
  SetSlotText(record, kBornSlot, 9, DateToStored(entry.born));
  SetSlotText(record, kGenderSlot, 9, entry.male == 1 ? "male" : "female");
  return record;
}

void PlayerTable::AddPlayer(const PlayerEntry& entry) {
  const PlayerEntry fitted = Fitted(entry);
  TableOpening opening(table_, TableOpening::For::Writing);
  table_.AppendRecord(RecordOf(fitted));
  opening.Close();
  Insert(fitted);
}

void PlayerTable::UpdatePlayer(std::size_t position, const PlayerEntry& entry) {
  if (position >= players_.size()) return;
  PlayerEntry fitted = Fitted(entry);
  fitted.number = players_[position].number;  // the number is never edited
  players_[position] = fitted;
  TableOpening opening(table_, TableOpening::For::Writing);
  std::int32_t index = 0;
  if (table_.FindFirst("Number", fitted.number, index)) table_.UpdateRecord(index, RecordOf(fitted));
  opening.Close();
}

void PlayerTable::DeletePlayer(std::size_t position) {
  if (position >= players_.size()) return;
  const std::string number = players_[position].number;
  players_.erase(players_.begin() + static_cast<std::ptrdiff_t>(position));
  TableOpening opening(table_, TableOpening::For::Writing);
  std::int32_t index = 0;
  if (table_.FindFirst("Number", number, index)) table_.DeleteRecord(index);
  opening.Close();
}

}  // namespace kelvaro
