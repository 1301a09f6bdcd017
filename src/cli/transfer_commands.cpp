/*
 * Registers the export and the import of transfer files. Export checks its day numbers and then
 * writes the file. Import reads the file completely, then adds its contents, with a callback
 * deciding about days that are here already. Both pass their outcome to Report, which prints the
 * message or throws it, so a failed transfer ends with the failure code.
 */
#include "cli/transfer_commands.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <optional>

#include "cli/cli_context.h"
#include "cli/record_lookup.h"
#include "cli/terminal_text.h"
#include "records/tables.h"
#include "transfer/transfer_commands.h"
#include "transfer/transfer_file.h"

namespace kelvaro {
namespace {

// Prints the outcome's message with its lines broken where the message box
// breaks them, or refuses with it.
void Report(CliContext& context, const TransferOutcome& outcome) {
  std::string text = outcome.message;
  // On a terminal a lone carriage return only jumps back to the start of the line, and the next
  // part would overwrite the one before.
  std::replace(text.begin(), text.end(), '\r', '\n');
  // The error text has to be UTF-8 already, so it is converted here, whereas Print converts by
  // itself.
  if (!outcome.Succeeded()) throw CliError(ForTerminal(text));
  context.Print(text);
}

}  // namespace

void AddTransferCommands(CLI::App& app, CliContext& context) {
  CLI::App* exporting = app.add_subcommand(
      "export", "Writes competition days, all their games and their players into <lowest DAYNR>.kvf in the working "
                "directory");
  auto days = std::make_shared<std::vector<std::string>>();
  exporting->add_option("DAYNR", *days, "Numbers of the competition days")->required();
  exporting->callback([&context, days] {
    context.RunOnTables([&](Tables& tables) {
      std::vector<std::string> numbers;
      // All numbers are checked before ExportCommand runs, so one unknown day stops the export
      // before it starts.
      for (const std::string& typed : *days) numbers.push_back(ExistingCompDay(tables.CompDays(), typed));
      Report(context, ExportCommand(numbers, std::filesystem::current_path(), tables.Players(), tables.CompDays(),
                                    tables.Games()));
    });
  });

  CLI::App* importing = app.add_subcommand(
      "import", "Adds the competition days and games of a transfer file with new numbers, and its players that are "
                "not here yet; the tables are backed up first. A file with days that are here already is refused");
  auto file = std::make_shared<std::string>();
  auto again = std::make_shared<bool>(false);
  importing->add_option("FILE", *file, "The transfer file (*.kvf)")->required();
  importing->add_flag("--again", *again, "Imports the days that are here already once more");
  importing->callback([&context, file, again] {
    context.RunOnTables([&](Tables& tables) {
      const std::filesystem::path path = *file;
      const std::optional<TransferContents> contents = ReadTransferFile(path);
      // No import step has run yet, so a file that gives no contents ends the command here.
      if (!contents) throw CliError(kImportErrorText);
      // The file's name is the terminal's text, the message the core's.
      const std::string shownName = FromTerminal(path.stem().string()) + ".kvf";
      // Stays false unless the callback below sets it, which tells a refusal for want of --again
      // from every other outcome.
      bool refused = false;
      const ImportOptions options{[&](const DuplicateDays&) {
                                    // Without --again this gives true and ImportNothing, with it
                                    // false and ImportAgain.
                                    refused = !*again;
                                    return refused ? DuplicateChoice::ImportNothing : DuplicateChoice::ImportAgain;
                                  },
                                  tables.Folder()};
      const TransferOutcome outcome =
          ImportContents(*contents, shownName, tables.Players(), tables.CompDays(), tables.Games(), options);
      // Has to come before Report, which knows nothing of --again and would pass the message on
      // without the hint.
      if (refused) throw CliError(ForTerminal(outcome.message) + " Give --again to import them again.");
      Report(context, outcome);
    });
  });
}

}  // namespace kelvaro
