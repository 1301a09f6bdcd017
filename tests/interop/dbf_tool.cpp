// The bridge between the interop tests and DbfTable: writes a table of one
// of the program's schemas from lines of text, or writes a table out as
// such lines, so that a script can compare it with what other dBase readers
// and writers make of the same file.
//
//   kelvaro_dbf_tool write <schema> <file>   creates <file> and appends the
//       records read from standard input, deleting those flagged '*'
//   kelvaro_dbf_tool dump <schema> <file>    opens <file> as the program
//       opens that table and writes its fields, an empty line, its records
//   kelvaro_dbf_tool check <file>    the first value of <file> that other
//       readers would refuse (FirstUnreadableValue), exit status 1; nothing
//       and exit status 0 when every value passes
//
// <schema> is player, compday or games. A field is written as
// "NAME<tab>TYPE<tab>WIDTH"; a record as its deletion flag ('*' or a blank)
// and its field texts, separated by tabs. Texts are in Windows-1252.

#include <cstring>
#include <fstream>
#include <iterator>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "readable_table.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "storage/dbf_table.h"
#include "storage/file_path.h"

namespace kelvaro {
namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> parts;
  std::istringstream in(line);
  for (std::string part; std::getline(in, part, '\t');) parts.push_back(part);
  if (!line.empty() && line.back() == '\t') parts.emplace_back();
  return parts;
}

// A record in the slot layout from the field texts of one input line.
std::vector<char> SlotRecord(const DbfTable& table, const std::vector<std::string>& texts) {
  const RecordLayout& layout = table.Layout();
  if (texts.size() != layout.FieldCount())
    throw std::runtime_error("a record needs " + std::to_string(layout.FieldCount()) + " fields, got " +
                             std::to_string(texts.size()));
  std::vector<char> record(table.SlotLength(), '\0');
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (texts[k].size() > layout.Width(k)) throw std::runtime_error("text too long for its field: " + texts[k]);
    std::memcpy(record.data() + layout.SlotOffset(k), texts[k].data(), texts[k].size());
  }
  return record;
}

void Write(const std::vector<DbfField>& schema, const std::string& file) {
  DbfTable table(file, schema);
  if (!table.Problem().empty()) throw std::runtime_error(file + " " + table.Problem());
  table.OpenForWrite();
  for (std::string line; std::getline(std::cin, line);) {
    const std::vector<std::string> parts = SplitTabs(line);
    if (parts.empty() || parts[0].size() != 1) throw std::runtime_error("a record line starts with its flag: " + line);
    table.AppendRecord(SlotRecord(table, {parts.begin() + 1, parts.end()}));
    if (parts[0] == "*") table.DeleteRecord(table.RecordCount() - 1);
  }
  table.Close();
}

void Dump(const std::vector<DbfField>& schema, const std::string& file) {
  if (!FileExists(file)) throw std::runtime_error(file + " cannot be opened");
  DbfTable table(DbfTable::OpenOrCreate{}, file, schema);
  if (!table.Problem().empty() || !table.Open()) throw std::runtime_error(file + " " + table.Problem());
  for (const DbfField& field : table.Fields())
    std::cout << field.name << '\t' << field.type << '\t' << int{field.width} << '\n';
  std::cout << '\n';
  std::vector<char> record(table.SlotLength());
  const RecordLayout& layout = table.Layout();
  for (std::int32_t index = 0; index < table.RecordCount(); ++index) {
    char flag = '?';
    if (!table.ReadRecord(index, record, flag)) throw std::runtime_error("record " + std::to_string(index) + " cannot be read");
    std::cout << flag;
    for (std::size_t k = 0; k < layout.FieldCount(); ++k) std::cout << '\t' << record.data() + layout.SlotOffset(k);
    std::cout << '\n';
  }
  table.Close();
}

bool Check(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file + " cannot be opened");
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string problem = testing::FirstUnreadableValue(bytes);
  if (!problem.empty()) std::cout << problem << '\n';
  return problem.empty();
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  using namespace kelvaro;
  const std::map<std::string, std::vector<DbfField>> schemas = {
      {"player", PlayerTable::Schema()}, {"compday", CompDayTable::Schema()}, {"games", GameTable::Schema()}};
  const std::string command = argc > 1 ? argv[1] : "";
  const auto schema = argc == 4 ? schemas.find(argv[2]) : schemas.end();
  if ((command != "check" || argc != 3) && ((command != "write" && command != "dump") || schema == schemas.end())) {
    std::cerr << "usage: kelvaro_dbf_tool write|dump player|compday|games <file>\n"
                 "       kelvaro_dbf_tool check <file>\n";
    return 2;
  }
  try {
    if (command == "check") return Check(argv[2]) ? 0 : 1;
    if (command == "write")
      Write(schema->second, argv[3]);
    else
      Dump(schema->second, argv[3]);
  } catch (const std::exception& error) {
    std::cerr << "kelvaro_dbf_tool: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
