#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/conventions.h"
#include "storage/dbf_table.h"

namespace kelvaro {

// One competition day as the dialogs and lists exchange it.
struct CompDayEntry {
  std::string number;    // 8 characters
  std::string date;      // DD.MM.YYYY
  std::string facility;  // the alley, up to 30
  std::string lane;      // up to 6

  bool operator==(const CompDayEntry&) const = default;
};

// A competition-day record exactly as the table reads it: the 56 bytes of
// the slot layout (number, stored date YYYYMMDD, facility, lane). It is also
// the day's form in the transfer file.
struct CompDayItem {
  static constexpr std::size_t kSize = 56;
  static constexpr std::uint16_t kStreamType = 151;
  static constexpr std::size_t kNumber = 0, kDate = 9, kFacility = 18, kLane = 49;

  std::array<char, kSize> bytes{};

  std::string Number() const;
  void SetNumber(std::string_view number);
};

// DATEN\COMPDAY.DBF with a small cache of the most recent lookups from day
// number to displayed date, since almost every list shows a game's date.
class CompDayTable : public DbfTable {
 public:
  static constexpr std::size_t kDateCacheSlots = 21;
  static constexpr int kFacilityText = 30;
  static constexpr int kLaneText = 31;

  static std::vector<DbfField> Schema();

  explicit CompDayTable(std::string fileName = kCompDayFileName);

  // Every change empties the date cache, so that no lookup shows a date
  // the file no longer holds.
  void DeleteRecord(std::int32_t index) override;
  void UndeleteRecord(std::int32_t index) override;
  void AppendRecord(std::span<const char> buffer) override;
  void UpdateRecord(std::int32_t index, std::span<const char> buffer) override;

  // The number for a new day, from the last record of the file.
  std::string NewCompDayNumber();
  bool ReadCompDay(std::int32_t index, CompDayEntry& entry, char& deletedFlag);
  // The changes open the table for writing themselves (or join the caller's
  // opening) and throw TableError when it cannot be written. An index
  // outside the file changes nothing.
  void AddCompDay(const CompDayEntry& entry);
  // Writes the entry over record `index`.
  void Store(std::int32_t index, const CompDayEntry& entry);
  // Marks record `index` deleted, or active again.
  void DeleteCompDay(std::int32_t index);
  void UndeleteCompDay(std::int32_t index);
  // The displayed date of the first active day with that number, or empty.
  std::string CompDayDate(std::string_view number);
  // kFacilityText or kLaneText of the first active day with that number.
  std::string CompDayText(std::string_view number, int kind);

 private:
  struct CachedDate {
    std::string number;
    std::string date;
  };
  void ClearDateCache();

  std::array<CachedDate, kDateCacheSlots> dateCache_{};
};

}  // namespace kelvaro
