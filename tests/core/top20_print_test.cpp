/*
 * Checks the printed Top 20 page and the tally beneath it. Item and ListOf build a ranked list,
 * Top20Page or TallyTop20 processes it, and Rows turns the page's coordinates back into the row
 * and column numbers that the tests compare. The expected rows follow from the number of games n:
 * the title in row 1, the games from row 3, the tally heads in row n + 5 and the tally directly
 * below. The last two page tests start from real tables, so they also cover the choice of games
 * and the lookup of names.
 */
#include "print/top20_print.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::AddDay;
using testing::AddPlayer;
using testing::AppendGame;
using testing::FixedToday;
using testing::GameScoring;
using testing::TempDir;

// The player number is the same for each item, so the display text alone tells the players apart
// in these tests.
GameListItem Item(int score, const std::string& player, const std::string& day = "12.03.1995") {
  return GameListItem{GameScoring(score, "94030001", "95030001"), day, player};
}

GameItemList ListOf(const std::vector<GameListItem>& items) {
  GameItemList list(GameItemOrder::ByScore);
  for (const GameListItem& item : items) list.Insert(item);
  return list;
}

// The page's texts by row, in the order they were added.
std::map<int, std::vector<std::pair<int, std::string>>> Rows(const LinePage& page) {
  std::map<int, std::vector<std::pair<int, std::string>>> rows;
  for (const PrintLine& line : page.Lines()) {
    // The divisions below would silently truncate a text that is off the grid, so the remainders
    // are checked first. For example, y 250 is row 3 and x 1256 is column 48, as 1256 - 200 = 48 *
    // 22.
    EXPECT_EQ((line.y - 100) % 50, 0);
    EXPECT_EQ((line.x - 200) % 22, 0);
    rows[(line.y - 100) / 50].emplace_back((line.x - 200) / 22, line.text);
  }
  return rows;
}

using Row = std::vector<std::pair<int, std::string>>;

TEST(Top20Page, TwentyGamesTheirHeadsAndTheTally) {
  FixedToday today("19940315");
  std::vector<GameListItem> items;
  // Even i go to Anna (250, 248 ... 232, sum 2410) and odd i to Bernd (249 ... 231, sum 2400),
  // hence the averages 241.00 and 240.00 over ten games each.
  for (int i = 0; i < 20; ++i) items.push_back(Item(250 - i, i % 2 == 0 ? "Anna Berger" : "Bernd Kurz"));
  const LinePage page = Top20Page(ListOf(items), PageFormat{});
  auto rows = Rows(page);
  EXPECT_EQ(rows[1], (Row{{1, "Top 20 from 15.03.1994"}}));
  EXPECT_EQ(rows[3], (Row{{1, "01.  Anna Berger"}, {48, "250"}, {55, "12.03.1995"}}));
  EXPECT_EQ(rows[22], (Row{{1, "20.  Bernd Kurz"}, {48, "231"}, {55, "12.03.1995"}}));
  // Asked with count(), as rows[23] would add the blank row to the map and spoil the row count
  // below.
  EXPECT_EQ(rows.count(23) + rows.count(24), 0u);
  EXPECT_EQ(rows[25], (Row{{1, "Nr"}, {5, "Name"}, {48, "Count"}, {55, "Max"}, {60, "Avg"}}));
  EXPECT_EQ(rows[26], (Row{{1, "01."}, {5, "Anna Berger"}, {48, "10"}, {55, "250"}, {60, "241.00"}}));
  EXPECT_EQ(rows[27], (Row{{1, "02."}, {5, "Bernd Kurz"}, {48, "10"}, {55, "249"}, {60, "240.00"}}));
  // One title, 20 games, one row of heads and two tally rows.
  EXPECT_EQ(rows.size(), 24u);
  EXPECT_EQ(page.PageNumber(), 1);
  EXPECT_TRUE(page.Header().lines.empty());
}

TEST(Top20Page, PositionsOneFiveTenFifteenAndTwentyAreBold) {
  std::vector<GameListItem> items;
  for (int i = 0; i < 20; ++i) items.push_back(Item(200 - i, "P"));
  const LinePage page = Top20Page(ListOf(items), PageFormat{});
  for (const PrintLine& line : page.Lines()) {
    const int row = (line.y - 100) / 50;
    bool bold = row == 1 || row >= 25;  // the title and the heads
    if (row >= 3 && row <= 22) {
      // Games start in row 3, so row 7 is position 5.
      const int position = row - 2;
      bold = position == 1 || position % 5 == 0;
    }
    // Takes back the row >= 25 above for the tally: of those rows only the heads in row 25 are
    // bold.
    if (row > 25) bold = false;  // tally rows
    EXPECT_EQ(line.flags, bold ? PrintLine::kBold : 0) << "row " << row << ": " << line.text;
  }
}

TEST(Top20Page, ScoresShowThreeDigits) {
  const LinePage page = Top20Page(ListOf({Item(123, "A"), Item(95, "B"), Item(5, "C"), Item(0, "D")}), PageFormat{});
  auto rows = Rows(page);
  EXPECT_EQ(rows[3][1].second, "123");
  EXPECT_EQ(rows[4][1].second, "095");
  EXPECT_EQ(rows[5][1].second, "005");
  EXPECT_EQ(rows[6][1].second, "000");
  EXPECT_EQ(rows[9][0].second, "Nr") << "the heads two rows below the last game";
}

