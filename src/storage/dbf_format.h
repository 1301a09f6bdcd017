#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/today.h"

namespace kelvaro {

// The bytes of a dBase III table file: a 32-byte header, one 32-byte
// descriptor per field, the terminator 0x0D, then the records (a flag byte
// and the fields padded with blanks, without separators) and, once a record
// was appended, the end-of-file marker 0x1A. Multi-byte integers are
// little-endian.

inline constexpr std::size_t kDbfHeaderSize = 32;
inline constexpr std::size_t kDbfDescriptorSize = 32;
inline constexpr std::uint8_t kDbfVersion = 3;
inline constexpr char kDbfHeaderTerminator = 0x0D;
inline constexpr char kDbfEndOfFile = 0x1A;
inline constexpr char kDbfDeletedFlag = '*';
inline constexpr char kDbfActiveFlag = ' ';
// Record buffers are 4 KB: no record may be longer, flag included.
inline constexpr std::size_t kDbfMaxRecordLength = 4096;
inline constexpr std::size_t kDbfMaxNameLength = 10;

struct DbfHeader {
  std::uint8_t version = kDbfVersion;
  std::uint8_t year = 0;  // year modulo 100
  std::uint8_t month = 0;
  std::uint8_t day = 0;
  std::uint32_t recordCount = 0;
  std::uint16_t headerLength = 0;  // 32 * fields + 33
  std::uint16_t recordLength = 0;  // 1 + the sum of the field widths
  std::array<std::uint8_t, 20> reserved{};  // kept as read

  static DbfHeader FromBytes(std::span<const char, kDbfHeaderSize> bytes);
  std::array<char, kDbfHeaderSize> ToBytes() const;
  void SetDate(const CalendarDate& date);
  // Number of descriptors the header length stands for, as the format
  // computes it: (header length - 1) / 32 - 1, in unsigned 16-bit arithmetic.
  std::uint16_t DescriptorCount() const;
};

struct DbfField {
  std::string name;  // stored name, at most 10 characters
  char type = 'C';   // 'C', 'D' or 'N'
  std::uint8_t width = 0;
  std::uint8_t decimals = 0;
  std::uint8_t ordinal = 0;

  static DbfField FromBytes(std::span<const char, kDbfDescriptorSize> bytes);
  std::array<char, kDbfDescriptorSize> ToBytes() const;
};

// The stored name for a schema name: letters a-z to upper case, blanks to
// '_', dots removed, cut to ten characters ("Game Nr" -> "GAME_NR").
std::string StoredFieldName(std::string_view schemaName);

// The form in which names are compared when a field is looked up: letters
// a-z to upper case and blanks to '_', nothing removed or cut.
std::string LookupFieldName(std::string_view name);

// A field descriptor from a schema entry.
DbfField MakeField(std::string_view schemaName, char type, int width, int decimals, int ordinal);

// Where each field of a record lies, in the file image (after the flag byte)
// and in the slot layout (each field in a slot of its width plus one byte,
// holding its text without trailing blanks and a zero byte).
class RecordLayout {
 public:
  RecordLayout() = default;
  explicit RecordLayout(const std::vector<DbfField>& fields);

  std::size_t FieldCount() const { return widths_.size(); }
  std::size_t Width(std::size_t field) const { return widths_[field]; }
  std::size_t ImageOffset(std::size_t field) const { return imageOffsets_[field]; }
  std::size_t SlotOffset(std::size_t field) const { return slotOffsets_[field]; }
  // Sum of the field widths: the image without its flag byte.
  std::size_t ImageLength() const { return imageLength_; }
  // Sum of (width + 1) over the fields.
  std::size_t SlotLength() const { return slotLength_; }
  // Index of the field with that name (compared as LookupFieldName does).
  std::optional<std::size_t> FindField(std::string_view name) const;

  // image: the fields without the flag byte (ImageLength bytes);
  // slots: SlotLength bytes, every one of them written by ImageToSlots.
  void ImageToSlots(const char* image, char* slots) const;
  void SlotsToImage(const char* slots, char* image) const;
  // Whether SlotsToImage would write exactly the fields of `image`.
  bool SlotsMatchImage(const char* slots, const char* image) const;

 private:
  std::vector<std::size_t> widths_;
  std::vector<std::size_t> imageOffsets_;
  std::vector<std::size_t> slotOffsets_;
  std::vector<std::string> lookupNames_;
  std::size_t imageLength_ = 0;
  std::size_t slotLength_ = 0;
};

// One field's text from its bytes in a file image: trailing blanks removed,
// the text ends at a zero byte, converted to the ANSI character set.
std::string FieldText(const char* field, std::size_t width);

// Why a header and its descriptors cannot describe a table this system can
// read safely, or nothing when they can.
std::optional<std::string> LayoutProblem(const DbfHeader& header, const std::vector<DbfField>& fields);

}  // namespace kelvaro
