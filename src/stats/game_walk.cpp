/*
 * Runs one of four kinds of walk over the game table and hands each picked game, with the date of
 * its day, to a visitor. Both tables are held open by local objects, so each early return also
 * ends the opening. One date lookup object serves the whole walk. A record that cannot be read is
 * passed over, and a visitor that returns false stops the walk.
 */
#include "stats/game_walk.h"

#include <optional>

#include "records/conventions.h"
#include "stats/day_dates.h"
#include "storage/dbf_format.h"
#include "storage/table_opening.h"

namespace kelvaro {

// Only the length is tested, so any 8 characters count, digits or not.
bool NumberCounts(std::string_view number) { return number.size() == kNumberLength; }

bool PatternCounts(std::string_view pattern) { return !pattern.empty() && pattern != "*.*.*"; }

void WalkGames(GameTable& games, CompDayTable& days, const GameWalk& walk, const GameVisitor& visit,
               const WalkProgress& progress) {
  const TableOpening gamesOpened(games);
  const TableOpening daysOpened(days);
  DayDates dates(days);
  GameRecord game;
  char deleted = ' ';
  switch (walk.kind) {
    case GameWalk::Kind::GameNumber: {
      std::int32_t index = 0;
      if (games.FindFirst("Game Nr", walk.value, index) && games.ReadGame(index, game, deleted)) {
        // The visitor's answer is not needed, as at most one game is visited.
        visit(game, dates.DateOf(game.CompDayNumber()));
      }
      return;
    }
    case GameWalk::Kind::Field:
      // FindNext moves index to the record it found; the ++index then steps past it, or the same
      // game would be found again.
      for (std::int32_t index = 0; games.FindNext(walk.field, walk.value, index); ++index) {
        if (games.ReadGame(index, game, deleted) && !visit(game, dates.DateOf(game.CompDayNumber()))) return;
      }
      return;
    case GameWalk::Kind::DayDate: {
      // The day number alone decides, so a game is read whole only when
      // its date matches. Deleted games have no fields to read.
      const std::optional<std::size_t> dayField = games.Layout().FindField("CDay Nr");
      std::string day;
      for (std::int32_t index = 0; index < games.RecordCount(); ++index) {
        ReportWalk(progress, index, games.RecordCount());
        // Without a day field every record is skipped, so nothing is visited, though progress
        // still runs through the table.
        if (!dayField || !games.ReadFieldAt(index, *dayField, day)) continue;
        const std::string& date = dates.DateOf(day);
        if (!DateMatches(date, walk.value)) continue;
        if (games.ReadGame(index, game, deleted) && !visit(game, date)) return;
      }
      return;
    }
    case GameWalk::Kind::All:
      for (std::int32_t index = 0; index < games.RecordCount(); ++index) {
        ReportWalk(progress, index, games.RecordCount());
        // This walk reads records by position without a search or a field read to leave out
        // deleted ones, so it tests the flag itself.
        if (!games.ReadGame(index, game, deleted) || deleted == kDbfDeletedFlag) continue;
        if (!visit(game, dates.DateOf(game.CompDayNumber()))) return;
      }
      return;
  }
}

}  // namespace kelvaro
