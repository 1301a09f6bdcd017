#include "print/comp_day_pages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "records/conventions.h"

namespace kelvaro {
namespace {

using testing::GameScoring;

// The forms a round is stored in: with the leading zero an old
// installation may have typed, as the game dialog stores it, right-aligned
// as other dBase tools write numbers.
std::string ZeroPadded(int round) { return TwoDigits(round); }
std::string Plain(int round) { return std::to_string(round); }
std::string RightAligned(int round) { return round < 10 ? " " + Plain(round) : Plain(round); }

// A day of rounds of the given sizes, every game of its own player (so that
// the summaries are as many as the largest round), scores falling.
GameRecordList DayOfRounds(const std::vector<int>& roundSizes, std::string (*roundText)(int) = ZeroPadded) {
  GameRecordList games(GameRecordOrder::ByRoundScore);
  for (std::size_t r = 0; r < roundSizes.size(); ++r) {
    for (int g = 0; g < roundSizes[r]; ++g) {
      GameRecord game = GameScoring(200 - g, "9403" + std::to_string(1000 + g), "95030001", roundText(static_cast<int>(r + 1)));
      game.SetGameNumber(std::to_string(r + 1) + "-" + std::to_string(g + 1));
      games.Insert(game);
    }
  }
  return games;
}

// The number of games on each page.
std::vector<std::size_t> GamesPerPage(const std::vector<CompDayPage>& pages) {
  std::vector<std::size_t> counts;
  for (const CompDayPage& page : pages) counts.push_back(page.games.Count());
  return counts;
}

std::vector<bool> StatisticsShown(const std::vector<CompDayPage>& pages) {
  std::vector<bool> shown;
  for (const CompDayPage& page : pages) shown.push_back(page.showStatistics);
  return shown;
}

using Counts = std::vector<std::size_t>;

TEST(PlanCompDayPages, TenRoundsOfFourTakeFiveRoundsAPage) {
  const GameRecordList games = DayOfRounds(std::vector<int>(10, 4));
  // Page 1: after k rounds y = 39 + 44 k; the sixth would need 259 + 36.
  // Page 2 from y = 19 ends at 239; the statistics of 4 players need 41.
  const std::vector<CompDayPage> off = PlanCompDayPages(games, 4, PageFormat{}, false);
  EXPECT_EQ(GamesPerPage(off), (Counts{20, 20}));
  EXPECT_EQ(StatisticsShown(off), (std::vector<bool>{false, false}));
  ASSERT_EQ(off.size(), 2u);
  EXPECT_TRUE(off[0].hasHeading);
  EXPECT_FALSE(off[1].hasHeading);
  EXPECT_EQ(off[1].games[0].Round(), "06");
  for (const CompDayPage& page : off) EXPECT_EQ(page.pageCount, 2);
  EXPECT_EQ(off[1].pageNumber, 2);

  const std::vector<CompDayPage> always = PlanCompDayPages(games, 4, PageFormat{}, true);
  EXPECT_EQ(GamesPerPage(always), (Counts{20, 20, 0})) << "the statistics get a page of their own";
  EXPECT_EQ(StatisticsShown(always), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(always[2].hasHeading);
  EXPECT_EQ(always[2].pageCount, 3);
  EXPECT_EQ(always[2].pageNumber, 3);
}

// Round 10 after round 9 whatever the form of the stored rounds, so that
// page 2 holds rounds 6 to 10.
TEST(PlanCompDayPages, TenRoundsGoByNumberInEveryStoredForm) {
  for (auto* roundText : {ZeroPadded, Plain, RightAligned}) {
    const std::vector<CompDayPage> pages = PlanCompDayPages(DayOfRounds(std::vector<int>(10, 4), roundText), 4,
                                                            PageFormat{}, false);
    ASSERT_EQ(GamesPerPage(pages), (Counts{20, 20})) << roundText(1);
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(pages[0].games[i].Round(), roundText(1 + i / 4));
      EXPECT_EQ(pages[1].games[i].Round(), roundText(6 + i / 4));
    }
  }
}

TEST(PlanCompDayPages, TwoSmallRoundsLeaveRoomForTheStatistics) {
  // y after the rounds = 39 + 2 × (27 + 8) = 109; 109 + 36 ≤ 275.
  for (bool statisticsAlways : {false, true}) {
    const std::vector<CompDayPage> pages = PlanCompDayPages(DayOfRounds({3, 3}), 3, PageFormat{}, statisticsAlways);
    EXPECT_EQ(GamesPerPage(pages), (Counts{6}));
    EXPECT_EQ(StatisticsShown(pages), (std::vector<bool>{true}));
  }
}

TEST(PlanCompDayPages, TheStatisticsNeedTheirRoomBelowTheLastRound) {
  // One round of three: y = 39 + 27 + 8 = 74; three players need 36 mm,
  // so the usable bottom must reach 110 mm.
  PageFormat format;
  format.down = 0;
  format.length = 1100;
  EXPECT_EQ(StatisticsShown(PlanCompDayPages(DayOfRounds({3}), 3, format, false)), (std::vector<bool>{true}));
  format.length = 1099;
  EXPECT_EQ(StatisticsShown(PlanCompDayPages(DayOfRounds({3}), 3, format, false)), (std::vector<bool>{false}));
  EXPECT_EQ(GamesPerPage(PlanCompDayPages(DayOfRounds({3}), 3, format, true)), (Counts{3, 0}));
}

TEST(PlanCompDayPages, TheLastPageShowsTheStatisticsWhenTheyFitThere) {
  // Page 1 is closed without room below its rounds; page 2 has plenty:
  // from y = 19 two rounds end at 19 + 72 + 8 + 9 + 8 = 116, and the
  // statistics of 2 players need 31 mm.
  for (bool statisticsAlways : {false, true}) {
    const std::vector<CompDayPage> pages = PlanCompDayPages(DayOfRounds({24, 8, 1}), 2, PageFormat{}, statisticsAlways);
    EXPECT_EQ(GamesPerPage(pages), (Counts{24, 9}));
    EXPECT_EQ(StatisticsShown(pages).back(), true);
    EXPECT_EQ(StatisticsShown(pages).front(), statisticsAlways);
  }
}

struct RoundCase {
  const char* name;
  std::vector<int> rounds;
  Counts perPage;
};

void PrintTo(const RoundCase& c, std::ostream* os) {
  *os << "rounds of";
  for (int size : c.rounds) *os << " " << size;
}

class RoundFitTest : public ::testing::TestWithParam<RoundCase> {};

// The default page: B = 275 mm, page 1 from 39 mm, the others from 19 mm,
// 9 mm a game; a round is placed while B > y + 9 × its games.
TEST_P(RoundFitTest, RoundsGoWhereTheyFit) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(GamesPerPage(PlanCompDayPages(DayOfRounds(c.rounds), 1, PageFormat{}, false)), c.perPage);
}

INSTANTIATE_TEST_SUITE_P(
    DefaultFormat, RoundFitTest,
    ::testing::Values(
        // 39 + 234 = 273 < 275.
        RoundCase{"TwentySixGamesFitOnPageOne", {26}, {26}},
        // 39 + 243 = 282, but 19 + 243 = 262 on page 2: page 1 keeps only its heading.
        RoundCase{"TwentySevenGamesMoveToPageTwo", {27}, {0, 27}},
        // A round of 5 needs 45 mm and 8 after it: 39 + 4 × 53 = 251; 251 + 45 > 275.
        RoundCase{"FourRoundsOfFiveThenANewPage", {5, 5, 5, 5, 5}, {20, 5}},
        // 19 + 252 = 271 < 275 fits a page; 29 games fit on no page and are split.
        RoundCase{"TwentyEightGamesFitOnAContinuationPage", {4, 28}, {4, 28}},
        RoundCase{"FortyGamesAreSplitAfterTheTwentySixthOnPageOne", {40}, {26, 14}},
        RoundCase{"SixtyGamesGoOnOverThreePages", {60}, {26, 28, 6}},
        // After a round of 4 (y = 83) the long round fills page 1: 83 + 9 × 21 = 272.
        RoundCase{"ALongRoundStartsRightAfterTheRoundBefore", {4, 30, 2}, {25, 11}}),
    [](const ::testing::TestParamInfo<RoundCase>& param) { return std::string(param.param.name); });

TEST(PlanCompDayPages, ASplitRoundNumbersItsSheetsOnAndLosesNoGame) {
  const GameRecordList games = DayOfRounds({4, 60, 3});
  const std::vector<CompDayPage> pages = PlanCompDayPages(games, 60, PageFormat{}, true);
  ASSERT_EQ(GamesPerPage(pages), (Counts{25, 28, 14, 0}));
  EXPECT_EQ(pages[0].earlierGamesOfFirstRound, 0);
  EXPECT_EQ(pages[1].earlierGamesOfFirstRound, 21);
  EXPECT_EQ(pages[2].earlierGamesOfFirstRound, 49);
  EXPECT_EQ(pages[2].games[10].Round(), "02");
  EXPECT_EQ(pages[2].games[11].Round(), "03");
  std::vector<std::string> printed;
  for (const CompDayPage& page : pages) {
    for (const GameRecord& game : page.games) printed.push_back(game.GameNumber());
  }
  std::vector<std::string> all;
  for (const GameRecord& game : games) all.push_back(game.GameNumber());
  EXPECT_EQ(printed, all) << "every game once, in the day's order";
}

TEST(PlanCompDayPages, APageTooShortForOneGameStillTakesOneAPage) {
  PageFormat format;
  format.down = 0;
  format.length = 250;  // B = 25 mm: not even one game fits below 19 mm
  const std::vector<CompDayPage> pages = PlanCompDayPages(DayOfRounds({3}), 3, format, false);
  EXPECT_EQ(GamesPerPage(pages), (Counts{0, 1, 1, 1}));
}

TEST(PlanCompDayPages, ADayWithoutGamesHasNoPage) {
  const GameRecordList none(GameRecordOrder::ByRoundScore);
  EXPECT_TRUE(PlanCompDayPages(none, 0, PageFormat{}, false).empty());
  EXPECT_TRUE(PlanCompDayPages(none, 0, PageFormat{}, true).empty());
}

TEST(PlanCompDayPages, EqualGamesOfARoundAreSortedOnceMoreOnTheirPage) {
  GameRecordList games(GameRecordOrder::ByRoundScore);
  for (const char* number : {"first", "second", "third"}) {
    GameRecord game = GameScoring(180, "94030001", "95030001", "1");
    game.SetGameNumber(number);
    games.Insert(game);
  }
  ASSERT_EQ(games[0].GameNumber(), "third") << "in the day's list the last stored comes first";
  const std::vector<CompDayPage> pages = PlanCompDayPages(games, 1, PageFormat{}, false);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].games[0].GameNumber(), "first");
  EXPECT_EQ(pages[0].games[1].GameNumber(), "second");
  EXPECT_EQ(pages[0].games[2].GameNumber(), "third");
}

}  // namespace
}  // namespace kelvaro
