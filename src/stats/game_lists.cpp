#include "stats/game_lists.h"

#include "records/conventions.h"
#include "records/rounds.h"

namespace kelvaro {
namespace {

// Negative when the existing item comes first: a higher score.
int ByScore(const GameRecord& existing, const GameRecord& added) {
  return added.ScoreValue() - existing.ScoreValue();
}

// Rounds by number (" 1" is round 1, round 10 after round 2), then the
// texts that name no round.
int ByRound(const GameRecord& existing, const GameRecord& added) {
  const int order = CompareRounds(existing.Round(), added.Round());
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

int CompareItems(GameItemOrder order, const GameListItem& existing, const GameListItem& added) {
  if (order == GameItemOrder::ByScore) {
    const int byScore = ByScore(existing.game, added.game);
    return byScore != 0 ? byScore : CompareDates(existing.dayText, added.dayText);
  }
  const int byDate = CompareDates(added.dayText, existing.dayText);
  return byDate != 0 ? byDate : ByRound(existing.game, added.game);
}

int CompareItems(GameRecordOrder order, const GameRecord& existing, const GameRecord& added) {
  if (order == GameRecordOrder::ByScore) return ByScore(existing, added);
  const int byRound = ByRound(existing, added);
  return byRound != 0 ? byRound : ByScore(existing, added);
}

}  // namespace kelvaro
