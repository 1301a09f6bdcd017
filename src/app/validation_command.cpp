#include "app/validation_command.h"

#include "app/ansi_text.h"
#include "app/command_context.h"
#include "app/services.h"
#include "app/validation.h"

namespace kelvaro {

void ValidateDatabaseCommand(CommandContext& context) {
  ValidationResult result;
  {
    const WaitCursor wait(context.services);
    result = ValidateDatabase(context.games);
  }
  context.services.Message(context.parent, FromAnsi(ValidationMessage(result)),
                           result.Finished() ? QStringLiteral("Info") : QStringLiteral("Error"),
                           result.Finished() ? Services::Icon::Information : Services::Icon::Stop);
}

}  // namespace kelvaro
