#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/conventions.h"
#include "storage/dbf_format.h"

namespace kelvaro::testing {

// What other dBase readers demand of a table file, checked on its bytes,
// for the in-process fuzzer (which cannot run Python's dbfread) and for
// kelvaro_dbf_tool. It asks a little more than dbfread does, so that what
// passes here every reader reads:
//   - the header, the descriptors up to 0x0D and every record lie within
//     the file, and the record length is 1 + the sum of the field widths;
//   - every record flag is a blank or '*' (dbfread stops at a 0x1A flag);
//   - a date field (D) holds only blanks and zeros (an empty date) or
//     YYYYMMDD of a calendar date (dbfread: "invalid date" otherwise);
//   - a numeric field (N) holds digits, with blanks on either side, or
//     only blanks (dbfread also takes signs and decimals, which the tables
//     never hold);
//   - a character field (C) holds no control byte (0x00-0x1F, 0x7F): 0x1A
//     ends the file for some readers.
// The first value that fails, named by record and field; empty when
// every value passes.
inline std::string FirstUnreadableValue(std::span<const char> file) {
  if (file.size() < kDbfHeaderSize) return "the file is shorter than a header";
  const DbfHeader header = DbfHeader::FromBytes(file.first<kDbfHeaderSize>());
  std::vector<DbfField> fields;
  std::size_t at = kDbfHeaderSize;
  while (at < file.size() && file[at] != kDbfHeaderTerminator) {
    if (file.size() - at < kDbfDescriptorSize) return "a field descriptor is cut short";
    fields.push_back(DbfField::FromBytes(file.subspan(at).first<kDbfDescriptorSize>()));
    at += kDbfDescriptorSize;
  }
  if (at >= file.size() || at + 1 != header.headerLength) return "the descriptors do not end at the header length";
  std::size_t width = 1;
  for (const DbfField& field : fields) width += field.width;
  if (width != header.recordLength) return "the record length is not that of the fields";
  if ((file.size() - header.headerLength) / header.recordLength < header.recordCount)
    return "the file holds fewer records than its header counts";

  const auto all = [](std::string_view value, auto predicate) { return std::all_of(value.begin(), value.end(), predicate); };
  for (std::uint32_t record = 0; record < header.recordCount; ++record) {
    const char* image = file.data() + header.headerLength + std::size_t{record} * header.recordLength;
    const auto where = [&](const std::string& what) { return "record " + std::to_string(record) + ": " + what; };
    if (image[0] != kDbfActiveFlag && image[0] != kDbfDeletedFlag) return where("its flag is neither blank nor '*'");
    std::size_t offset = 1;
    for (const DbfField& field : fields) {
      const std::string_view value(image + offset, field.width);
      offset += field.width;
      const std::string named = where(field.name + " \"" + std::string(value) + "\"");
      if (field.type == 'D') {
        if (!all(value, [](char c) { return c == ' ' || c == '0'; }) && !IsStoredDate(value))
          return named + " is no date";
      } else if (field.type == 'N') {
        const std::size_t first = value.find_first_not_of(' ');
        const std::size_t last = value.find_last_not_of(' ');
        if (first != std::string_view::npos &&
            !all(value.substr(first, last - first + 1), [](char c) { return c >= '0' && c <= '9'; }))
          return named + " is no number";
      } else if (!all(value, [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != '\x7F'; })) {
        return named + " holds a control byte";
      }
    }
  }
  return {};
}

}  // namespace kelvaro::testing
