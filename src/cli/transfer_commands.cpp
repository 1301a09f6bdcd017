#include "cli/transfer_commands.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <optional>

#include "app/tables.h"
#include "app/transfer_commands.h"
#include "app/transfer_file.h"
#include "cli/cli_context.h"
#include "cli/record_lookup.h"
#include "cli/terminal_text.h"

namespace kelvaro {
namespace {

// Prints the outcome's message with its lines broken where the message box
// breaks them, or refuses with it.
void Report(CliContext& context, const TransferOutcome& outcome) {
  std::string text = outcome.message;
  std::replace(text.begin(), text.end(), '\r', '\n');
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
      for (const std::string& typed : *days) numbers.push_back(ExistingCompDay(tables.CompDays(), typed));
      Report(context, ExportCommand(numbers, std::filesystem::current_path(), tables.Players(), tables.CompDays(),
                                    tables.Games()));
    });
  });

  CLI::App* importing = app.add_subcommand(
      "import", "Adds the competition days and games of a transfer file with new numbers, and its players that are "
                "not here yet");
  auto file = std::make_shared<std::string>();
  importing->add_option("FILE", *file, "The transfer file (*.kvf)")->required();
  importing->callback([&context, file] {
    context.RunOnTables([&](Tables& tables) {
      const std::filesystem::path path = *file;
      const std::optional<TransferContents> contents = ReadTransferFile(path);
      if (!contents) throw CliError(kImportErrorText);
      // The file's name is the terminal's text, the message the core's.
      const std::string shownName = FromTerminal(path.stem().string()) + ".kvf";
      Report(context, ImportContents(*contents, shownName, tables.Players(), tables.CompDays(), tables.Games()));
    });
  });
}

}  // namespace kelvaro
