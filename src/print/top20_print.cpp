/*
 * Fills one line page with two blocks: the listed games from row 3 down, and below them a table
 * that sums the same games per player. The second block's rows are worked out from the number of
 * games, so it moves with the length of the list. The tally is built anew on every call and
 * nothing is kept between calls.
 */
#include "print/top20_print.h"

#include <algorithm>

#include "records/conventions.h"
#include "stats/top20.h"

namespace kelvaro {
namespace {

// The columns of the page.
constexpr int kNumberColumn = 1;
constexpr int kNameColumn = 5;
constexpr int kScoreColumn = 48;
constexpr int kDateColumn = 55;
constexpr int kCountColumn = 48;
constexpr int kMaxColumn = 55;
constexpr int kAverageColumn = 60;
constexpr int kFirstGameRow = 3;

// i counts from 0, so i = 4 is position 5 and (4 + 1) % 5 is 0. Position 1 needs its own test, as
// 1 % 5 is 1.
bool IsMarkedPosition(std::size_t i) { return i == 0 || (i + 1) % 5 == 0; }

}  // namespace

std::vector<Top20Tally> TallyTop20(const GameItemList& top20) {
  std::vector<Top20Tally> tally;
  for (const GameListItem& item : top20) {
    const std::string name = item.playerText.substr(0, Top20Tally::kMaxName);
    if (name.empty()) continue;
    const int score = item.game.ScoreValue();
    // The linear search with push_back keeps the players in order of first appearance, which a map
    // sorted by name would lose.
    const auto found = std::find_if(tally.begin(), tally.end(), [&](const Top20Tally& t) { return t.name == name; });
    if (found == tally.end()) {
      // The first score starts both sums, so scores 250 and 230 end as count 2, total 480 and best
      // 250.
      tally.push_back(Top20Tally{name, 1, score, score});
    } else {
      found->count += 1;
      found->total += score;
      found->best = std::max(found->best, score);
    }
  }
  return tally;
}

LinePage Top20Page(const GameItemList& top20, const PageFormat& format) {
  LinePage page(1, LineHeader{}, format);
  page.AddText(1, 1, "Top 20 from " + TodayText(), PrintLine::kBold);
  for (std::size_t i = 0; i < top20.Count(); ++i) {
    const GameListItem& item = top20[i];
    const int flags = IsMarkedPosition(i) ? PrintLine::kBold : 0;
    const int row = static_cast<int>(i) + kFirstGameRow;
    page.AddText(kNumberColumn, row, TwoDigits(static_cast<int>(i + 1)) + ".  " + item.playerText, flags);
    page.AddText(kScoreColumn, row, ThreeDigitScore(item.game), flags);
    page.AddText(kDateColumn, row, item.dayText, flags);
  }
  // Twenty games fill rows 3 to 22, which puts the heads in row 25 and leaves 23 and 24 empty.
  const int headRow = static_cast<int>(top20.Count()) + 5;
  page.AddText(kNumberColumn, headRow, "Nr", PrintLine::kBold);
  page.AddText(kNameColumn, headRow, "Name", PrintLine::kBold);
  page.AddText(kCountColumn, headRow, "Count", PrintLine::kBold);
  page.AddText(kMaxColumn, headRow, "Max", PrintLine::kBold);
  page.AddText(kAverageColumn, headRow, "Avg", PrintLine::kBold);
  int row = headRow;
  int k = 0;
  for (const Top20Tally& entry : TallyTop20(top20)) {
    ++row;
    page.AddText(kNumberColumn, row, TwoDigits(++k) + ".", 0);
    page.AddText(kNameColumn, row, entry.name, 0);
    page.AddText(kCountColumn, row, TwoDigits(entry.count), 0);
    page.AddText(kMaxColumn, row, TwoDigits(entry.best), 0);
    // An entry is created with count 1, so the divisor is never 0.
    page.AddText(kAverageColumn, row, FormatReal(Quotient{entry.total, entry.count}, 5, 2), 0);
  }
  return page;
}

LinePage Top20Page(GameTable& games, const PlayerTable& players, CompDayTable& days, const PageFormat& format) {
  return Top20Page(SelectTop20(games, players, days), format);
}

}  // namespace kelvaro
