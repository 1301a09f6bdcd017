/*
 * Lists games for a search whose fields may be filled in only partly. The first criterion that
 * counts decides both which walk reads the table and which tests a game must pass, so the walk and
 * the match have to agree on it. Matches are put in order as they arrive, until the list is full.
 */
#include "stats/game_list_search.h"

#include "records/conventions.h"
#include "records/rounds.h"

namespace kelvaro {

GameListSearch::Lead GameListSearch::LeadingCriterion() const {
  if (NumberCounts(gameNumber)) return Lead::GameNumber;
  if (NumberCounts(playerNumber)) return Lead::Player;
  return PatternCounts(datePattern) ? Lead::Date : Lead::Everything;
}

GameWalk GameListSearch::Walk() const {
  switch (LeadingCriterion()) {
    case Lead::GameNumber: return {GameWalk::Kind::GameNumber, {}, gameNumber};
    case Lead::Player: return {GameWalk::Kind::Field, "Player Nr", playerNumber};
    case Lead::Date: return {GameWalk::Kind::DayDate, {}, datePattern};
    case Lead::Everything: break;
  }
  return {};
}

bool GameListSearch::Matches(const GameRecord& game, std::string_view date) const {
  switch (LeadingCriterion()) {
    // A game number skips the round, date and score filters.
    case Lead::GameNumber: return game.GameNumber() == gameNumber;
    case Lead::Player:
      if (game.PlayerNumber() != playerNumber || !DateMatches(date, datePattern)) return false;
      break;
    case Lead::Date:
      if (!DateMatches(date, datePattern)) return false;
      break;
    case Lead::Everything: break;
  }
  // The score check works on copies, so the bounds stored in the search stay as typed.
  std::string low = minScore, high = maxScore;
  return RoundMatches(game.Round(), round) && ScoreInRange(low, high, game.Score());
}

GameList ListGames(GameTable& games, CompDayTable& days, const PlayerTable& players, const GameListSearch& search) {
  GameList list{GameItemList(search.order, kGameListLimit), false};
  WalkGames(games, days, search.Walk(), [&](const GameRecord& game, const std::string& date) {
    if (!search.Matches(game, date)) return true;
    // The limit is tested before inserting, so game 100 only sets the flag and ends the walk.
    // Exactly 99 matches leave the flag false.
    if (list.items.Count() == kGameListLimit) {
      list.more = true;
      return false;
    }
    list.items.Insert({game, date, players.PlayerDisplayName(game.PlayerNumber())});
    return true;
  });
  return list;
}

}  // namespace kelvaro
