/*
 * Collects one day's games in display order, sums them up per player and works out where their
 * score sheets are drawn. LoadDayGames reads the table and passes the list to DayGamesOf, which
 * also serves callers that already have the games.
 */
#include "stats/day_games.h"

#include <algorithm>

#include "records/rounds.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

constexpr int kScrollUnit = 90;

}  // namespace

DayGames LoadDayGames(GameTable& games, std::string_view dayNumber) {
  DayGames day;
  {
    const TableOpening opened(games);
    GameRecord game;
    char deleted = ' ';
    for (std::int32_t index = 0; games.FindNext("CDay Nr", dayNumber, index); ++index) {
      if (games.ReadGame(index, game, deleted)) day.games.Insert(game);
    }
  }
  return DayGamesOf(std::move(day.games));
}

DayGames DayGamesOf(GameRecordList games) {
  DayGames day;
  day.games = std::move(games);
  if (!day.games.Empty()) {
    day.highestRound = 0;
    for (const GameRecord& game : day.games) day.highestRound = std::max(day.highestRound, RoundNumber(game.Round()));
  }
  day.summaries = SummariseDay(day.games);
  return day;
}

DaySummaryList SummariseDay(const GameRecordList& games) {
  std::vector<DayPlayerSummary> created;
  for (const GameRecord& game : games) {
    DayPlayerSummary* summary = FindSummary(created, game.PlayerNumber());
    if (summary == nullptr) {
      created.push_back(DayPlayerSummary{.playerNumber = game.PlayerNumber()});
      // Used only until the next game, since a later push_back may move the summaries.
      summary = &created.back();
    }
    AddGameToDaySummary(*summary, game);
  }
  DaySummaryList list;
  // Inserted only now, because the list sorts by average and that is final only after the last
  // game.
  for (DayPlayerSummary& summary : created) list.Insert(std::move(summary));
  return list;
}

SheetLayout PlaceSheets(const GameRecordList& games, int startY) {
  SheetLayout layout;
  int y = startY;
  // Starting at 0 gives the first sheet position 1 without a gap. From y = 0, two sheets in one
  // round and one in the next lie at 0, 40 and 84, and endY is 124.
  int position = 0, ordinal = 1;
  std::string round = games.Empty() ? std::string() : games[0].Round();
  for (const GameRecord& game : games) {
    if (CompareRounds(game.Round(), round) != 0) {
      position = 1;
      ordinal += 1;
      y += kRoundGap;
      round = game.Round();
    } else {
      position += 1;
    }
    layout.sheets.push_back({y, position, ordinal});
    if (position == 1) y += kRoundHeaderHeight;
    y += kSheetStep;
  }
  layout.endY = y;
  return layout;
}

bool SheetIsVisible(int y, int scrollPosition, int paintTop, int paintBottom) {
  // At scroll position 2, painting from 0 to 400 draws sheets whose y lies between 90 and 670.
  return y > (scrollPosition - 1) * kScrollUnit + paintTop && y < (scrollPosition + 1) * kScrollUnit + paintBottom;
}

}  // namespace kelvaro
