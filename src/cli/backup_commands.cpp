/*
 * Adds subcommands to the command-line parser that make, list and restore backups. Adding them
 * does no work on the folder: the parser calls the callback of the subcommand it was given, and
 * the callback passes its work to RunOnFolder, which takes the data folder first and reports
 * failures. The callbacks hold the context by reference, so it must still exist when the command
 * line is parsed.
 */
#include "cli/backup_commands.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "backups/backups.h"
#include "cli/cli_context.h"
#include "cli/terminal_text.h"

namespace kelvaro {
namespace {

// "20240312-141503  12.03.2024 14:15:03  import 95030002.kvf: 12 players, ..."
std::string BackupLine(const BackupInfo& backup) {
  return backup.name + "  " + backup.When() + "  " + ForTerminal(BackupSummary(backup));
}

// Runs `work`, turning a BackupError into the tool's refusal.
template <typename Work>
void Refusing(Work work) {
  try {
    work();
  } catch (const BackupError& error) {
    // Converted here because RunOnFolder prints an exception's message as it stands.
    throw CliError(ForTerminal(error.what()));
  }
}

}  // namespace

void AddBackupCommands(CLI::App& app, CliContext& context) {
  CLI::App* backup = app.add_subcommand(
      "backup", "Copies the three tables into backup/YYYYMMDD-HHMMSS in the data folder (the last 10 copies are kept)");
  backup->callback([&context] {
    context.RunOnFolder([&](const std::filesystem::path& folder) {
      Refusing([&] {
        const BackupInfo made = MakeBackup(folder, "backup");
        context.Out() << "Backed up into " << (folder / kBackupFolderName / made.name).string() << ": "
                      << ForTerminal(BackupSummary(made)) << '\n';
      });
    });
  });

  CLI::App* backups = app.add_subcommand("backups", "Lists the backups of the data folder, newest first");
  backups->callback([&context] {
    context.RunOnFolder([&](const std::filesystem::path& folder) {
      const std::vector<BackupInfo> found = ListBackups(folder);
      if (found.empty()) context.Out() << "No backups.\n";
      for (const BackupInfo& one : found) context.Out() << BackupLine(one) << '\n';
    });
  });

  CLI::App* restore = app.add_subcommand(
      "restore", "Puts the tables of a backup back, after saving the tables as they are as one more backup");
  // The parser writes the name after this function has returned, so a local string would be gone
  // by then. The option holds only a reference; the callback's copy of the shared_ptr keeps the
  // string alive.
  auto name = std::make_shared<std::string>();
  restore->add_option("NAME", *name, "The backup, as `backups` lists it (YYYYMMDD-HHMMSS)")->required();
  restore->callback([&context, name] {
    // The tables need not open: a damaged table is what a restore is for.
    context.RunOnFolder([&](const std::filesystem::path& folder) {
      Refusing([&] {
        const BackupInfo saved = RestoreBackup(folder, *name);
        context.Out() << "Restored " << *name << "; the tables as they were are in backup " << saved.name << ".\n";
      });
    });
  });
}

}  // namespace kelvaro
