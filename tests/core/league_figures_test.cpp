// The figures gathered in one walk over the games table equal those the
// windows gather for one player or one day.
#include <gtest/gtest.h>

#include "export/league_figures.h"
#include "game_fixture.h"
#include "generator/league_generator.h"
#include "temp_dir.h"
#include "test_league.h"

namespace kelvaro {
namespace {

using testing::Frames;
using testing::GameOf;
using testing::TempDir;
using testing::TestLeague;

// A generated league with deleted players and games, over several months.
class GeneratedLeague : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the temporary folder and the fixed date
  // are in place when the league is written. The folder parameter keeps its default, where the
  // tables constructed without a path in the tests find the files.
  GeneratedLeague() {
    LeagueParameters parameters;
    parameters.games = 900;
    parameters.players = 30;
    parameters.referenceDate = {2024, 6, 30};
    summary = WriteLeague(parameters);
  }

  TempDir dir;
  testing::FixedToday today{"20240630"};
  LeagueSummary summary;
};

// The size is asserted first because the loop indexes both lists by the length of built. A failed
// ASSERT leaves only this helper, not the test that called it.
void ExpectSamePoints(const std::vector<DevelopmentPoint>& gathered, const std::vector<DevelopmentPoint>& built) {
  ASSERT_EQ(gathered.size(), built.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    EXPECT_EQ(gathered[i].dateText, built[i].dateText) << i;
    EXPECT_EQ(gathered[i].stats, built[i].stats) << i;
  }
}

TEST_F(GeneratedLeague, EveryPlayersFiguresAreThoseOfTheStatisticsAndTheChart) {
  // Makes sure there are deleted games, so that a difference in how the two ways treat them can
  // show.
  ASSERT_GT(summary.deletedGames, 0);
  PlayerTable players;
  CompDayTable days;
  GameTable games;
  // The result runs parallel to the player table: league.players[i] belongs to players.EntryAt(i),
  // which the loop below relies on.
  const LeaguePlayers league = GatherPlayers(games, days, players, PlayerGathering::Everything);
  ASSERT_EQ(league.players.size(), players.Count());
  std::int32_t counted = 0;
  for (std::size_t i = 0; i < players.Count(); ++i) {
    const std::string& number = players.EntryAt(i).number;
    const PlayerFigures& figures = league.players[i];
    EXPECT_EQ(figures.stats, CollectPlayerStats(games, number)) << number;
    // The gathered development is turned into chart points here, while Build walks the games table
    // for this one player.
    ExpectSamePoints(DevelopmentData(number, figures.development).Points(),
                     DevelopmentData::Build(games, days, number).Points());
    // Each game counted in the statistics must also be in the list, neither more nor fewer. The
    // day of a listed game is an index into league.days.
    ASSERT_EQ(figures.games.size(), static_cast<std::size_t>(figures.stats.games));
    for (const PlayedGame& game : figures.games) EXPECT_FALSE(league.days[game.day].date.empty());
    counted += figures.stats.games;
  }
  // Guards against a league in which nobody has a game, where the comparisons above would hold
  // trivially.
  EXPECT_GT(counted, 0);
  EXPECT_FALSE(games.IsOpen());
  // The statistics alone are the same figures without the rest.
  const LeaguePlayers statistics = GatherPlayers(games, days, players, PlayerGathering::Statistics);
  // With Statistics the list of games stays empty, yet the figures must not depend on which
  // gathering was asked for.
  for (std::size_t i = 0; i < players.Count(); ++i) {
    EXPECT_EQ(statistics.players[i].stats, league.players[i].stats);
    EXPECT_TRUE(statistics.players[i].games.empty());
  }
}

TEST_F(GeneratedLeague, EveryDaysGamesAreThoseOfTheGamesWindow) {
  CompDayTable days;
  GameTable games;
  std::vector<std::string> numbers;
  CompDayEntry day;
  char deleted = ' ';
  // The records are read by index, so the table is opened for the walk and closed again before the
  // games are loaded.
  days.Open();
  for (std::int32_t index = 0; index < days.RecordCount(); ++index) {
    if (days.ReadCompDay(index, day, deleted)) numbers.push_back(day.number);
  }
  days.Close();
  ASSERT_GT(numbers.size(), 5u);

  // One call loads all the days and answers in the order of numbers; the loop compares each entry
  // with a separate load of that day.
  std::vector<DayGames> loaded = LoadDaysGames(games, numbers);
  ASSERT_EQ(loaded.size(), numbers.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const DayGames single = LoadDayGames(games, numbers[i]);
    // Asserted rather than expected, since the loop below indexes both lists up to the count of
    // single.
    ASSERT_EQ(loaded[i].games.Count(), single.games.Count()) << numbers[i];
    for (std::size_t g = 0; g < single.games.Count(); ++g)
      EXPECT_EQ(loaded[i].games[g].RecordOf(), single.games[g].RecordOf());
    EXPECT_EQ(std::vector<DayPlayerSummary>(loaded[i].summaries.begin(), loaded[i].summaries.end()),
              std::vector<DayPlayerSummary>(single.summaries.begin(), single.summaries.end()));
    EXPECT_EQ(loaded[i].highestRound, single.highestRound);
  }
}

// Covers games with a loose end: one names a player who is not in the table, another a day that is
// not there.
TEST(GatherPlayers, GamesOfNoListedPlayerCountForNobody) {
  TestLeague league;
  league.AddPlayer("95010001", "Anna", "Berger");
  league.AddPlayer("95010002", "Carl", "Dahl");
  league.AddDay("95030001", "05.03.1995");
  testing::AppendGame(league.games, GameOf(Frames("X ", 9) + "XXX", "95010001", "95030001"));
  testing::AppendGame(league.games, GameOf(Frames("81", 10), "95010001", "95030001", "2"));
  testing::AppendGame(league.games, GameOf(Frames("9-", 10), "99999999", "95030001"));
  testing::AppendGame(league.games, GameOf(Frames("9-", 10), "95010002", "95039999"));  // no such day
  const LeaguePlayers gathered = GatherPlayers(league.games, league.days, league.players, PlayerGathering::Everything);
  ASSERT_EQ(gathered.players.size(), 2u);
  const PlayerFigures& anna = gathered.players[0];
  EXPECT_EQ(anna.stats.games, 2);
  // Nine strikes followed by XXX score 300; ten frames of 8 and 1 score 9 each, 90 in all.
  // Together that is 390.
  EXPECT_EQ(anna.stats.points, 390);
  ASSERT_EQ(anna.games.size(), 2u);
  EXPECT_EQ(anna.games[1].Round(), "2");
  EXPECT_EQ(anna.games[1].score, 90);
  // A missing day does not cost the player the game: it still counts in the statistics.
  EXPECT_EQ(gathered.players[1].stats.games, 1);
  // One entry for the day in the table and one for the unknown number 95039999, which has an empty
  // date.
  ASSERT_EQ(gathered.days.size(), 2u);
  EXPECT_EQ(gathered.days[0].date, "05.03.1995");
  EXPECT_EQ(gathered.days[gathered.players[1].games[0].day].date, "");
}

}  // namespace
}  // namespace kelvaro
