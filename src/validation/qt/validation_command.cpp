/*
 * Runs the backup and then the validation, and shows exactly one message at the end. A failed
 * backup arrives as an exception, a failed validation inside the result, so the two are told apart
 * there.
 */
#include "validation/qt/validation_command.h"

#include <optional>

#include "backups/backups.h"
#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "base/qt/services.h"
#include "base/qt/work_progress.h"
#include "validation/validation.h"

namespace kelvaro {

void ValidateDatabaseCommand(CommandContext& context) {
  ValidationResult result;
  std::optional<QString> failure;
  {
    // The block ends the wait cursor before any message is shown.
    const WaitCursor wait(context.services);
    try {
      // Made first, so that what the menu covered is painted again before
      // the backup too.
      WorkProgress progress(QStringLiteral("Recomputing the score of every game"), context.parent);
      // MakeBackup must come first: its BackupError skips ValidateDatabase, so no score changes
      // without a backup. An empty data folder means no backup is made.
      if (!context.dataFolder.empty()) MakeBackup(context.dataFolder, "validate");
      result = ValidateDatabase(context.games, progress.Reporter());
    } catch (const BackupError& error) {
      failure = "The database was not validated. " + QString::fromLocal8Bit(error.what());
    }
  }
  if (failure) {
    context.services.Message(context.parent, *failure, QStringLiteral("Error"), Services::Icon::Exclamation);
    return;
  }
  context.services.Message(context.parent, FromAnsi(ValidationMessage(result)),
                           result.Finished() ? QStringLiteral("Info") : QStringLiteral("Error"),
                           result.Finished() ? Services::Icon::Information : Services::Icon::Stop);
}

}  // namespace kelvaro
