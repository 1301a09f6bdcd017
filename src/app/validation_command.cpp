#include "app/validation_command.h"

#include "app/ansi_text.h"
#include "app/command_context.h"
#include "app/services.h"
#include "app/validation.h"
#include "records/conventions.h"
#include "records/game_table.h"

namespace kelvaro {

void ValidateDatabaseCommand(CommandContext& context) {
  std::int32_t corrected = 0;
  {
    const WaitCursor wait(context.services);
    // Held open around the rescoring, so that a table that cannot be
    // written is reported instead of a validation that never ran.
    if (!context.games.OpenForWrite()) {
      context.services.Message(context.parent,
                               FromAnsi(std::string(kGamesFileName) + " cannot be written: no score was checked."),
                               QStringLiteral("Error"), Services::Icon::Exclamation);
      return;
    }
    corrected = ValidateDatabase(context.games);
    context.games.Close();
  }
  context.services.Message(context.parent,
                           FromAnsi("Database validated\n" + GroupedNumber(corrected) + " Score(s) corrected"),
                           QStringLiteral("Info"), Services::Icon::Information);
}

}  // namespace kelvaro
