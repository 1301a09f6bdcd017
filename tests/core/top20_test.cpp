/*
 * Pins down which games SelectTop20 picks from the tables, in which order, and how a picked game
 * is written as a line of text. League supplies fresh tables and reduces the result to the game
 * numbers in ranking order. The ranking goes by score, then the earlier day, then the later stored
 * record, so the order in which a test adds its games is part of its input. The hand-made cases
 * check single rules, while the random one compares the selection with a simple reference loop
 * over the same tables.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "stats/top20.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::AddDay;
using testing::AddPlayer;
using testing::AppendGame;
using testing::DeleteGame;
using testing::FixedToday;
using testing::GameScoring;
using testing::TempDir;

// The three tables in a fresh DATEN folder.
struct League {
  // Stays the first member: the tables are constructed inside its directory and destroyed before
  // it is removed.
  TempDir dir;
  PlayerTable players;
  CompDayTable days;
  GameTable games;

  // The game number serves as the label that Top() gives back. The order of the calls sets the
  // record order, which decides ties.
  void Add(const std::string& number, int score, const std::string& day, const std::string& player = "94030001") {
    GameRecord game = GameScoring(score, player, day);
    game.SetGameNumber(number);
    AppendGame(games, game);
  }
  std::vector<std::string> Top() {
    std::vector<std::string> numbers;
    for (const GameListItem& item : SelectTop20(games, players, days)) numbers.push_back(item.game.GameNumber());
    return numbers;
  }
};

// d leads by score. Among the 200s, b has the earlier day (05.03.), and c was stored after a on
// the same day, so c comes before a.
TEST(SelectTop20, EqualScoresRankTheEarlierDayFirstThenTheLaterStored) {
  League league;
  AddDay(league.days, "95030001", "12.03.1995");
  AddDay(league.days, "95030002", "05.03.1995");
  league.Add("a", 200, "95030001");
  league.Add("b", 200, "95030002");
  league.Add("c", 200, "95030001");
  league.Add("d", 250, "95030001");
  EXPECT_EQ(league.Top(), (std::vector<std::string>{"d", "b", "c", "a"}));
}

TEST(SelectTop20, TheTwentyFirstGame) {
  League league;
  AddDay(league.days, "95030001", "12.03.1995");
  // Scores run from 200 down to 181, so g19 holds the 20th place.
  for (int i = 0; i < 20; ++i) league.Add("g" + std::to_string(i), 200 - i, "95030001");
  league.Add("low", 100, "95030001");
  std::vector<std::string> top = league.Top();
  ASSERT_EQ(top.size(), 20u);
  EXPECT_EQ(top.back(), "g19") << "the lowest score does not appear";

  // Equal to g19 in score and day but stored later, so it ranks above g19 and pushes it to place
  // 21. A shortcut that skips games merely equal to the 20th score would fail here.
  league.Add("tie", 181, "95030001");
  top = league.Top();
  ASSERT_EQ(top.size(), 20u);
  EXPECT_EQ(top.back(), "tie") << "a tie on score and day displaces the 20th";
  EXPECT_EQ(top[18], "g18");
}

TEST(SelectTop20, SkipsDeletedGamesAndListsUnknownNamesEmpty) {
  League league;
  AddDay(league.days, "95030001", "12.03.1995");
  AddPlayer(league.players, "94030001", "Anna", "Berger");
  league.Add("best", 290, "95030001");
  league.Add("known", 150, "95030001");
  league.Add("nobody", 140, "95039999", "94039999");
  // Record 0 is "best", which would lead the list if the deletion were ignored.
  DeleteGame(league.games, 0);
  const GameItemList top = SelectTop20(league.games, league.players, league.days);
  ASSERT_EQ(top.Count(), 2u);
  EXPECT_EQ(top[0].game.GameNumber(), "known");
  EXPECT_EQ(top[0].dayText, "12.03.1995");
  EXPECT_EQ(top[0].playerText, "Anna Berger");
  EXPECT_EQ(top[1].dayText, "");
  EXPECT_EQ(top[1].playerText, "");
  // Tables that the selection opens must be closed again when it returns.
  EXPECT_FALSE(league.games.IsOpen());
  EXPECT_FALSE(league.days.IsOpen());
}

TEST(SelectTop20, EmptyTable) {
  League league;
  EXPECT_TRUE(league.Top().empty());
}

// The list as the plain rule builds it: every game looked up and inserted,
// the 21st item dropped after each insertion.
std::vector<std::string> TopByThePlainRule(League& league) {
  GameItemList list(GameItemOrder::ByScore);
  league.games.Open();
  GameRecord game;
  char deleted = ' ';
  for (std::int32_t i = 0; i < league.games.RecordCount(); ++i) {
    // '*' is the dBASE mark of a deleted record.
    if (!league.games.ReadGame(i, game, deleted) || deleted == '*') continue;
    list.Insert({game, league.days.CompDayDate(game.CompDayNumber()),
                 league.players.PlayerDisplayName(game.PlayerNumber())});
    // Index 20 is the 21st item. Dropping it at once loses nothing, since an item with 20 others
    // ahead of it cannot move up through later insertions.
    if (list.Count() > 20) list.RemoveAt(20);
  }
  league.games.Close();
  std::vector<std::string> lines;
  // Comparing whole lines covers the looked-up date and name as well as the ranking.
  for (std::size_t i = 0; i < list.Count(); ++i) lines.push_back(Top20Line(i, list[i]));
  return lines;
}

TEST(SelectTop20, AgreesWithThePlainRuleOverManyDays) {
  League league;
  // A fixed seed gives the same sequence of draws on each run.
  std::mt19937 random(7);
  // More days than the date cache holds, in shuffled dates.
  for (int d = 0; d < 60; ++d) {
    // The pair d % 18 and d % 7 repeats only after 126 days, so the 60 dates all differ, and they
    // do not rise with the day numbers.
    AddDay(league.days, "9503" + std::to_string(1000 + d),
           std::to_string(10 + d % 18) + ".0" + std::to_string(1 + d % 9) + ".19" + std::to_string(90 + d % 7));
  }
  AddPlayer(league.players, "94030001", "Anna", "Berger");
  for (int g = 0; g < 600; ++g) {
    // 600 games share 40 scores (150 to 189), so ties are certain. The % 62 also draws day numbers
    // 95031060 and 95031061, which have no record, just as player 94030002 has none.
    league.Add("9503" + std::to_string(1000 + g), 150 + static_cast<int>(random() % 40),
               "9503" + std::to_string(1000 + random() % 62), random() % 2 ? "94030001" : "94030002");
  }
  DeleteGame(league.games, 17);
  std::vector<std::string> lines;
  const GameItemList top = SelectTop20(league.games, league.players, league.days);
  for (std::size_t i = 0; i < top.Count(); ++i) lines.push_back(Top20Line(i, top[i]));
  EXPECT_EQ(lines, TopByThePlainRule(league));
  // Two empty lists would agree as well, so the length is checked too.
  EXPECT_EQ(lines.size(), 20u);
}

TEST(GameLine, Forms) {
  GameRecord game = GameScoring(5, "94030001", "95030001", "3");
  const GameListItem item{game, "05.03.1995", "Anna Berger"};
  // The index counts from 0 and is shown from 1. Top20Line puts "01." before the text of GameLine,
  // and BrowserLine adds one more space after the number.
  EXPECT_EQ(GameLine(item), "   05.03.1995    03      005     Anna Berger");
  EXPECT_EQ(Top20Line(0, item), "01.   05.03.1995    03      005     Anna Berger");
  EXPECT_EQ(BrowserLine(11, item), "12.    05.03.1995    03      005     Anna Berger");

  game.SetScore("300");
  game.SetRound("12");
  // An empty date is not padded: the three spaces before it and the four after it meet, so the
  // round moves ten columns to the left.
  EXPECT_EQ(GameLine({game, "", ""}), "       12      300     ");
  game.SetScore("0");
  EXPECT_EQ(GameLine({game, "", ""}), "       12      000     ");
}

TEST(Top20Title, TodaysDate) {
  FixedToday today("19950312");
  EXPECT_EQ(Top20Title(), "**** Top 20 from 12.03.1995 ****");
}

}  // namespace
}  // namespace kelvaro
