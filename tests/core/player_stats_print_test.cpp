/*
 * Checks the printed player statistics at two levels. PlayerStatsBlock formats one player's
 * figures as eight lines whose first character is a marker, and PlayerStatsPages collects the
 * figures from the game table, adds the header and spreads the blocks over pages, where the
 * markers no longer appear. Expected texts are compared character by character, so column widths
 * and padding are part of what is tested. The header carries the current date, which is why the
 * page tests run with a fixed one.
 */
#include "print/player_stats_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::AddPlayer;
using testing::AppendGame;
using testing::FixedToday;
using testing::Frames;
using testing::GameOf;
using testing::TempDir;

// Drops positions and flags, so that a failed comparison shows plain texts; tests that care about
// y or flags look at the lines themselves.
std::vector<std::string> TextsOf(const std::vector<PrintLine>& lines) {
  std::vector<std::string> texts;
  for (const PrintLine& line : lines) texts.push_back(line.text);
  return texts;
}

std::vector<std::string> TextsOf(const LinePage& page) { return TextsOf(page.Lines()); }

TEST(PlayerStatsBlock, EightLinesWithTheBlockMarkers) {
  // The figures are set by hand and need not form a possible set of games. The quotients are 475 /
  // 3 = 158.33 for the average, 5 / 14 = 35.71 % strikes, 6 / 9 = 66.67 % spares, 1 / 3 = 33.33 %
  // on the HCP line, 120 / 14 = 8.57 first shot pins per strike chance and 248 / 30 = 8.27 pins
  // per frame.
  PlayerStats stats;
  stats.games = 3;
  stats.frames = 30;
  stats.points = 475;
  stats.maxScore = 180;
  stats.minScore = 140;
  stats.shots = 52;
  stats.strikes = 5;
  stats.strikeChances = 14;
  stats.spares = 6;
  stats.spareChances = 9;
  stats.thirdBalls = 1;
  stats.firstShotPins = 120;
  stats.framePins = 248;
  const std::vector<PrintLine> block = PlayerStatsBlock("94030001", "Anna Berger", stats);
  EXPECT_EQ(TextsOf(block), (std::vector<std::string>{
                                "+Player   : 94030001  Anna Berger",
                                "-Games    :      3                   Max Score :    180",
                                "-Frames   :     30                   Avg Score : 158.33",
                                "-Shots    :     52                   Min Score :    140",
                                "-Strikes  :      5   (  35.71% )",
                                "-Spares   :      6   (  66.67% )     1st Shot Pins  : 8.57",
                                "-HCP      :      1   (  33.33% )     Pins per Frame : 8.27",
                                "-",
                            }));
  // The line with the player's name is the one bold line of the block.
  EXPECT_EQ(block[0].flags, PrintLine::kBold);
  for (std::size_t i = 1; i < block.size(); ++i) EXPECT_EQ(block[i].flags, 0) << i;
}

TEST(PlayerStatsBlock, ALargeCountKeepsItsColumns) {
  PlayerStats stats;
  stats.games = 1234;
  // Index 0 holds the marker, so the label begins at 1. The count is right-aligned in six
  // characters from 12 to 17, and 19 blanks lead to the second column at 37; a wider count must
  // use up its own padding and not push that column.
  const std::string games = PlayerStatsBlock("94030001", "A B", stats)[1].text;
  EXPECT_EQ(games.substr(1, 11), "Games    : ");
  EXPECT_EQ(games.substr(12, 6), "  1234");
  EXPECT_EQ(games.substr(18, 19), std::string(19, ' '));
  EXPECT_EQ(games.substr(37, 12), "Max Score : ");
}

TEST(PlayerStatsBlock, APlayerWithoutGamesShowsTheZeroRules) {
  // A rate with no chances prints as 100 %, an average with no games as 0.00. The minimum prints
  // as 0 although a fresh record holds 301 there.
  const std::vector<std::string> texts = TextsOf(PlayerStatsBlock("94030009", "", PlayerStats{}));
  EXPECT_EQ(texts[0], "+Player   : 94030009  ");
  EXPECT_EQ(texts[1], "-Games    :      0                   Max Score :      0");
  EXPECT_EQ(texts[2], "-Frames   :      0                   Avg Score :   0.00");
  EXPECT_EQ(texts[3], "-Shots    :      0                   Min Score :      0");
  EXPECT_EQ(texts[4], "-Strikes  :      0   ( 100.00% )");
  EXPECT_EQ(texts[5], "-Spares   :      0   ( 100.00% )     1st Shot Pins  : 0.00");
  EXPECT_EQ(texts[6], "-HCP      :      0   ( 100.00% )     Pins per Frame : 0.00");
}

