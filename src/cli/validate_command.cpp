/*
 * Registers the subcommand and, when it is chosen, runs its steps in a fixed order: backup,
 * recomputation, message. The backup comes first because the recomputation writes to the tables;
 * if it fails, the CliError leaves before any game is touched.
 */
#include "cli/validate_command.h"

#include <CLI/CLI.hpp>

#include "backups/backups.h"
#include "cli/cli_context.h"
#include "records/game_table.h"
#include "records/tables.h"
#include "validation/validation.h"

namespace kelvaro {

void AddValidateCommand(CLI::App& app, CliContext& context) {
  CLI::App* validate = app.add_subcommand(
      "validate", "Recomputes the score of every active game from its frames and stores it; the tables are backed up "
                  "first");
  validate->callback([&context] {
    context.RunOnTables([&](Tables& tables) {
      try {
        MakeBackup(tables.Folder(), "validate");
      } catch (const BackupError& error) {
        throw CliError(std::string("The database was not validated. ") + error.what());
      }
      const ValidationResult result = ValidateDatabase(tables.Games());
      // An unfinished run uses the same message text, but as an error rather than as printed
      // output.
      if (!result.Finished()) throw CliError(ValidationMessage(result));
      context.Print(ValidationMessage(result));
    });
  });
}

}  // namespace kelvaro
