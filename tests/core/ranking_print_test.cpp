/*
 * Checks how a ranking becomes a printable page: RankingLines turns a Ranking into text lines, and
 * RankingPage places them below a page line and a title. The page tests pass made-up lines, so
 * they need no tables; the last test runs both steps on a small league.
 */
#include "print/ranking_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ranking/ranking.h"
#include "test_league.h"

namespace kelvaro {
namespace {

using testing::FixedToday;
using testing::TestLeague;

std::vector<std::string> Places(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("place " + std::to_string(i));
  return lines;
}

TEST(RankingPage, PageLineTitleAndFortyPlacesInCoarseUnits) {
  // The title prints the current date, so the day is fixed before the page is made.
  FixedToday today("19950320");
  const CoarsePage page = RankingPage(Places(41), PageFormat{});
  ASSERT_EQ(page.marks.size(), 2u + 40u) << "places beyond the 40th are left out";
  EXPECT_EQ(page.marks[0], CoarseMark::Text(61, 30, MarkFont{"Times New Roman", 400, 10}, 0,
                                            "Page 01 / 01                 Kelvaro 1.1"));
  EXPECT_EQ(page.marks[1], CoarseMark::Text(61, 55, MarkFont{"Courier New", 700, 16}, 0,
                                            "*** *** ***     Playerranking from 20.03.1995     *** *** ***"));
  const MarkFont places{"Courier New", 400, 15};
  EXPECT_EQ(page.marks[2], CoarseMark::Text(61, 85, places, 0, "place 1"));
  // Places start 30 below the title and are 18 apart, so the 40th stands at 85 + 39 * 18 = 787.
  EXPECT_EQ(page.marks[3].y, 103);
  EXPECT_EQ(page.marks[41], CoarseMark::Text(61, 787, places, 0, "place 40"));
}

TEST(RankingPage, AnEmptyRankingPrintsThePageLineAndTheTitle) {
  const CoarsePage page = RankingPage({}, PageFormat{});
  ASSERT_EQ(page.marks.size(), 2u);
  EXPECT_EQ(page.marks[0].y, 30);
  EXPECT_EQ(page.marks[1].y, 55);
}

TEST(RankingPage, TheMarginsAreTakenInCoarseUnits) {
  PageFormat format;
  // 330 becomes 100 coarse units. With no upper margin the title stands at 25 and the first place
  // at 25 + 30 = 55.
  format.left = 330;
  format.up = 0;
  const CoarsePage page = RankingPage(Places(1), format);
  EXPECT_EQ(page.marks[0].x, 100);
  EXPECT_EQ(page.marks[0].y, 0);
  EXPECT_EQ(page.marks[2].y, 55);
}

TEST(RankingLines, ThePlacesInRankOrderUpToTheLimit) {
  TestLeague league("19950320");
  league.AddPlayer("94030001", "Anna", "Berger");
  league.AddPlayer("94030002", "Bernd", "Kurz");
  league.AddPlayer("94030003", "Carla", "Dorn");
  league.AddDay("95030001", "12.03.1995");
  // The scores put the players in another order than the one they were added in. Bernd beats the
  // others by 50 and 100 pins, Carla beats Anna by 50, and Anna beats nobody, so the order is
  // Bernd, Carla, Anna.
  league.AddGame("95030001", "1", "94030002", 200);
  league.AddGame("95030001", "1", "94030003", 150);
  league.AddGame("95030001", "1", "94030001", 100);
  const Ranking ranking(league.games, league.days, league.players);
  const std::vector<std::string> lines = RankingLines(ranking, 45);
  ASSERT_EQ(lines.size(), 3u);
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], ranking.RankingLine(i, 45));
  EXPECT_EQ(lines[0].substr(0, 17), "01.    Bernd Kurz");
  // Seven characters for the rank and its gap, 45 for the name column and six for the points.
  EXPECT_EQ(lines[0].size(), 7u + 45u + 6u);
  // The third argument limits the number of lines, so Anna's third place is left out.
  EXPECT_EQ(RankingLines(ranking, 25, 2), (std::vector<std::string>{ranking.RankingLine(0, 25),
                                                                     ranking.RankingLine(1, 25)}));
  const CoarsePage page = RankingPage(lines, PageFormat{});
  // Page line and title come first, so the three places begin at mark 2.
  ASSERT_EQ(page.marks.size(), 5u);
  EXPECT_EQ(page.marks[2].text, lines[0]);
}

}  // namespace
}  // namespace kelvaro
