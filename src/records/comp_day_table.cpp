/*
 * Reads and writes competition days, converting between the displayed form in CompDayEntry and the
 * stored slots of CompDayItem. The writing methods open the table and then go through the record
 * overrides, which empty the date cache before they change the file. CompDayDate answers from that
 * cache when it can and otherwise searches the file and remembers the result.
 */
#include "records/comp_day_table.h"

#include <algorithm>

#include "records/record_number.h"
#include "records/slot_text.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

// Each slot is one byte longer than its field in Schema: 9, 9, 31 and 7 bytes, which add up to the
// 56 of the item. A changed field length needs the slot sizes and offsets changed with it.
CompDayItem ItemOf(const CompDayEntry& entry) {
  CompDayItem item;
  SetSlotText(item.bytes, CompDayItem::kNumber, 9, entry.number);
  SetSlotText(item.bytes, CompDayItem::kDate, 9, DateToStored(entry.date));
  SetSlotText(item.bytes, CompDayItem::kFacility, 31, entry.facility);
  SetSlotText(item.bytes, CompDayItem::kLane, 7, entry.lane);
  return item;
}

}  // namespace

std::string CompDayItem::Number() const { return SlotText(bytes, kNumber, 9); }

void CompDayItem::SetNumber(std::string_view number) { SetSlotText(bytes, kNumber, 9, number); }

std::vector<DbfField> CompDayTable::Schema() {
  return {MakeField("Number", 'C', 8, 0, 0), MakeField("Date", 'D', 8, 0, 1), MakeField("Facility", 'C', 30, 0, 2),
          MakeField("Lane", 'C', 6, 0, 3)};
}

CompDayTable::CompDayTable(std::string fileName) : DbfTable(OpenOrCreate{}, std::move(fileName), Schema()) {}

// Emptied slots have an empty number and date, so looking up an empty number then gives an empty
// date without opening the file.
void CompDayTable::ClearDateCache() { dateCache_.fill(CachedDate{}); }

// The cache is emptied before the base call, so that no old date survives even if that call
// throws. The other three overrides keep the same order.
void CompDayTable::DeleteRecord(std::int32_t index) {
  ClearDateCache();
  DbfTable::DeleteRecord(index);
}

void CompDayTable::UndeleteRecord(std::int32_t index) {
  ClearDateCache();
  DbfTable::UndeleteRecord(index);
}

void CompDayTable::AppendRecord(std::span<const char> buffer) {
  ClearDateCache();
  DbfTable::AppendRecord(buffer);
}

void CompDayTable::UpdateRecord(std::int32_t index, std::span<const char> buffer) {
  ClearDateCache();
  DbfTable::UpdateRecord(index, buffer);
}

std::string CompDayTable::NewCompDayNumber() { return NewRecordNumber(*this, "Number"); }

void CompDayTable::AddCompDay(const CompDayEntry& entry) {
  TableOpening opening(*this, TableOpening::For::Writing);
  AppendRecord(ItemOf(entry).bytes);
  opening.Close();
}

// Replaces the whole record: a field left empty in the entry does not keep its former text.
void CompDayTable::Store(std::int32_t index, const CompDayEntry& entry) {
  TableOpening opening(*this, TableOpening::For::Writing);
  UpdateRecord(index, ItemOf(entry).bytes);
  opening.Close();
}

void CompDayTable::DeleteCompDay(std::int32_t index) {
  TableOpening opening(*this, TableOpening::For::Writing);
  DeleteRecord(index);
  opening.Close();
}

void CompDayTable::UndeleteCompDay(std::int32_t index) {
  TableOpening opening(*this, TableOpening::For::Writing);
  UndeleteRecord(index);
  opening.Close();
}

bool CompDayTable::ReadCompDay(std::int32_t index, CompDayEntry& entry, char& deletedFlag) {
  const TableOpening opening(*this);
  CompDayItem item;
  // On failure the entry keeps the values it had.
  if (!ReadRecord(index, item.bytes, deletedFlag)) return false;
  entry.number = SlotText(item.bytes, CompDayItem::kNumber, 9);
  entry.date = StoredToDate(SlotText(item.bytes, CompDayItem::kDate, 9));
  entry.facility = SlotText(item.bytes, CompDayItem::kFacility, 31);
  entry.lane = SlotText(item.bytes, CompDayItem::kLane, 7);
  return true;
}

// A number that is not found is remembered too, with an empty date, so that asking again does not
// search the file; adding the day later empties the cache and makes it visible.
std::string CompDayTable::CompDayDate(std::string_view number) {
  for (const CachedDate& slot : dateCache_) {
    if (slot.number == number) return slot.date;
  }
  std::string date;
  {
    const TableOpening opening(*this);
    std::int32_t index = 0;
    std::string stored;
    if (FindFirst("Number", number, index) && ReadField(index, "Date", stored)) date = StoredToDate(stored);
  }
  // Drops the oldest slot and puts the new one at the end. A hit does not move its slot, so the
  // order is that of insertion, not of use.
  std::move(dateCache_.begin() + 1, dateCache_.end(), dateCache_.begin());
  dateCache_.back() = CachedDate{std::string(number.substr(0, 8)), date.substr(0, 10)};
  return date;
}

std::string CompDayTable::CompDayText(std::string_view number, int kind) {
  const char* field = kind == kFacilityText ? "Facility" : kind == kLaneText ? "Lane" : nullptr;
  // An unknown kind gives an empty text before the table is opened.
  if (field == nullptr) return {};
  const TableOpening opening(*this);
  std::int32_t index = 0;
  std::string text;
  if (FindFirst("Number", number, index)) ReadField(index, field, text);
  return text;
}

}  // namespace kelvaro
