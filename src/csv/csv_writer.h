#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// Writes a CSV file as spreadsheets open it without questions: RFC 4180
// (fields separated by commas, a field with a comma, a double quote or a
// line break in double quotes with its quotes doubled, every record ended
// by CR LF), in UTF-8 with a byte-order mark. Fields are given in the
// core's character set (Windows-1252).
class CsvWriter {
 public:
  // Writes the byte-order mark.
  explicit CsvWriter(std::ostream& out);

  void Row(const std::vector<std::string>& fields);

 private:
  std::ostream& out_;
  std::string line_;
};

// A text typed by a user (a name, an alley) as a field: a text that a
// spreadsheet would take for a formula (it begins with =, +, -, @, a tab
// or a carriage return) gets a leading apostrophe, so that opening the
// file never runs what a name holds.
std::string TextField(std::string_view ansi);

}  // namespace kelvaro
