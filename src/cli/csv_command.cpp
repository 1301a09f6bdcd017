/*
 * Registers one subcommand for each entry of the CSV list catalogue and writes the list that was
 * chosen. Registration only binds options to a request. The work starts when the parser calls
 * back: the typed number is checked against the tables, then the list goes to standard output or
 * into a file.
 */
#include "cli/csv_command.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/cli_context.h"
#include "cli/record_lookup.h"
#include "csv/csv_lists.h"
#include "records/tables.h"
#include "storage/replacing_file.h"

namespace kelvaro {
namespace {

struct CsvRequest {
  std::string number;
  std::string output;
};

// The number as the list takes it, checked against the tables: a day for
// the day lists, a player (or none) for the statistics.
std::string CheckedNumber(const CsvListInfo& info, Tables& tables, const std::string& typed) {
  // A day list has a number here because its option is required. For the statistics an empty
  // number is passed on as it is, meaning no single player was asked for.
  if (info.needsDay) return ExistingCompDay(tables.CompDays(), typed);
  if (info.list == CsvList::Stats && !typed.empty()) return ExistingPlayer(tables.Players(), typed);
  return {};
}

void WriteList(CliContext& context, const CsvListInfo& info, const CsvRequest& request) {
  context.RunOnTables([&](Tables& tables) {
    // Checked before the output file is opened, so a refused number never touches that file.
    const std::string number = CheckedNumber(info, tables, request.number);
    const LeagueTables league{tables.Players(), tables.CompDays(), tables.Games()};
    if (request.output.empty()) {
      WriteCsvList(info.list, league, number, context.Out());
      return;
    }
    ReplacingFile file(request.output);
    WriteCsvList(info.list, league, number, file.Stream());
    // Reached only when the list was written without an exception.
    file.Commit();
  });
}

}  // namespace

void AddCsvCommand(CLI::App& app, CliContext& context) {
  CLI::App* csv = app.add_subcommand(
      "csv", "A list as a CSV file for spreadsheets (RFC 4180, UTF-8 with a byte-order mark, dates YYYY-MM-DD)");
  csv->require_subcommand(1);
  for (const CsvListInfo& info : CsvLists()) {
    CLI::App* kind = csv->add_subcommand(info.name, info.help);
    // Each kind has its own request, shared with the callback because that runs after this
    // function has returned. `info` is captured by reference, so the entries of CsvLists() must
    // outlive the parsing.
    auto request = std::make_shared<CsvRequest>();
    kind->add_option("--output", request->output, "Write the file FILE (whole or not at all) instead of standard output")
        ->type_name("FILE");
    if (info.needsDay) kind->add_option("DAYNR", request->number, "The competition day's number")->required();
    if (info.list == CsvList::Stats) kind->add_option("PLAYERNR", request->number, "Only this player");
    kind->callback([&context, &info, request] { WriteList(context, info, *request); });
  }
}

}  // namespace kelvaro
