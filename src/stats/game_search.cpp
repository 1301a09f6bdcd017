/*
 * Finds the games that fit the fields of a search and formats a result line for a game. One
 * leading criterion chooses the walk over the table, and the match then tests the lead again
 * together with the remaining fields. Unlike a walk with a limit, the search collects every match.
 * A search without a lead returns empty before any table is touched.
 */
#include "stats/game_search.h"

#include "records/conventions.h"
#include "records/rounds.h"
#include "stats/top20.h"

namespace kelvaro {

GameSearch::Lead GameSearch::LeadingCriterion() const {
  if (NumberCounts(gameNumber)) return Lead::GameNumber;
  if (NumberCounts(playerNumber)) return Lead::Player;
  // A whole day number is tested before the date pattern is looked at, so with both given the day
  // leads and the date only filters.
  if (!NumberCounts(compDayNumber)) return PatternCounts(datePattern) ? Lead::Date : Lead::Nothing;
  return Lead::CompDay;
}

GameWalk GameSearch::Walk() const {
  switch (LeadingCriterion()) {
    case Lead::GameNumber: return {GameWalk::Kind::GameNumber, {}, gameNumber};
    case Lead::Player: return {GameWalk::Kind::Field, "Player Nr", playerNumber};
    case Lead::Date: return {GameWalk::Kind::DayDate, {}, datePattern};
    case Lead::CompDay:
    case Lead::Nothing: break;
  }
  // Without a lead this still yields a walk by day number, with a text that is not a whole number.
  // Callers therefore check for Nothing first, as FindGames does.
  return {GameWalk::Kind::Field, "CDay Nr", compDayNumber};
}

bool GameSearch::Matches(const GameRecord& game, std::string_view date) const {
  const bool roundMatches = RoundMatches(game.Round(), round);
  switch (LeadingCriterion()) {
    case Lead::GameNumber: return game.GameNumber() == gameNumber;
    case Lead::Player:
      return game.PlayerNumber() == playerNumber && roundMatches && TextMatches(game.CompDayNumber(), compDayNumber) &&
             DateMatches(date, datePattern);
    // A day text reaching this case is empty or not 8 characters long, since a whole one would
    // have led.
    case Lead::Date:
      // The player text does not filter here.
      return DateMatches(date, datePattern) && roundMatches && TextMatches(game.CompDayNumber(), compDayNumber);
    case Lead::CompDay:
      return game.CompDayNumber() == compDayNumber && roundMatches && TextMatches(game.PlayerNumber(), playerNumber) &&
             DateMatches(date, datePattern);
    case Lead::Nothing: break;
  }
  return false;
}

std::vector<FoundGame> FindGames(GameTable& games, CompDayTable& days, const GameSearch& search,
                                 const WalkProgress& progress) {
  std::vector<FoundGame> found;
  if (search.LeadingCriterion() == GameSearch::Lead::Nothing) return found;
  // Only the walk by date reports progress here; searches led by a number finish without a call to
  // it.
  WalkGames(
      games, days, search.Walk(),
      [&](const GameRecord& game, const std::string& date) {
        if (search.Matches(game, date)) found.push_back({game, date});
        return true;
      },
      progress);
  return found;
}

std::string MatchingGameLine(const GameRecord& game, std::string_view date, std::string_view playerName) {
  std::string line = game.GameNumber() + "   " + game.CompDayNumber() + "   ";
  line.append(date);
  // The round goes through a number, so the texts "3" and "03" both show as 03 and the columns
  // stay aligned.
  line += "   " + TwoDigits(TextToInt(game.Round())) + "     " + ThreeDigitScore(game) + "       ";
  line.append(playerName);
  return line;
}

}  // namespace kelvaro