// Top20Tally holds the name, the number of games, their sum and the best score. Anna's 250 + 240 +
// 230 = 720, which prints as 720 / 3 = 240.00.
TEST(TallyTop20, CountsBestAndAverageOfEachPlayer) {
  const std::vector<Top20Tally> tally =
      TallyTop20(ListOf({Item(250, "Anna Berger"), Item(245, "Bernd Kurz"), Item(240, "Anna Berger"),
                         Item(230, "Anna Berger")}));
  ASSERT_EQ(tally.size(), 2u);
  EXPECT_EQ(tally[0], (Top20Tally{"Anna Berger", 3, 720, 250}));
  EXPECT_EQ(tally[1], (Top20Tally{"Bernd Kurz", 1, 245, 245}));
  const LinePage page = Top20Page(ListOf({Item(250, "Anna Berger"), Item(240, "Anna Berger"), Item(230, "Anna Berger")}),
                                  PageFormat{});
  auto rows = Rows(page);
  EXPECT_EQ(rows[9], (Row{{1, "01."}, {5, "Anna Berger"}, {48, "03"}, {55, "250"}, {60, "240.00"}}));
}

// 1901 / 8 = 237.625: its half rounds up.
TEST(TallyTop20, TheAverageRoundsItsHalfUp) {
  // Seven games of 238 and one of 235 make 1901. The quotient 237.625 is exact in binary, so
  // rounding a half to the even digit would print 237.62 instead.
  std::vector<GameListItem> items(7, Item(238, "Anna Berger"));
  items.push_back(Item(235, "Anna Berger"));
  auto rows = Rows(Top20Page(ListOf(items), PageFormat{}));
  EXPECT_EQ(rows[14], (Row{{1, "01."}, {5, "Anna Berger"}, {48, "08"}, {55, "238"}, {60, "237.63"}}));
}

TEST(TallyTop20, NamesDifferingInCaseAreDifferentPlayers) {
  const std::vector<Top20Tally> tally = TallyTop20(ListOf({Item(200, "anna berger"), Item(190, "Anna Berger")}));
  ASSERT_EQ(tally.size(), 2u);
  EXPECT_EQ(tally[0].name, "anna berger");
  EXPECT_EQ(tally[1].name, "Anna Berger");
}

// An empty text is what a game shows when its player is not found. Without the exception both such
// games would be tallied together as one nameless player.
TEST(TallyTop20, GamesWithoutAPlayerAreNotTallied) {
  const std::vector<Top20Tally> tally = TallyTop20(ListOf({Item(200, ""), Item(190, "Anna"), Item(180, "")}));
  ASSERT_EQ(tally.size(), 1u);
  EXPECT_EQ(tally[0], (Top20Tally{"Anna", 1, 190, 190}));
}

TEST(TallyTop20, ALongNameIsOnePlayerOnItsFirstFortyCharacters) {
  // The cut drops the last N. If the full name were compared with the cut one already in the
  // tally, the second game would start a second entry.
  const std::string longName = std::string(20, 'F') + " " + std::string(20, 'N');  // 41 characters
  const std::vector<Top20Tally> tally = TallyTop20(ListOf({Item(200, longName), Item(190, longName)}));
  ASSERT_EQ(tally.size(), 1u);
  EXPECT_EQ(tally[0].name, longName.substr(0, 40));
  EXPECT_EQ(tally[0].count, 2);
}

TEST(Top20Page, AnEmptyGamesTableGivesTheTitleAndTheHeads) {
  // Declared before the tables, so that its DATEN folder is the current one when they are
  // constructed and is removed only after they are destroyed.
  TempDir dir;
  FixedToday today("19940315");
  PlayerTable players;
  CompDayTable days;
  GameTable games;
  auto rows = Rows(Top20Page(games, players, days, PageFormat{}));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], (Row{{1, "Top 20 from 15.03.1994"}}));
  EXPECT_EQ(rows[5], (Row{{1, "Nr"}, {5, "Name"}, {48, "Count"}, {55, "Max"}, {60, "Avg"}}));
}

TEST(Top20Page, ListsTheBestGamesOfTheTables) {
  TempDir dir;
  PlayerTable players;
  CompDayTable days;
  GameTable games;
  AddPlayer(players, "94030001", "Anna", "Berger");
  AddDay(days, "95030001", "12.03.1995");
  AppendGame(games, GameScoring(180, "94030001", "95030001"));
  // Neither this player nor this day has a record. The game still ranks first by its score, but it
  // gets no tally entry, so Anna is 02 in the list and 01 in the tally.
  AppendGame(games, GameScoring(210, "94030002", "95039999"));
  auto rows = Rows(Top20Page(games, players, days, PageFormat{}));
  EXPECT_EQ(rows[3], (Row{{1, "01.  "}, {48, "210"}, {55, ""}})) << "player and day not found";
  EXPECT_EQ(rows[4], (Row{{1, "02.  Anna Berger"}, {48, "180"}, {55, "12.03.1995"}}));
  EXPECT_EQ(rows[8], (Row{{1, "01."}, {5, "Anna Berger"}, {48, "01"}, {55, "180"}, {60, "180.00"}}));
}

}  // namespace
}  // namespace kelvaro
