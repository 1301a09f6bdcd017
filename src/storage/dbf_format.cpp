/*
 * Translates between the bytes of a dBase table and the values the program works with, without
 * touching a file itself. Headers and descriptors are read and written at fixed offsets. A
 * RecordLayout is computed from the descriptors and then moves whole records between the
 * blank-padded file image and zero-terminated slots, changing the character set on the way.
 * LayoutProblem checks that the lengths in a header and the fields agree with each other.
 */
#include "storage/dbf_format.h"

#include <algorithm>
#include <cstring>

#include "storage/code_page.h"

namespace kelvaro {
namespace {

std::uint16_t Read16(const char* p) {
  // char may be signed, so each byte passes through uint8_t; otherwise a byte such as 0xE8 would
  // become negative and fill the upper bits. The bytes E8 03 give 0xE8 | 0x03 << 8 = 1000.
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(p[0]) | static_cast<std::uint8_t>(p[1]) << 8);
}

std::uint32_t Read32(const char* p) {
  return static_cast<std::uint32_t>(Read16(p)) | static_cast<std::uint32_t>(Read16(p + 2)) << 16;
}

void Write16(char* p, std::uint16_t v) {
  p[0] = static_cast<char>(v & 0xFF);
  p[1] = static_cast<char>(v >> 8);
}

void Write32(char* p, std::uint32_t v) {
  Write16(p, static_cast<std::uint16_t>(v & 0xFFFF));
  Write16(p + 2, static_cast<std::uint16_t>(v >> 16));
}

char UpperAsciiLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

DbfHeader DbfHeader::FromBytes(std::span<const char, kDbfHeaderSize> bytes) {
  DbfHeader header;
  const char* p = bytes.data();
  header.version = static_cast<std::uint8_t>(p[0]);
  header.year = static_cast<std::uint8_t>(p[1]);
  header.month = static_cast<std::uint8_t>(p[2]);
  header.day = static_cast<std::uint8_t>(p[3]);
  header.recordCount = Read32(p + 4);
  header.headerLength = Read16(p + 8);
  header.recordLength = Read16(p + 10);
  std::memcpy(header.reserved.data(), p + 12, header.reserved.size());
  return header;
}

std::array<char, kDbfHeaderSize> DbfHeader::ToBytes() const {
  std::array<char, kDbfHeaderSize> bytes{};
  char* p = bytes.data();
  p[0] = static_cast<char>(version);
  p[1] = static_cast<char>(year);
  p[2] = static_cast<char>(month);
  p[3] = static_cast<char>(day);
  Write32(p + 4, recordCount);
  Write16(p + 8, headerLength);
  Write16(p + 10, recordLength);
  std::memcpy(p + 12, reserved.data(), reserved.size());
  return bytes;
}

void DbfHeader::SetDate(const CalendarDate& date) {
  // The file has one byte for the year: 2024 is stored as 24, without its century.
  year = static_cast<std::uint8_t>(date.year % 100);
  month = static_cast<std::uint8_t>(date.month);
  day = static_cast<std::uint8_t>(date.day);
}

std::uint16_t DbfHeader::DescriptorCount() const {
  // With 5 fields the header takes 193 bytes, and 192 / 32 - 1 = 5. Lengths below 33 wrap around:
  // 0 gives 2046 and 1 to 32 give 65535. LayoutProblem turns such headers down.
  return static_cast<std::uint16_t>(static_cast<std::uint16_t>(headerLength - 1) / 32 - 1);
}

DbfField DbfField::FromBytes(std::span<const char, kDbfDescriptorSize> bytes) {
  DbfField field;
  const char* p = bytes.data();
  // The name has 11 bytes, normally ending with a zero byte. The bound keeps a name without one
  // from running on into the type byte.
  field.name.assign(p, strnlen(p, 11));
  field.type = p[11];
  field.width = static_cast<std::uint8_t>(p[16]);
  field.decimals = static_cast<std::uint8_t>(p[17]);
  field.ordinal = static_cast<std::uint8_t>(p[20]);
  return field;
}

std::array<char, kDbfDescriptorSize> DbfField::ToBytes() const {
  std::array<char, kDbfDescriptorSize> bytes{};
  // The array starts zeroed, so a name of at most ten characters is followed by a zero byte.
  std::memcpy(bytes.data(), name.data(), std::min(name.size(), kDbfMaxNameLength));
  bytes[11] = type;
  bytes[16] = static_cast<char>(width);
  bytes[17] = static_cast<char>(decimals);
  bytes[20] = static_cast<char>(ordinal);
  return bytes;
}

std::string LookupFieldName(std::string_view name) {
  std::string result;
  result.reserve(name.size());
  for (char c : name) result += (c == ' ') ? '_' : UpperAsciiLetter(c);
  return result;
}

std::string StoredFieldName(std::string_view schemaName) {
  std::string result = LookupFieldName(schemaName);
  std::erase(result, '.');
  // Cutting comes after the dots are gone, so they use up none of the ten characters: "Avg. Pins
  // 1st" becomes AVG_PINS_1ST and then AVG_PINS_1.
  if (result.size() > kDbfMaxNameLength) result.resize(kDbfMaxNameLength);
  return result;
}

// Width, decimals and ordinal go into one byte each, so the caller must keep them between 0 and
// 255.
DbfField MakeField(std::string_view schemaName, char type, int width, int decimals, int ordinal) {
  DbfField field;
  field.name = StoredFieldName(schemaName);
  field.type = type;
  field.width = static_cast<std::uint8_t>(width);
  field.decimals = static_cast<std::uint8_t>(decimals);
  field.ordinal = static_cast<std::uint8_t>(ordinal);
  return field;
}

// Both sets of offsets are running sums. Fields of widths 3 and 5 lie at 0 and 3 in an image of 8
// bytes, and at 0 and 4 in slots of 10 bytes.
RecordLayout::RecordLayout(const std::vector<DbfField>& fields) {
  for (const DbfField& field : fields) {
    widths_.push_back(field.width);
    imageOffsets_.push_back(imageLength_);
    slotOffsets_.push_back(slotLength_);
    lookupNames_.push_back(LookupFieldName(field.name));
    imageLength_ += field.width;
    slotLength_ += field.width + 1u;
  }
}

std::optional<std::size_t> RecordLayout::FindField(std::string_view name) const {
  // Dots are not removed here, so a schema name with a dot does not find the field stored without
  // it. Of several fields with the same name the first one is found.
  const std::string wanted = LookupFieldName(name);
  for (std::size_t i = 0; i < lookupNames_.size(); ++i) {
    if (lookupNames_[i] == wanted) return i;
  }
  return std::nullopt;
}

void RecordLayout::ImageToSlots(const char* image, char* slots) const {
  // Clearing all slots at once costs far less than clearing each one. A
  // table without fields has no slots, and its buffer may be no memory.
  if (slotLength_ == 0) return;
  std::memset(slots, 0, slotLength_);
  for (std::size_t k = 0; k < widths_.size(); ++k) {
    const char* field = image + imageOffsets_[k];
    char* slot = slots + slotOffsets_[k];
    // Trailing blanks become zero bytes; the text, which ends at its first
    // zero byte, is converted. Fields are short and mostly ASCII, which both
    // code pages share: plain loops cost less here than library calls, and
    // only the other characters go through the table.
    std::size_t end = widths_[k];
    while (end > 0 && field[end - 1] == ' ') --end;
    // At most the field's width is copied into a slot one byte longer, so the clearing above
    // leaves a terminating zero byte even after a full field.
    std::memcpy(slot, field, end);
    for (std::size_t i = 0; i < end && field[i] != '\0'; ++i) {
      if (static_cast<unsigned char>(field[i]) >= 0x80) slot[i] = OemToAnsi(field[i]);
    }
  }
}

void RecordLayout::SlotsToImage(const char* slots, char* image) const {
  for (std::size_t k = 0; k < widths_.size(); ++k) {
    const char* slot = slots + slotOffsets_[k];
    const std::size_t width = widths_[k];
    char* field = image + imageOffsets_[k];
    // The bound matters when the text fills the field; no blanks are added then.
    const std::size_t length = strnlen(slot, width);
    std::memcpy(field, slot, length);
    // As in ImageToSlots: ASCII, which both code pages share, stays as it is.
    for (std::size_t i = 0; i < length; ++i) {
      if (static_cast<unsigned char>(field[i]) >= 0x80) field[i] = AnsiToOem(field[i]);
    }
    std::memset(field + length, ' ', width - length);
  }
}

bool RecordLayout::SlotsMatchImage(const char* slots, const char* image) const {
  for (std::size_t k = 0; k < widths_.size(); ++k) {
    const char* slot = slots + slotOffsets_[k];
    const char* field = image + imageOffsets_[k];
    const std::size_t width = widths_[k];
    std::size_t i = 0;
    for (; i < width && slot[i] != '\0'; ++i) {
      const char byte = static_cast<unsigned char>(slot[i]) >= 0x80 ? AnsiToOem(slot[i]) : slot[i];
      if (field[i] != byte) return false;
    }
    for (; i < width; ++i) {
      // The rest must be blanks, as SlotsToImage writes them: the slot text "AB" in a field of
      // width 4 matches "AB" and two blanks, but not "AB" followed by a zero byte.
      if (field[i] != ' ') return false;
    }
  }
  return true;
}

std::string FieldText(const char* field, std::size_t width) {
  std::size_t end = width;
  while (end > 0 && field[end - 1] == ' ') --end;
  return OemToAnsi(std::string_view(field, strnlen(field, end)));
}

std::optional<std::string> LayoutProblem(const DbfHeader& header, const std::vector<DbfField>& fields) {
  if (header.headerLength < kDbfHeaderSize + 1) return "the header length is below 33 bytes";
  if (header.headerLength != kDbfHeaderSize * (fields.size() + 1) + 1)
    return "the header length does not match its field descriptors";
  if (header.recordLength == 0 || header.recordLength > kDbfMaxRecordLength)
    return "the record length is not between 1 and 4096 bytes";
  std::size_t widths = 0;
  for (const DbfField& field : fields) widths += field.width;
  // A longer record is accepted: bytes after the last field belong to no field.
  if (header.recordLength < widths + 1) return "the record length is shorter than its fields";
  return std::nullopt;
}

}  // namespace kelvaro
