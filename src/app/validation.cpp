/*
 * Walks the games table once, recomputing and writing back each active game it can read, and words
 * the count of corrections for the user.
 */
#include "app/validation.h"

#include "records/conventions.h"
#include "records/scoring.h"
#include "storage/dbf_format.h"

namespace kelvaro {

std::int32_t ValidateDatabase(GameTable& games, const WalkProgress& progress) {
  games.OpenForWrite();
  std::int32_t changed = 0;
  GameRecord game;
  char deleted = ' ';
  for (std::int32_t index = 0; index < games.RecordCount(); ++index) {
    ReportWalk(progress, index, games.RecordCount());
    if (!games.ReadGame(index, game, deleted) || deleted == kDbfDeletedFlag) continue;
    // Copied first, because ComputeScore overwrites the score in the record.
    const std::string stored = game.Score();
    ComputeScore(game);
    if (game.Score() != stored) changed += 1;
    // Written back even when the score was already right; only differences are counted.
    games.UpdateRecord(index, game.RecordOf());
  }
  games.Close();
  return changed;
}

std::string ValidatedMessage(std::int32_t corrected) {
  return "Database validated\n" + GroupedNumber(corrected) + " Score(s) corrected";
}

}  // namespace kelvaro
