#include "app/validation_command.h"

#include "app/ansi_text.h"
#include "app/command_context.h"
#include "app/services.h"
#include "app/validation.h"

namespace kelvaro {

void ValidateDatabaseCommand(CommandContext& context) {
  std::int32_t corrected = 0;
  {
    const WaitCursor wait(context.services);
    corrected = ValidateDatabase(context.games);
  }
  context.services.Message(context.parent,
                           FromAnsi(ValidatedMessage(corrected)),
                           QStringLiteral("Info"), Services::Icon::Information);
}

}  // namespace kelvaro
