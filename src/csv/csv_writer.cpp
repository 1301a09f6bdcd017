/*
 * Builds each record in a line buffer and sends it to the stream in one piece. A field is first
 * converted to UTF-8, then tested for quoting and appended.
 */
#include "csv/csv_writer.h"

#include <ostream>

#include "storage/windows_1252.h"

namespace kelvaro {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRecordEnd = "\r\n";

bool NeedsQuotes(std::string_view field) { return field.find_first_of(",\"\r\n") != std::string_view::npos; }

void AppendField(std::string& line, std::string_view field) {
  const std::string utf8 = AnsiToUtf8(field);
  if (!NeedsQuotes(utf8)) {
    line += utf8;
    return;
  }
  // The field a"b becomes "a""b": one quote on each side and the inner one doubled.
  line += '"';
  for (char c : utf8) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

}  // namespace

CsvWriter::CsvWriter(std::ostream& out) : out_(out) { out_ << kByteOrderMark; }

void CsvWriter::Row(const std::vector<std::string>& fields) {
  line_.clear();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line_ += ',';
    AppendField(line_, fields[i]);
  }
  line_ += kRecordEnd;
  out_ << line_;
}

std::string TextField(std::string_view ansi) {
  // The empty test must come first, as front() needs a character. A name "-5" becomes "'-5";
  // numbers made by the lists do not pass through here.
  if (!ansi.empty() && std::string_view("=+-@\t\r").find(ansi.front()) != std::string_view::npos)
    return "'" + std::string(ansi);
  return std::string(ansi);
}

}  // namespace kelvaro
