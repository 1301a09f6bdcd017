#include <gtest/gtest.h>

#include <tuple>

#include "ranking/ranking.h"
#include "test_league.h"

namespace kelvaro {
namespace {

using testing::TestLeague;

std::string P(int i) { return "9401" + std::to_string(1000 + i); }
std::string Name(int i) { return "First" + std::to_string(i) + " Name" + std::to_string(i); }

// Players 94011001, 94011002, ... named "First1 Name1", "First2 Name2", ...
void AddPlayers(TestLeague& league, int count) {
  for (int i = 1; i <= count; ++i) league.AddPlayer(P(i), "First" + std::to_string(i), "Name" + std::to_string(i));
}

const RankEntry& EntryOf(const Ranking& ranking, int i) { return ranking.Entry(static_cast<std::size_t>(i - 1)); }

TEST(Ranking, CountsTheDaysOfTheLastTwelveMonths) {
  TestLeague league("19950312");
  league.AddDay("94030001", "12.03.1994");  // exactly a year ago
  league.AddDay("94030002", "13.03.1994");  // a year ago plus one day
  league.AddDay("95120001", "24.12.1995");  // in the future
  league.AddDay("95030003", "10.03.1995");  // deleted below
  league.AddDay("95030004", "");            // no date
  league.AddDay("94030002", "01.01.1995");  // a repeated number counts once
  league.days.OpenForWrite();
  league.days.DeleteRecord(3);
  league.days.Close();

  Ranking ranking(league.games, league.days, league.players);
  EXPECT_EQ(ranking.Days(), (std::vector<std::string>{"94030002", "95120001"}));
}

TEST(Ranking, WithoutDaysEveryoneKeepsTheStartingRank) {
  TestLeague league;
  AddPlayers(league, 10);
  league.AddDay("94010001", "01.01.1994");
  league.AddGame("94010001", "1", P(1), 250);

  Ranking ranking(league.games, league.days, league.players);
  ASSERT_EQ(ranking.RankedCount(), 10u);
  EXPECT_EQ(ranking.RankLine(0), "03.    0            \tFirst1 Name1") << "a third of ten players";
  EXPECT_EQ(ranking.RankLine(9), "03.    0            \tFirst10 Name10");
  EXPECT_EQ(ranking.RankLine(10), "");
  EXPECT_EQ(ranking.RankingLine(10, 25), "");
  for (std::size_t k = 0; k < 12; ++k) {
    EXPECT_EQ(ranking.ResultPoints(Name(1), k), "0.0");
    EXPECT_EQ(ranking.ResultDate(Name(1), k), "");
  }
}

// Twelve players start in fourth place: one pin more than a player of rank 4
// is worth 25 points, a hundredth of which the dialog shows to one decimal.
TEST(Ranking, DayPointsRoundTheirHalvesUp) {
  TestLeague league("19950312");
  AddPlayers(league, 12);
  league.AddDay("95030001", "10.03.1995");
  league.AddGame("95030001", "1", P(1), 149);
  league.AddGame("95030001", "1", P(2), 100);
  league.AddGame("95030001", "2", P(3), 101);
  league.AddGame("95030001", "2", P(4), 100);

  Ranking ranking(league.games, league.days, league.players);
  EXPECT_EQ(EntryOf(ranking, 1).results.at(0).points, 1225);
  EXPECT_EQ(ranking.ResultPoints(Name(1), 0), "12.3");
  EXPECT_EQ(EntryOf(ranking, 3).results.at(0).points, 25);
  EXPECT_EQ(ranking.ResultPoints(Name(3), 0), "0.3");
}

// Fifteen players start in fifth place. Round 1: 200 beats two 150s;
// round 2: 180 beats 100; games outside every round and a deleted 300.
class FifteenPlayers : public ::testing::Test {
 protected:
  void SetUp() override {
    AddPlayers(league, 15);
    league.AddDay("95030001", "10.03.1995");
    league.AddGame("95030001", "1", P(1), 200);
    league.AddGame("95030001", "1", P(2), 150);
    league.AddGame("95030001", "1", P(3), 150);
    league.AddGame("95030001", "2", P(4), 180);
    league.AddGame("95030001", "2", P(5), 100);
    for (const char* round : {"0", "", "x", "01", "+1", "1A"}) league.AddGame("95030001", round, P(6), 300);
    league.AddGame("95030001", "1", P(7), 300);
    testing::DeleteGame(league.games, league.games.RecordCount() - 1);
  }
  TestLeague league;
};

TEST_F(FifteenPlayers, PairPointsFollowTheRankOfTheBeatenPlayer) {
  Ranking ranking(league.games, league.days, league.players);
  // Two wins over fifth place by 50 pins: 2 * round(5000 / 5).
  EXPECT_EQ(RankTotal(EntryOf(ranking, 1)), 2000);
  EXPECT_EQ(RankTotal(EntryOf(ranking, 2)), 0) << "equal scores give each other nothing";
  EXPECT_EQ(RankTotal(EntryOf(ranking, 4)), 1600);
  EXPECT_EQ(RankTotal(EntryOf(ranking, 6)), 0) << "no round, no points";
  EXPECT_EQ(RankTotal(EntryOf(ranking, 7)), 0) << "deleted games do not count";

  EXPECT_EQ(EntryOf(ranking, 1).rank, 1);
  EXPECT_EQ(EntryOf(ranking, 4).rank, 2);
  for (int i : {2, 3, 5, 6, 15}) EXPECT_EQ(EntryOf(ranking, i).rank, 3) << "all without points share one rank";

  EXPECT_EQ(ranking.RankLine(0), "01.    20          \tFirst1 Name1");
  EXPECT_EQ(ranking.RankLine(3), "02.    16          \tFirst4 Name4");
  EXPECT_EQ(ranking.ResultDate(Name(1), 0), "10.03.");
  EXPECT_EQ(ranking.ResultPoints(Name(1), 0), "20.0");
  EXPECT_EQ(ranking.ResultPoints(Name(1), 1), "0.0");
  EXPECT_EQ(ranking.ResultDate("Nobody", 0), "");
  EXPECT_EQ(ranking.ResultPoints("Nobody", 0), "0.0");
}

TEST_F(FifteenPlayers, RankingLinesGoByRankTheLaterOfEqualRanksFirst) {
  Ranking ranking(league.games, league.days, league.players);
  EXPECT_EQ(ranking.RankingLine(0, 25), "01.    First1 Name1 ............    20");
  EXPECT_EQ(ranking.RankingLine(1, 25), "02.    First4 Name4 ............    16");
  EXPECT_EQ(ranking.RankingLine(2, 25), "03.    First15 Name15 ..........     0");
  EXPECT_EQ(ranking.RankingLine(3, 25), "03.    First14 Name14 ..........     0");
  EXPECT_EQ(ranking.RankingLine(14, 25), "03.    First2 Name2 ............     0");
  EXPECT_EQ(ranking.RankingLine(0, 45).size(), 7u + 45u + 6u);
  EXPECT_EQ(ranking.RankingLine(0, 5), "01.    Firs     20") << "a longer name is cut: the points keep their column";
  EXPECT_EQ(ranking.RankingLine(0, 45), ranking.RankingLine(0, 45)) << "the order is kept between calls";
}

// Other tools write the numeric field "RNr" right-aligned: " 1" is round 1
// and plays with the "1" of the same day; round 10 is a round of its own.
TEST(Ranking, RightAlignedRoundsAreTheRoundsOfTheirNumber) {
  TestLeague league;
  AddPlayers(league, 15);  // everyone starts in fifth place
  league.AddDay("95030001", "10.03.1995");
  league.AddGame("95030001", " 1", P(1), 200);
  league.AddGame("95030001", "1", P(2), 150);
  league.AddGame("95030001", "01", P(3), 100);  // no round
  league.AddGame("95030001", "10", P(4), 180);
  league.AddGame("95030001", " 9", P(5), 170);
  league.AddGame("95030001", "9", P(6), 120);

  Ranking ranking(league.games, league.days, league.players);
  EXPECT_EQ(RankTotal(EntryOf(ranking, 1)), 1000) << "50 pins over fifth place in round 1";
  EXPECT_EQ(RankTotal(EntryOf(ranking, 2)), 0) << "the lowest of round 1: \"01\" is no round";
  EXPECT_EQ(RankTotal(EntryOf(ranking, 3)), 0);
  EXPECT_EQ(RankTotal(EntryOf(ranking, 4)), 0) << "alone in round 10";
  EXPECT_EQ(RankTotal(EntryOf(ranking, 5)), 1000) << "50 pins over fifth place in round 9";
}

TEST(Ranking, FewPlayersAndUnknownOpponentsCountAsRankOne) {
  TestLeague league;
  AddPlayers(league, 2);  // starting rank 0
  league.AddDay("95030001", "10.03.1995");
  league.AddGame("95030001", "1", P(1), 200);
  league.AddGame("95030001", "1", P(2), 150);
  league.AddGame("95030001", "1", "99999999", 100);  // no such player

  Ranking ranking(league.games, league.days, league.players);
  EXPECT_EQ(RankTotal(EntryOf(ranking, 1)), 5000 + 10000);
  EXPECT_EQ(RankTotal(EntryOf(ranking, 2)), 5000);
  EXPECT_EQ(ranking.RankedCount(), 2u) << "a game of no player makes no entry";
}

TEST(Ranking, OnlyTheTwelveBestDaysCountAndEqualPointsPutTheLaterDayFirst) {
  TestLeague league;
  AddPlayers(league, 2);
  // Day k (1..13): player 1 scores 100 + k against player 2's 100. Day 1
  // divides by 1 (starting rank 0), later days by player 2's rank 2, so day
  // k earns 50 k hundredths, and day 1 as much as day 2.
  for (int k = 1; k <= 13; ++k) {
    const std::string day = "9501" + std::to_string(1000 + k);
    league.AddDay(day, std::to_string(100 + k).substr(1) + ".01.1995");
    league.AddGame(day, "1", P(1), 100 + k);
    league.AddGame(day, "1", P(2), 100);
  }
  Ranking ranking(league.games, league.days, league.players);
  const RankEntry& first = EntryOf(ranking, 1);
  // Only the twelve that count are kept: day 1, as good as day 2 but
  // earlier, is the one left out.
  ASSERT_EQ(first.results.size(), 12u);
  EXPECT_EQ(first.results[0].points, 650);
  EXPECT_EQ(first.results[0].DayText(), "13.01.");
  EXPECT_EQ(first.results[11].DayText(), "02.01.") << "equal points: the later day in front";
  EXPECT_EQ(first.results[11].points, 100);
  EXPECT_EQ(RankTotal(first), 50 * (2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13));
  EXPECT_EQ(ranking.ResultPoints(Name(1), 11), "1.0");
  EXPECT_EQ(ranking.ResultPoints(Name(1), 12), "0.0");
  EXPECT_EQ(ranking.ResultDate(Name(1), 12), "");
  const RankEntry& second = EntryOf(ranking, 2);
  ASSERT_EQ(second.results.size(), 12u) << "a result for every day, also without points";
  EXPECT_EQ(second.results[0].DayText(), "13.01.") << "of the days without points the latest";
  EXPECT_EQ(second.results[11].DayText(), "02.01.");
  EXPECT_EQ(RankTotal(second), 0);
}

TEST(Ranking, ANegativeDayCountsUntilTwelveDaysWithoutPointsPushItOut) {
  // Day 1: a stored score of 500 over 100 wraps the 16-bit points (40000)
  // to -25536 for player 1. Then days where player 2 plays alone: each is a
  // day of 0 points for both. Twelve of them push the negative day out.
  for (const int laterDays : {11, 12}) {
    SCOPED_TRACE(laterDays);
    TestLeague league;
    AddPlayers(league, 2);  // starting rank 0: divisor 1
    for (int k = 1; k <= 1 + laterDays; ++k) {
      const std::string day = "9501" + std::to_string(1000 + k);
      league.AddDay(day, std::to_string(100 + k).substr(1) + ".01.1995");
      if (k == 1) league.AddGame(day, "1", P(1), 500);
      league.AddGame(day, "1", P(2), 100);
    }
    Ranking ranking(league.games, league.days, league.players);
    const RankEntry& first = EntryOf(ranking, 1);
    const bool held = laterDays < 12;
    EXPECT_EQ(RankTotal(first), held ? -25536 : 0);
    EXPECT_EQ(first.rank, held ? 2 : 1);
    EXPECT_EQ(EntryOf(ranking, 2).rank, 1);
    ASSERT_EQ(first.results.size(), 12u);
    EXPECT_EQ(first.results[11].DayText(), held ? "01.01." : "02.01.");
  }
}

TEST(Ranking, DaysAreRankedInTheOrderOfTheirNumbers) {
  TestLeague league;
  AddPlayers(league, 3);  // starting rank 1
  // The day with the lower number is dated later; it is ranked first all
  // the same, so player 1 is first when player 3 beats it on the next day.
  league.AddDay("95010001", "10.01.1995");
  league.AddDay("95010002", "05.01.1995");
  league.AddGame("95010001", "1", P(1), 150);
  league.AddGame("95010001", "1", P(2), 100);
  league.AddGame("95010002", "1", P(3), 200);
  league.AddGame("95010002", "1", P(1), 100);

  Ranking ranking(league.games, league.days, league.players);
  EXPECT_EQ(RankTotal(EntryOf(ranking, 1)), 5000) << "over player 2 still at the starting rank 1";
  EXPECT_EQ(RankTotal(EntryOf(ranking, 3)), 10000) << "over player 1 in first place";
  EXPECT_EQ(EntryOf(ranking, 3).rank, 1);
  EXPECT_EQ(EntryOf(ranking, 1).rank, 2);
  EXPECT_EQ(EntryOf(ranking, 2).rank, 3);
}

TEST(Ranking, TheSameNameShowsTheFirstPlayersResults) {
  TestLeague league;
  league.AddPlayer("95010002", "Anna", "Berger");
  league.AddPlayer("95010001", "Anna", "Berger");
  league.AddPlayer("95010003", "Otto", "Kern");
  league.AddDay("95030001", "10.03.1995");
  league.AddGame("95030001", "1", "95010002", 180);
  league.AddGame("95030001", "1", "95010003", 150);
  Ranking ranking(league.games, league.days, league.players);
  EXPECT_EQ(ranking.ResultPoints("Anna Berger", 0), "0.0") << "95010001 comes first and did not play";
}

TEST(Ranking, TablesStayOpenWhileTheRankingLives) {
  TestLeague league;
  AddPlayers(league, 3);
  {
    Ranking ranking(league.games, league.days, league.players);
    EXPECT_TRUE(league.games.IsOpen());
    EXPECT_TRUE(league.days.IsOpen());
  }
  EXPECT_FALSE(league.games.IsOpen());
  EXPECT_FALSE(league.days.IsOpen());

  ASSERT_TRUE(league.games.Open());
  { Ranking ranking(league.games, league.days, league.players); }
  EXPECT_TRUE(league.games.IsOpen()) << "an opening of the caller's own stays";
  league.games.Close();
  EXPECT_FALSE(league.games.IsOpen());
}

TEST(Ranking, ReportsProgressWhileCollectingAndPerDay) {
  TestLeague league;
  AddPlayers(league, 2);
  league.AddDay("95030001", "10.03.1995");
  league.AddDay("95030002", "11.03.1995");
  for (int j = 0; j < 25; ++j) league.AddGame(j < 12 ? "95030001" : "95030002", "1", P(1 + j % 2), 100 + j);

  std::vector<std::tuple<std::int32_t, std::int32_t, std::string>> calls;
  Ranking ranking(league.games, league.days, league.players,
                  [&](std::int32_t current, std::int32_t total, const std::string& day) { calls.emplace_back(current, total, day); });
  using Call = std::tuple<std::int32_t, std::int32_t, std::string>;
  EXPECT_EQ(calls, (std::vector<Call>{{1, 25, ""}, {11, 25, ""}, {21, 25, ""}, {1, 2, "10.03.1995"}, {2, 2, "11.03.1995"}}));
}

}  // namespace
}  // namespace kelvaro
