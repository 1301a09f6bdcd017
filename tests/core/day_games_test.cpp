/*
 * Covers the list of one day's games, from loading to its place on the screen. LoadDayGames picks
 * the day's records from the table, sorts them by round and score and sums them up per player.
 * PlaceSheets then walks the sorted list and gives every game a vertical position, with a header
 * where a new round group begins. SheetIsVisible decides from such a position whether a sheet has
 * to be painted.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "stats/day_games.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::AppendGame;
using testing::DeleteGame;
using testing::GameScoring;
using testing::TempDir;

// The game number is used as a label, so that a test can read the resulting order by name. The
// round is passed as text because the field may hold text that is no plain number.
void Add(GameTable& games, const std::string& number, int score, const std::string& round,
         const std::string& player = "94030001", const std::string& day = "95030001") {
  GameRecord game = GameScoring(score, player, day, round);
  game.SetGameNumber(number);
  AppendGame(games, game);
}

std::vector<std::string> Numbers(const GameRecordList& list) {
  std::vector<std::string> numbers;
  for (const GameRecord& game : list) numbers.push_back(game.GameNumber());
  return numbers;
}

TEST(LoadDayGames, ByRoundAndScoreWithTheDaysSummaries) {
  TempDir dir;
  GameTable games;
  Add(games, "r2low", 150, "2", "94030001");
  Add(games, "r1", 170, "1", "94030002");
  Add(games, "other", 300, "1", "94030002", "95030002");
  Add(games, "r2high", 210, "2", "94030002");
  Add(games, "gone", 299, "1", "94030001");
  // Record 4, counted from 0, is "gone". With its 299 points it would lead round 1 if it were
  // still read.
  DeleteGame(games, 4);

  const DayGames day = LoadDayGames(games, "95030001");
  EXPECT_FALSE(games.IsOpen());
  EXPECT_EQ(Numbers(day.games), (std::vector<std::string>{"r1", "r2high", "r2low"}));
  EXPECT_EQ(day.highestRound, 2);
  ASSERT_EQ(day.summaries.Count(), 2u);
  EXPECT_EQ(day.summaries[0].playerNumber, "94030002");
  // The games of 170 and 210 points average 190, which puts this player ahead of the one with a
  // single 150.
  EXPECT_DOUBLE_EQ(day.summaries[0].average, 190.0);
  EXPECT_EQ(day.summaries[1].playerNumber, "94030001");
  EXPECT_EQ(day.summaries[1].games, 1);
}

TEST(LoadDayGames, DayWithoutGames) {
  TempDir dir;
  GameTable games;
  Add(games, "other", 300, "1", "94030002", "95030002");
  const DayGames day = LoadDayGames(games, "95030001");
  EXPECT_TRUE(day.games.Empty());
  // Without games the highest round is 1, not 0.
  EXPECT_EQ(day.highestRound, 1);
  EXPECT_TRUE(day.summaries.Empty());
  EXPECT_TRUE(PlaceSheets(day.games, 15).sheets.empty());
}

TEST(SummariseDay, EqualAveragesKeepTheLaterCreatedFirst) {
  // Both players average 170. In sorted order round 1 starts with a at 180, so a's summary is
  // created first and b's second.
  GameRecordList games(GameRecordOrder::ByRoundScore);
  games.Insert(GameScoring(180, "a", "d", "1"));
  games.Insert(GameScoring(160, "b", "d", "1"));
  games.Insert(GameScoring(160, "a", "d", "2"));
  games.Insert(GameScoring(180, "b", "d", "2"));
  const DaySummaryList summaries = SummariseDay(games);
  ASSERT_EQ(summaries.Count(), 2u);
  EXPECT_EQ(summaries[0].playerNumber, "b") << "created second, inserted second, so before a";
  EXPECT_EQ(summaries[1].playerNumber, "a");
}

TEST(PlaceSheets, RoundsOneTwoTwo) {
  GameRecordList games(GameRecordOrder::ByRoundScore);
  games.Insert(GameScoring(150, "a", "d", "1"));
  games.Insert(GameScoring(140, "a", "d", "2"));
  games.Insert(GameScoring(190, "b", "d", "2"));
  const SheetLayout layout = PlaceSheets(games, 15);
  // Each entry holds the y position, the place within the round and the ordinal of the round
  // group.
  const std::vector<SheetPlacement> expected = {
      {15, 1, 1},
      // After the first sheet (header 11 + 29) and the 15-pixel gap.
      {15 + 40 + 15, 1, 2},
      {15 + 40 + 15 + 40, 2, 2},
  };
  EXPECT_EQ(layout.sheets, expected);
  EXPECT_TRUE(layout.sheets[1].HasRoundHeader());
  EXPECT_FALSE(layout.sheets[2].HasRoundHeader());
  // The last sheet has no header and adds just its 29 pixels, and no gap follows it: 110 + 29 =
  // 139.
  EXPECT_EQ(layout.endY, 15 + 40 + 15 + 40 + 29);
  EXPECT_EQ(games[1].ScoreValue(), 190) << "the higher score first in its round";
}

// Rounds go by number: round 10 comes last under the tenth header, and a
// right-aligned " 3" (as other tools write the numeric field) is round 3.
TEST(LoadDayGames, TenRoundsGoByNumber) {
  TempDir dir;
  GameTable games;
  for (int round = 1; round <= 10; ++round) {
    // In round 3 one game carries " 3" and the other "3". They must still share a group, or the
    // ordinals after them would shift by one.
    const std::string text = round == 3 ? " 3" : std::to_string(round);
    Add(games, "a" + std::to_string(round), 100 + round, text, "94030001");
    Add(games, "b" + std::to_string(round), 200 + round, std::to_string(round), "94030002");
  }
  const DayGames day = LoadDayGames(games, "95030001");
  std::vector<std::string> expected;
  for (int round = 1; round <= 10; ++round) {
    expected.push_back("b" + std::to_string(round));
    expected.push_back("a" + std::to_string(round));
  }
  // Within a round b scores 100 more than a and comes first. Sorting the rounds as text would put
  // "10" before "2".
  EXPECT_EQ(Numbers(day.games), expected);
  EXPECT_EQ(day.highestRound, 10);
  const SheetLayout layout = PlaceSheets(day.games, 15);
  ASSERT_EQ(layout.sheets.size(), 20u);
  for (std::size_t i = 0; i < 20; ++i) {
    // Two games per round: sheets 0 and 1 belong to group 1, and sheets 18 and 19 to group 10.
    EXPECT_EQ(layout.sheets[i].roundOrdinal, static_cast<int>(i / 2 + 1)) << day.games[i].GameNumber();
    EXPECT_EQ(layout.sheets[i].position, static_cast<int>(i % 2 + 1)) << day.games[i].GameNumber();
  }
}

// An old installation took any two characters: "01" is no round, shown
// as a group of its own beside round 1; texts that are no number come last.
TEST(LoadDayGames, TextsThatNameNoRoundAreGroupsOfTheirOwn) {
  TempDir dir;
  GameTable games;
  Add(games, "AB", 150, "AB");
  Add(games, "01", 160, "01");
  Add(games, "2", 170, "2");
  Add(games, "1", 180, "1");
  const DayGames day = LoadDayGames(games, "95030001");
  EXPECT_EQ(Numbers(day.games), (std::vector<std::string>{"1", "01", "2", "AB"}));
  // "01" and "AB" do not count towards the highest round, although each has its own sheet group.
  EXPECT_EQ(day.highestRound, 2);
  const SheetLayout layout = PlaceSheets(day.games, 15);
  ASSERT_EQ(layout.sheets.size(), 4u);
  // The ordinal counts groups, not round numbers: "AB" is the fourth group after "1", "01" and
  // "2".
  EXPECT_EQ(layout.sheets[3].roundOrdinal, 4);
}

TEST(SheetIsVisible, WithinOneScrollUnitOfThePaintedArea) {
  struct Case {
    int y, scroll, top, bottom;
    bool visible;
  };
  // One scroll unit is 90 pixels, and both limits are exclusive. At the bottom, 539 lies below 450
  // + 90 and 540 does not. At the top with scroll 2, y 91 becomes -89, just inside -90, while y 90
  // lands on the limit and is left out.
  for (const Case& c : std::vector<Case>{{15, 0, 0, 450, true},
                                         {539, 0, 0, 450, true},
                                         {540, 0, 0, 450, false},
                                         {90, 2, 0, 450, false},
                                         {91, 2, 0, 450, true},
                                         {200, 2, 100, 200, true},
                                         {190, 2, 100, 200, false}}) {
    EXPECT_EQ(SheetIsVisible(c.y, c.scroll, c.top, c.bottom), c.visible) << c.y << " " << c.scroll;
  }
}

}  // namespace
}  // namespace kelvaro
