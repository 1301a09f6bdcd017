#include "validation/validation.h"

#include "records/conventions.h"
#include "records/scoring.h"
#include "storage/dbf_format.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

// A stored score that is a number (digits after leading blanks) of the
// computed value: rewriting it changes its form, not the score.
bool SameScore(std::string_view stored, const std::string& computed) {
  return IsDigitText(stored) && TextToInt(stored) == TextToInt(computed);
}

// After a failed write of record `index`: the record as it was read (the
// game with its stored score), so that a write cut short leaves no half
// record behind. When this fails too the first error is the one told.
void PutBack(GameTable& games, std::int32_t index, GameRecord game, const std::string& storedScore) {
  game.SetScore(storedScore);
  try {
    games.UpdateRecord(index, game.RecordOf());
  } catch (const TableError&) {
  }
}

}  // namespace

ValidationResult ValidateDatabase(GameTable& games, const WalkProgress& progress) {
  ValidationResult result;
  try {
    TableOpening opening(games, TableOpening::For::Writing);
    GameRecord game;
    std::string stored;
    char deleted = ' ';
    for (std::int32_t index = 0; index < games.RecordCount(); ++index) {
      ReportWalk(progress, index, games.RecordCount());
      if (!games.ReadGame(index, game, deleted) || deleted == kDbfDeletedFlag) continue;
      // Every active game counts as rewritten, also one that needs no write.
      games.MarkChanged();
      stored = game.Score();
      ComputeScore(game);
      const auto& record = game.RecordOf();
      if (games.HoldsRecord(index, record)) continue;
      try {
        games.UpdateRecord(index, record);
      } catch (const TableError& error) {
        result.error = error.what();
        PutBack(games, index, game, stored);
        break;
      }
      if (!SameScore(stored, game.Score())) result.corrected += 1;
    }
    opening.Close();
  } catch (const TableError& error) {
    // The table could not be opened for writing, or its header not written.
    if (result.error.empty()) result.error = error.what();
  }
  return result;
}

std::string ValidatedMessage(std::int32_t corrected) {
  return "Database validated\n" + GroupedNumber(corrected) + " Score(s) corrected";
}

std::string ValidationMessage(const ValidationResult& result) {
  if (result.Finished()) return ValidatedMessage(result.corrected);
  return "Validation stopped: " + result.error + "\n" + GroupedNumber(result.corrected) +
         " Score(s) corrected before it";
}

}  // namespace kelvaro
