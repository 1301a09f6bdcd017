// The commands that only read: info, stats, top20, ranking and day, each
// checked line by line on the fixture league.
#include <gtest/gtest.h>

#include "cli_league.h"

namespace kelvaro::testing {
namespace {

using Lines = std::vector<std::string>;

class QueryCommands : public CliLeague {};

// Runs the tool and expects it to succeed without a word on standard error.
Lines Succeeding(const std::vector<std::string>& arguments) {
  const ToolResult result = RunTool(arguments);
  // A failure here does not end the test and the lines are returned all the same, so callers that
  // index them check the size first.
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  return result.Lines();
}

TEST_F(QueryCommands, InfoCountsTheRecordsOfEachTable) {
  // The parentheses around Lines{...} are needed: the preprocessor would otherwise split the
  // macro's arguments at the commas between the braces. In each table active and deleted records
  // add up to the total, as in 6 + 1 = 7 games.
  EXPECT_EQ(Succeeding({"info"}), (Lines{
                                      "Data folder " + (std::filesystem::current_path() / "DATEN").string(),
                                      "PLAYER.DBF: 4 records, 3 active, 1 deleted",
                                      "COMPDAY.DBF: 2 records, 2 active, 0 deleted",
                                      "GAMES.DBF: 7 records, 6 active, 1 deleted",
                                  }));
}

// The three games have 12, 21 and 20 shots, 53 in all. Of these 33 are first shots, bonus shots
// included: 12 strikes / 33 = 36.36 %, and (120 + 55 + 90) / 33 = 8.03 pins. The 20 second shots
// are 10 spares and 10 gutterballs, 50 % each. The chances for the first shot go by the 30 frames
// without bonus shots, so 5, 9 and 10 pins come to 10 / 30 = 33.33 each.
TEST_F(QueryCommands, StatsShowsEveryValueOfTheDialog) {
  // Anna: 300, 150 (spares 5/ and a 5) and 90 (9- in every frame).
  EXPECT_EQ(Succeeding({"stats", "95010001"}), (Lines{
                                                   "Games: 3",
                                                   "Shots: 53",
                                                   "Max Points: 300",
                                                   "Avg Points: 180.00",
                                                   "Min Points: 90",
                                                   "1st Shot Pins: 8.03",
                                                   "Pins per Frame: 9.67",
                                                   "Gutterballs: 10  18.87 %",
                                                   "with 1st Shot: 0  0.00 %",
                                                   "with 2nd Shot: 10  50.00 %",
                                                   "Strikes: 12  36.36 %",
                                                   "Spares: 10  50.00 %",
                                                   "HCP 's: 2  66.67 %",
                                                   "Pins for Spare: 5.00",
                                                   "Chance for 0 pins: 0.00  50.00",
                                                   "Chance for 1 pins: 0.00  0.00",
                                                   "Chance for 2 pins: 0.00  0.00",
                                                   "Chance for 3 pins: 0.00  0.00",
                                                   "Chance for 4 pins: 0.00  0.00",
                                                   "Chance for 5 pins: 33.33  50.00",
                                                   "Chance for 6 pins: 0.00  0.00",
                                                   "Chance for 7 pins: 0.00  0.00",
                                                   "Chance for 8 pins: 0.00  0.00",
                                                   "Chance for 9 pins: 33.33  0.00",
                                                   "Chance for 10 pins: 33.33  0.00",
                                               }));
}

TEST_F(QueryCommands, StatsOfAPlayerWithoutGamesShowTheZeroCases) {
  // Carl's only game is deleted.
  const Lines lines = Succeeding({"stats", "95010003"});
  // An ASSERT, because the indexes below would read past the end of a shorter list.
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "Games: 0");
  EXPECT_EQ(lines[3], "Avg Points: 0.00");
  EXPECT_EQ(lines[4], "Min Points: 0");
  // None out of none is shown as 100 %, for strikes and spares alike.
  EXPECT_EQ(lines[10], "Strikes: 0  100.00 %");
  EXPECT_EQ(lines[11], "Spares: 0  100.00 %");
  EXPECT_EQ(lines[13], "Pins for Spare: 0.00");
  EXPECT_EQ(lines[14], "Chance for 0 pins: 0 %  0 %");
  EXPECT_EQ(lines[24], "Chance for 10 pins: 0 %  0 %");
}

// The tie is at 90 points: Jörg's game of 05.03. stands before Anna's of 10.03. A game of 0 points
// is listed like the others, which makes six rows for the six active games.
TEST_F(QueryCommands, Top20ListsTheBestGamesWithTheTitle) {
  // Of equal scores the earlier day first; the deleted 300 is not listed.
  EXPECT_EQ(Succeeding({"top20"}), (Lines{
                                       "**** Top 20 from 12.03.1995 ****",
                                       "01.   05.03.1995    01      300     Anna Berger",
                                       "02.   10.03.1995    01      170     Jörg Müller",
                                       "03.   05.03.1995    02      150     Anna Berger",
                                       "04.   05.03.1995    01      090     Jörg Müller",
                                       "05.   10.03.1995    01      090     Anna Berger",
                                       "06.   05.03.1995    02      000     Jörg Müller",
                                   }));
}

// A lost day takes nothing away: Anna keeps her 360 and Jörg has 80, although each lost once. Carl
// has no active game and is still listed, with 0. The dots fill the name's column by characters
// and not by bytes, so "Jörg Müller", two bytes longer in UTF-8, gets as many as "Anna Berger".
TEST_F(QueryCommands, RankingListsThePlayersByRank) {
  // Three players start at rank 1. 05.03.: Anna beats Jörg by 210 and by
  // 150 pins, 360 points; 10.03.: Jörg (now rank 2) beats Anna (rank 1) by
  // 80, 80 points.
  EXPECT_EQ(Succeeding({"ranking"}), (Lines{
                                         "01.    Anna Berger .................................   360",
                                         "02.    Jörg Müller .................................    80",
                                         "03.    Carl Dahl ...................................     0",
                                     }));
}

TEST_F(QueryCommands, RankingOfOnePlayerFillsTheTwelveRowsOfTheDialog) {
  // Every ranked day gives a result; those of 0.0 points stay empty rows.
  Lines expected(12);
  // Only the first row is filled; the other eleven remain the empty strings the vector was made
  // with.
  expected[0] = "10.03.\t80.0";
  EXPECT_EQ(Succeeding({"ranking", "--player", "Jörg Müller"}), expected);
  // Jörg scored on the later day and Anna on the earlier one, and both results stand in the first
  // row. Whichever way the days are ordered, a day without points therefore leaves no gap before
  // one with points.
  expected[0] = "05.03.\t360.0";
  EXPECT_EQ(Succeeding({"ranking", "--player", "Anna Berger"}), expected);
  // A player without any result still gets all twelve rows, not an empty answer.
  EXPECT_EQ(Succeeding({"ranking", "--player", "Carl Dahl"}), Lines(12));
}

TEST_F(QueryCommands, DayListsTheGamesByRoundAndScoreThenThePlayersByAverage) {
  EXPECT_EQ(Succeeding({"day", "95030001"}),
            (Lines{
                "1\t95010001\tAnna Berger\tX\tX\tX\tX\tX\tX\tX\tX\tX\tXX\tX\t30 60 90 120 150 180 210 240 270 300",
                "1\t95010002\tJörg Müller\t81\t81\t81\t81\t81\t81\t81\t81\t81\t81\t\t9 18 27 36 45 54 63 72 81 90",
                "2\t95010001\tAnna Berger\t5/\t5/\t5/\t5/\t5/\t5/\t5/\t5/\t5/\t5/\t5\t15 30 45 60 75 90 105 120 135 150",
                "2\t95010002\tJörg Müller\t--\t--\t--\t--\t--\t--\t--\t--\t--\t--\t\t0 0 0 0 0 0 0 0 0 0",
                "",
                "Anna Berger\t 225.00   300   150  12 ( 52.17%)   10 (100.00%)  ",
                "Jörg Müller\t  45.00    90     0   0 (  0.00%)    0 (  0.00%)  ",
            }));
}

// A round is shown as its number (" 2", as other tools write it, is 2),
// with rounds in the order of their numbers; a text that names no round
// is shown as stored, after the rounds.
TEST_F(QueryCommands, DayShowsTheRoundsByNumber) {
  // The rounds are added out of order, so the order in which the games are stored cannot produce
  // the expected list.
  for (const char* round : {"10", " 2", "AB", "01"}) AddGame(kEightOne, "95010001", "95030002", round);
  std::vector<std::string> rounds;
  for (const std::string& line : Succeeding({"day", "95030002"})) {
    // The empty line ends the games; the averages after it begin with a name and not a round.
    if (line.empty()) break;
    rounds.push_back(line.substr(0, line.find('\t')));
  }
  // As texts "10" would sort before "2"; by number it comes after.
  EXPECT_EQ(rounds, (std::vector<std::string>{"1", "1", "01", "2", "10", "AB"}));
}

TEST_F(QueryCommands, DayOfAPlayerNotInThePlayerListShowsAnEmptyName) {
  // No player has this number, and the game is listed and averaged nevertheless.
  AddGame(kEightOne, "95019999", "95030002", "2");
  const Lines lines = Succeeding({"day", "95030002"});
  // Three games, the empty line and one average for each of the three players.
  ASSERT_EQ(lines.size(), 7u);
  // The name's field is empty but its tab remains, so the frames stay in their columns.
  EXPECT_EQ(lines[2], "2\t95019999\t\t81\t81\t81\t81\t81\t81\t81\t81\t81\t81\t\t9 18 27 36 45 54 63 72 81 90");
  EXPECT_EQ(lines[3], "");
  // Of equal averages the later summary comes first.
  EXPECT_EQ(lines[4], "Jörg Müller\t 170.00   170   170   0 (  0.00%)   10 (100.00%)  ");
  // Each player has one game that day, so average, best and worst are the same number: ten frames
  // of 8 + 1 pins make 90.
  EXPECT_EQ(lines[5], "\t  90.00    90    90   0 (  0.00%)    0 (  0.00%)  ");
  EXPECT_EQ(lines[6], "Anna Berger\t  90.00    90    90   0 (  0.00%)    0 (  0.00%)  ");
}

}  // namespace
}  // namespace kelvaro::testing
