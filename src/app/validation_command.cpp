#include "app/validation_command.h"

#include "app/ansi_text.h"
#include "app/command_context.h"
#include "app/services.h"
#include "app/validation.h"
#include "app/work_progress.h"

namespace kelvaro {

void ValidateDatabaseCommand(CommandContext& context) {
  std::int32_t corrected = 0;
  {
    const WaitCursor wait(context.services);
    WorkProgress progress(QStringLiteral("Recomputing the score of every game"), context.parent);
    corrected = ValidateDatabase(context.games, progress.Reporter());
  }
  context.services.Message(context.parent,
                           FromAnsi(ValidatedMessage(corrected)),
                           QStringLiteral("Info"), Services::Icon::Information);
}

}  // namespace kelvaro