TEST(PlayerStatsHeader, NamesTodayAndLeavesAnEmptyLine) {
  FixedToday today("19940315");
  EXPECT_EQ(PlayerStatsHeader().lines,
            (std::vector<std::string>{"------------ Player Statistics from 15.03.1994 ------------", ""}));
}

// Members are built in this order and destroyed in reverse, so the directory and the date are set
// up before the tables and outlive them. Keep dir first.
struct StatsLeague {
  TempDir dir;
  FixedToday today{"19940315"};
  PlayerTable players;
  GameTable games;
};

TEST(PlayerStatsPages, OnePlayerGivesOnePageFromTheGamesTable) {
  StatsLeague league;
  AddPlayer(league.players, "94030001", "Anna", "Berger");
  // The perfect game has 12 shots and 12 strike chances, the gutter game 20 shots and 10 strike
  // chances. Together that gives 32 shots, 12 / 22 = 54.55 % strikes and 120 / 22 = 5.45 first
  // shot pins. Pins per frame is 100 / 20 = 5.00, because the two bonus balls of the tenth do not
  // count as frame pins.
  AppendGame(league.games, GameOf(Frames("X ", 9) + "XXX", "94030001"));
  AppendGame(league.games, GameOf(Frames("--", 10), "94030001"));
  // A game of a player who was not asked for; it must not change any figure on the page.
  AppendGame(league.games, GameOf(Frames("81", 10), "94030002"));
  const std::vector<LinePage> pages = PlayerStatsPages(league.games, league.players, {"94030001"}, PageFormat{});
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(TextsOf(pages[0]), (std::vector<std::string>{
                                   "------------ Player Statistics from 15.03.1994 ------------  -01-",
                                   "",
                                   "Player   : 94030001  Anna Berger",
                                   "Games    :      2                   Max Score :    300",
                                   "Frames   :     20                   Avg Score : 150.00",
                                   "Shots    :     32                   Min Score :      0",
                                   "Strikes  :     12   (  54.55% )",
                                   "Spares   :      0   (   0.00% )     1st Shot Pins  : 5.45",
                                   "HCP      :      1   (  50.00% )     Pins per Frame : 5.00",
                                   "",
                               }));
  EXPECT_EQ(pages[0].Lines()[2].y, 250) << "the body begins in row 3 below the header";
  EXPECT_EQ(pages[0].Lines()[2].flags, PrintLine::kBold);
}

// All players are one walk over the games: the progress follows the games.
TEST(PlayerStatsPages, ReportsTheWalkOverTheGames) {
  StatsLeague league;
  AppendGame(league.games, GameOf(Frames("81", 10), "94030002"));
  AppendGame(league.games, GameOf(Frames("81", 10), "94030001"));
  std::vector<std::pair<std::int32_t, std::int32_t>> heard;
  // Three players are asked for but two games exist, so the total is 2, and the third player adds
  // no step of his own.
  PlayerStatsPages(league.games, league.players, {"94030001", "94030002", "94030003"}, PageFormat{},
                   [&heard](std::int32_t done, std::int32_t total) { heard.emplace_back(done, total); });
  EXPECT_EQ(heard, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 2}, {2, 2}}));
}

TEST(PlayerStatsPages, SevenPlayersTakeTwoPagesAndNoBlockSplits) {
  StatsLeague league;
  std::vector<std::string> numbers;
  for (int i = 1; i <= 7; ++i) {
    const std::string number = "9403000" + std::to_string(i);
    AddPlayer(league.players, number, "First" + std::to_string(i), "Name");
    numbers.push_back(number);
  }
  // With this one there are eight blocks of eight lines: six fill 48 body lines on the first page,
  // and two make the 16 on the second. No games are stored, so the blocks show zero figures but
  // keep their full height.
  numbers.push_back("94039999");  // no such player
  const std::vector<LinePage> pages = PlayerStatsPages(league.games, league.players, numbers, PageFormat{});
  ASSERT_EQ(pages.size(), 2u);
  const std::vector<std::string> first = TextsOf(pages[0]);
  ASSERT_EQ(first.size(), 2u + 48u) << "blocks 1 to 6; the seventh would end on line 56 of 55";
  EXPECT_EQ(first[2], "Player   : 94030001  First1 Name");
  // Two header lines and five blocks of eight come before it: 2 + 40 = 42.
  EXPECT_EQ(first[42], "Player   : 94030006  First6 Name");
  const std::vector<std::string> second = TextsOf(pages[1]);
  ASSERT_EQ(second.size(), 2u + 16u);
  EXPECT_EQ(second[0], "------------ Player Statistics from 15.03.1994 ------------  -02-");
  EXPECT_EQ(second[2], "Player   : 94030007  First7 Name");
  EXPECT_EQ(second[10], "Player   : 94039999  ") << "a number no player has prints with an empty name";
}

}  // namespace
}  // namespace kelvaro
