/*
 * Checks how games are found, from choosing the criterion that leads a search, through the walk
 * over the table, to the result lists and their text lines. A League holds the player, day and
 * game tables in a temporary directory, and each test fills it before searching. WalkGames is
 * tested directly with a visitor that can stop it, FindGames and ListGames with filled-in search
 * forms. The tables are closed between calls, since each helper opens and closes what it needs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "stats/game_list_search.h"
#include "stats/game_search.h"
#include "stats/game_walk.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::AddDay;
using testing::AddPlayer;
using testing::AppendGame;
using testing::DeleteGame;
using testing::GameScoring;
using testing::TempDir;

// The directory is declared first, so it is created before the tables and destroyed after them.
struct League {
  TempDir dir;
  PlayerTable players;
  CompDayTable days;
  GameTable games;

  void Add(const std::string& number, int score, const std::string& day, const std::string& player = "95030001",
           const std::string& round = "1") {
    // GameScoring gives every game the same number, so the caller's number has to be set before
    // the game is stored.
    GameRecord game = GameScoring(score, player, day, round);
    game.SetGameNumber(number);
    AppendGame(games, game);
  }

  // The game numbers and dates a walk visits, "number@date".
  std::vector<std::string> Visited(const GameWalk& walk, std::size_t stopAfter = 1000) {
    std::vector<std::string> visited;
    WalkGames(games, days, walk, [&](const GameRecord& game, const std::string& date) {
      visited.push_back(game.GameNumber() + "@" + date);
      // The visit is recorded before the check, so a limit of 2 yields exactly two entries. The
      // default is far above the number of games in these tests.
      return visited.size() < stopAfter;
    });
    return visited;
  }
};

TEST(GameSearch, OneCriterionLeads) {
  using Lead = GameSearch::Lead;
  // The fields are game number, day number, round, player number and date pattern. A number leads
  // only when complete, in the order game, player, day; then comes a date pattern that is not all
  // stars. The round never leads, so a round alone gives Nothing.
  struct Case {
    GameSearch search;
    Lead lead;
  };
  const std::vector<Case> cases = {
      {{"95030001", "95030001", "1", "95030001", "1.3.95"}, Lead::GameNumber},
      {{"9503000", "95030001", "1", "95030001", "1.3.95"}, Lead::Player},
      {{"", "9503000", "1", "9503000", "1.3.95"}, Lead::Date},
      {{"", "", "", "", "*.3.*"}, Lead::Date},
      // A whole day number goes before the date, which then filters.
      {{"", "95030001", "1", "9503000", "1.3.95"}, Lead::CompDay},
      {{"", "95030001", "1", "9503000", "*.*.*"}, Lead::CompDay},
      {{"", "95030001", "", "", ""}, Lead::CompDay},
      {{"", "9503000", "1", "9503000", "*.*.*"}, Lead::Nothing},
      {{"", "", "1", "", ""}, Lead::Nothing},
      {{"", "", "", "", "*.*.*"}, Lead::Nothing},
  };
  for (const Case& c : cases) {
    // Names the search in a failure message, since all cases share one expectation.
    SCOPED_TRACE(c.search.gameNumber + "|" + c.search.compDayNumber + "|" + c.search.round + "|" +
                 c.search.playerNumber + "|" + c.search.datePattern);
    EXPECT_EQ(c.search.LeadingCriterion(), c.lead);
  }
}

TEST(GameListSearch, OneCriterionLeads) {
  using Lead = GameListSearch::Lead;
  // Sets the fields by name and leaves score range, round and order at their defaults.
  const auto search = [](std::string game, std::string player, std::string pattern) {
    GameListSearch s;
    s.gameNumber = std::move(game);
    s.playerNumber = std::move(player);
    s.datePattern = std::move(pattern);
    return s;
  };
  EXPECT_EQ(search("95030001", "95030001", "1.3.95").LeadingCriterion(), Lead::GameNumber);
  EXPECT_EQ(search("9503", "95030001", "1.3.95").LeadingCriterion(), Lead::Player);
  EXPECT_EQ(search("", "9503", "1.3.95").LeadingCriterion(), Lead::Date);
  // Unlike the game search, a list without a usable criterion goes through all games instead of
  // none.
  EXPECT_EQ(search("", "9503", "*.*.*").LeadingCriterion(), Lead::Everything);
  EXPECT_EQ(search("", "", "").LeadingCriterion(), Lead::Everything);
}

// Every kind of walk passes over deleted games, keeps the record order,
// gives each game its day's date (empty for an unknown day) and ends when
// the visitor says so.
TEST(WalkGames, VisitsTheActiveGamesOfEachKindInRecordOrder) {
  League league;
  AddDay(league.days, "95030001", "05.03.1995");
  AddDay(league.days, "95030002", "12.03.1995");
  league.Add("g1", 100, "95030001", "p1");
  league.Add("g2", 100, "95030002", "p2");
  // No such day was added, so this game has no date to show.
  league.Add("g3", 100, "95039999", "p1");
  league.Add("g4", 100, "95030001", "p1");
  league.Add("g5", 100, "95030001", "p1");
  // Index 4 is g5, which otherwise looks just like g4.
  DeleteGame(league.games, 4);

  using Kind = GameWalk::Kind;
  using Visits = std::vector<std::string>;
  EXPECT_EQ(league.Visited({Kind::All, {}, {}}),
            (Visits{"g1@05.03.1995", "g2@12.03.1995", "g3@", "g4@05.03.1995"}));
  EXPECT_EQ(league.Visited({Kind::Field, "Player Nr", "p1"}), (Visits{"g1@05.03.1995", "g3@", "g4@05.03.1995"}));
  // The pattern may leave out leading zeros and the century: 5.3.95 matches 05.03.1995. The game
  // without a date matches no day.
  EXPECT_EQ(league.Visited({Kind::DayDate, {}, "5.3.95"}), (Visits{"g1@05.03.1995", "g4@05.03.1995"}));
  EXPECT_EQ(league.Visited({Kind::GameNumber, {}, "g4"}), Visits{"g4@05.03.1995"});
  // A deleted game is not found by its own number either.
  EXPECT_EQ(league.Visited({Kind::GameNumber, {}, "g5"}), Visits{});
  EXPECT_EQ(league.Visited({Kind::All, {}, {}}, 2), (Visits{"g1@05.03.1995", "g2@12.03.1995"}));
  // Both g1 and g4 match, so the single visit shows that the stop also works in a walk by date.
  EXPECT_EQ(league.Visited({Kind::DayDate, {}, "*.3.95"}, 1), Visits{"g1@05.03.1995"});
  // The walk leaves the tables as it found them.
  EXPECT_FALSE(league.games.IsOpen());
  EXPECT_FALSE(league.days.IsOpen());
}

// A number is looked up as a whole: "g1" is not "g12", "p1" is not "p12".
TEST(WalkGames, ANumberIsNeverTakenForAPrefix) {
  League league;
  AddDay(league.days, "95030001", "05.03.1995");
  // The longer number is stored first, so a prefix match would meet it before the right game.
  league.Add("g12", 100, "95030001", "p12");
  league.Add("g1", 100, "95030001", "p1");

  using Kind = GameWalk::Kind;
  using Visits = std::vector<std::string>;
  EXPECT_EQ(league.Visited({Kind::GameNumber, {}, "g1"}), Visits{"g1@05.03.1995"});
  EXPECT_EQ(league.Visited({Kind::GameNumber, {}, "g"}), Visits{});
  EXPECT_EQ(league.Visited({Kind::Field, "Player Nr", "p1"}), Visits{"g1@05.03.1995"});
  // Seven of the eight digits of a real day number must find nothing.
  EXPECT_EQ(league.Visited({Kind::Field, "CDay Nr", "9503000"}), Visits{});
}

// The list shows round 3 as "03": typing that, or " 3", finds it, in the
// game browser (dialog 1009) and in the game list (dialog 1014).
TEST(GameSearch, ARoundTypedWithALeadingZeroOrBlankFindsItsRound) {
  League league;
  AddDay(league.days, "95030001", "05.03.1995");
  // The same round in three stored spellings, and 13 to show that a 3 inside another number does
  // not match.
  league.Add("plain", 100, "95030001", "p1", "3");
  league.Add("aligned", 100, "95030001", "p1", " 3");
  league.Add("zero", 100, "95030001", "p1", "03");
  league.Add("thirteen", 100, "95030001", "p1", "13");
  const struct {
    const char* typed;
    std::vector<std::string> found;
  } cases[] = {
      {"3", {"plain", "aligned"}},
      {"03", {"plain", "aligned", "zero"}},
      {" 3", {"plain", "aligned"}},
      {"13", {"thirteen"}},
      {"", {"plain", "aligned", "zero", "thirteen"}},
      {"4", {}},
  };
  for (const auto& c : cases) {
    GameSearch search;
    // The round cannot lead a search, so the complete day number has to bring up the games it
    // filters.
    search.compDayNumber = "95030001";
    search.round = c.typed;
    std::vector<std::string> found;
    for (const FoundGame& game : FindGames(league.games, league.days, search)) found.push_back(game.game.GameNumber());
    EXPECT_EQ(found, c.found) << "Edit Game, round \"" << c.typed << '"';

    GameListSearch listSearch;
    listSearch.round = c.typed;
    listSearch.order = GameItemOrder::ByDate;
    std::vector<std::string> listed;
    for (const GameListItem& item : ListGames(league.games, league.days, league.players, listSearch).items)
      listed.push_back(item.game.GameNumber());
    // The list comes sorted by day and round, not in record order, so both sides are sorted to
    // compare just which games were found.
    std::sort(listed.begin(), listed.end());
    std::vector<std::string> expected = c.found;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected) << "Show Games, round \"" << c.typed << '"';
  }
}

// A search by date reads every record; the dialog shows how far it is.
TEST(GameSearch, ASearchByDateReportsItsWalkToTheLastRecord) {
  League league;
  AddDay(league.days, "95030001", "05.03.1995");
  AddDay(league.days, "95040001", "02.04.1995");
  // Games g0 to g2 fall in March, g3 and g4 in April, so the pattern below matches two.
  for (int i = 0; i < 5; ++i) league.Add("g" + std::to_string(i), 100, i < 3 ? "95030001" : "95040001");
  GameSearch search;
  search.datePattern = "*.4.*";
  std::vector<std::pair<std::int32_t, std::int32_t>> heard;
  const std::vector<FoundGame> found =
      FindGames(league.games, league.days, search, [&heard](std::int32_t done, std::int32_t total) {
        heard.emplace_back(done, total);
      });
  EXPECT_EQ(found.size(), 2u);
  // With five records the callback is heard at the first and at the last one, whether or not the
  // record matched.
  EXPECT_EQ(heard, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 5}, {5, 5}}));
}

TEST(MatchingGameLine, ShowsNumbersDateRoundScoreAndPlayer) {
  // Round and score are padded with zeros to two and three digits: 3 becomes 03 and 5 becomes 005.
  const GameRecord game = GameScoring(5, "95030017", "95030002", "3");
  EXPECT_EQ(MatchingGameLine(game, "12.03.1995", "Anna Berger"),
            "95030001   95030002   12.03.1995   03     005       Anna Berger");
  // An empty date takes no width, so just the blanks around it remain and the columns after it
  // move left.
  EXPECT_EQ(MatchingGameLine(GameScoring(300, "", "95039999", "12"), "", ""),
            "95030001   95039999      12     300       ");
}

// The limit counts matching games only; a 100th match ends the search and
// is not listed, however good it is.
TEST(ListGames, StopsAfter99MatchingGames) {
  League league;
  AddDay(league.days, "95030001", "05.03.1995");
  AddPlayer(league.players, "95030001", "Anna", "Berger");
  // The scores run from 100 to 198, so g98 is the best of them and all 99 pass the minimum.
  for (int i = 0; i < 99; ++i) league.Add("g" + std::to_string(i), 100 + i, "95030001");
  // A hundredth record below the minimum, which must not use up the limit.
  league.Add("low", 50, "95030001");

  GameListSearch search;
  search.minScore = "100";
  GameList list = ListGames(league.games, league.days, league.players, search);
  EXPECT_EQ(list.items.Count(), kGameListLimit);
  // Reaching the limit exactly does not count as having more.
  EXPECT_FALSE(list.more);
  EXPECT_EQ(list.items[0].game.GameNumber(), "g98");
  EXPECT_EQ(list.items[0].dayText, "05.03.1995");
  EXPECT_EQ(list.items[0].playerText, "Anna Berger");

  // Stored last, this is the hundredth match: it sets the flag, but despite its 300 the list still
  // begins with g98.
  league.Add("best", 300, "95030001");
  list = ListGames(league.games, league.days, league.players, search);
  EXPECT_EQ(list.items.Count(), kGameListLimit);
  EXPECT_TRUE(list.more);
  EXPECT_EQ(list.items[0].game.GameNumber(), "g98");

  // A game number finds its game whatever the range.
  search.gameNumber = "low12345";
  EXPECT_EQ(ListGames(league.games, league.days, league.players, search).items.Count(), 0u);
  league.Add("low12345", 50, "95030001");
  list = ListGames(league.games, league.days, league.players, search);
  ASSERT_EQ(list.items.Count(), 1u);
  EXPECT_EQ(list.items[0].game.Score(), "50");
}

}  // namespace
}  // namespace kelvaro
