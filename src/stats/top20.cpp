#include "stats/top20.h"

#include <optional>

#include "records/conventions.h"
#include "stats/day_dates.h"
#include "storage/dbf_format.h"
#include "storage/table_opening.h"

namespace kelvaro {

GameItemList SelectTop20(GameTable& games, const PlayerTable& players, CompDayTable& days,
                         const WalkProgress& progress) {
  GameItemList list(GameItemOrder::ByScore, kTop20Count + 1);
  const TableOpening gamesOpened(games);
  const TableOpening daysOpened(days);
  DayDates dates(days);
  // Only the score of each record is read at first: a game scoring below
  // the 20th of a full list would be inserted after all of them and dropped
  // at once, so it is neither decoded nor are its names looked up.
  auto cannotEnter = [&list](std::int16_t score) {
    return list.Count() == kTop20Count && score < list.Last().game.ScoreValue();
  };
  const std::optional<std::size_t> scoreField = games.Layout().FindField("Score");
  std::string score;
  GameRecord game;
  char deleted = ' ';
  for (std::int32_t index = 0; index < games.RecordCount(); ++index) {
    ReportWalk(progress, index, games.RecordCount());
    if (scoreField && (!games.ReadFieldAt(index, *scoreField, score) || cannotEnter(TextToInt(score)))) continue;
    if (!games.ReadGame(index, game, deleted) || deleted == kDbfDeletedFlag || cannotEnter(game.ScoreValue())) continue;
    std::string dayText = dates.DateOf(game.CompDayNumber());
    list.Insert({game, std::move(dayText), players.PlayerDisplayName(game.PlayerNumber())});
    if (list.Count() > kTop20Count) list.RemoveAt(kTop20Count);
  }
  return list;
}

std::string ThreeDigitScore(const GameRecord& game) {
  std::string score = TwoDigits(game.ScoreValue());
  if (score.size() == 2) score = "0" + score;
  return score;
}

std::string GameLine(const GameListItem& item) {
  return "   " + item.dayText + "    " + TwoDigits(TextToInt(item.game.Round())) + "      " +
         ThreeDigitScore(item.game) + "     " + item.playerText;
}

std::string Top20Line(std::size_t i, const GameListItem& item) {
  return TwoDigits(static_cast<int>(i + 1)) + "." + GameLine(item);
}

std::string BrowserLine(std::size_t i, const GameListItem& item) {
  return TwoDigits(static_cast<int>(i + 1)) + ". " + GameLine(item);
}

std::string Top20Title() { return "**** Top 20 from " + TodayText() + " ****"; }

}  // namespace kelvaro
