/*
 * Runs ValidateDatabase over the context's games with a progress display and reports the outcome
 * in one message box.
 */
#include "app/validation_command.h"

#include "app/ansi_text.h"
#include "app/command_context.h"
#include "app/services.h"
#include "app/validation.h"
#include "app/work_progress.h"

namespace kelvaro {

void ValidateDatabaseCommand(CommandContext& context) {
  ValidationResult result;
  {
    // The inner block ends the wait cursor and the progress before the message is shown; the
    // result is declared outside it to survive.
    const WaitCursor wait(context.services);
    WorkProgress progress(QStringLiteral("Recomputing the score of every game"), context.parent);
    result = ValidateDatabase(context.games, progress.Reporter());
  }
  context.services.Message(context.parent, FromAnsi(ValidationMessage(result)),
                           result.Finished() ? QStringLiteral("Info") : QStringLiteral("Error"),
                           result.Finished() ? Services::Icon::Information : Services::Icon::Stop);
}

}  // namespace kelvaro
