#include "app/validation_command.h"

#include <optional>

#include "app/ansi_text.h"
#include "app/backups.h"
#include "app/command_context.h"
#include "app/services.h"
#include "app/validation.h"

namespace kelvaro {

void ValidateDatabaseCommand(CommandContext& context) {
  std::int32_t corrected = 0;
  std::optional<QString> failure;
  {
    const WaitCursor wait(context.services);
    try {
      MakeBackup(context.dataFolder, "validate");
      corrected = ValidateDatabase(context.games);
    } catch (const BackupError& error) {
      failure = "The database was not validated. " + QString::fromLocal8Bit(error.what());
    }
  }
  if (failure) {
    context.services.Message(context.parent, *failure, QStringLiteral("Error"), Services::Icon::Exclamation);
    return;
  }
  context.services.Message(context.parent,
                           FromAnsi(ValidatedMessage(corrected)),
                           QStringLiteral("Info"), Services::Icon::Information);
}

}  // namespace kelvaro
