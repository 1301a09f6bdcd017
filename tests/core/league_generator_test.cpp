/*
 * Writes generated leagues into temporary folders and checks the resulting tables. Read turns the
 * three table files into a StoredLeague, deleted records included, and the tests hold that copy,
 * or the raw bytes of the files, against the rules a league has to keep. Small supplies parameters
 * with a fixed seed and reference date, of which a test changes only what it is about. Each test
 * creates a TempDir before it writes a league and then works with relative folder names such as
 * ".".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "generator/league_generator.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "records/scoring.h"
#include "records/slot_text.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::FileBytes;
using testing::TempDir;

// The tables of a generated league as the program reads them, deleted
// records included.
struct StoredLeague {
  struct Player {
    std::string number, name, firstname;
    bool deleted = false;
  };
  struct Day {
    std::string number, date;  // date as stored, YYYYMMDD
  };
  struct Game {
    GameRecord record;
    bool deleted = false;
  };
  std::vector<Player> players;
  std::vector<Day> days;
  std::vector<Game> games;
  // Deleted records are in players but not in this count, so the two differ by the number of
  // deleted players.
  std::size_t listedPlayers = 0;  // in the player table's list
};

// Walks the records by index instead of using the tables' lists, because the lists leave out
// deleted players. A failed read is reported through EXPECT and the walk goes on, so the caller
// still gets a league, possibly with a faulty record.
StoredLeague Read(const std::string& folder) {
  StoredLeague league;
  char flag = ' ';
  PlayerTable players(folder + "/DATEN/PLAYER.DBF");
  league.listedPlayers = players.Count();
  DbfTable& playerFile = players.Table();
  EXPECT_TRUE(playerFile.Open());
  // The buffer is sized to one slot after the file is open and is used again for each record.
  std::vector<char> record(playerFile.SlotLength());
  for (std::int32_t i = 0; i < playerFile.RecordCount(); ++i) {
    EXPECT_TRUE(playerFile.ReadRecord(i, record, flag));
    // The three fields adjoin: 0 + 9 = 9 and 9 + 21 = 30. A flag of '*' marks a deleted record.
    league.players.push_back({SlotText(record, 0, 9), SlotText(record, 9, 21), SlotText(record, 30, 21), flag == '*'});
  }
  playerFile.Close();

  CompDayTable days(folder + "/DATEN/COMPDAY.DBF");
  EXPECT_TRUE(days.Open());
  CompDayItem item;
  for (std::int32_t i = 0; i < days.RecordCount(); ++i) {
    EXPECT_TRUE(days.ReadRecord(i, item.bytes, flag));
    // The date is taken straight from the record's bytes, not converted for display, so that the
    // tests can cut the year and month out of YYYYMMDD and compare dates as text.
    league.days.push_back({item.Number(), SlotText(item.bytes, CompDayItem::kDate, 9)});
  }
  days.Close();

  GameTable games(folder + "/DATEN/GAMES.DBF");
  EXPECT_TRUE(games.Open());
  for (std::int32_t i = 0; i < games.RecordCount(); ++i) {
    // The entry is created first and filled in place. The reference holds only until the next
    // emplace_back, which may move the list.
    StoredLeague::Game& game = league.games.emplace_back();
    EXPECT_TRUE(games.ReadGame(i, game.record, flag));
    game.deleted = flag == '*';
  }
  games.Close();
  return league;
}

// The fixed seed and reference date make the outcome independent of the day the tests run, so
// counts and file bytes can be compared exactly.
LeagueParameters Small(const std::string& folder) {
  LeagueParameters parameters;
  parameters.folder = folder;
  parameters.games = 4000;
  parameters.players = 30;
  parameters.seed = 7;
  parameters.referenceDate = {2024, 6, 30};
  return parameters;
}

// Eight digits: year, a month 01 to 12, a counter from 0001.
bool IsRecordNumber(const std::string& number) {
  // Length and digits are checked first, so that substr stays in range and stoi cannot throw.
  // "24130001" then fails by its month and "24060000" by its counter.
  if (number.size() != 8 || number.find_first_not_of("0123456789") != std::string::npos) return false;
  const int month = std::stoi(number.substr(2, 2));
  return month >= 1 && month <= 12 && number.substr(4) != "0000";
}

TEST(LeagueGenerator, EveryGameIsValidAndCorrectlyScored) {
  TempDir dir;
  WriteLeague(Small("."));
  const StoredLeague league = Read(".");
  ASSERT_EQ(league.games.size(), 4000u);
  long total = 0;
  int deleted = 0;
  for (const auto& [stored, isDeleted] : league.games) {
    for (int frame = 1; frame <= 10; ++frame)
      ASSERT_TRUE(FrameIsValid(frame, stored.First(frame), stored.Second(frame), stored.Third()))
          << stored.GameNumber() << " frame " << frame;
    // The score is worked out again on a copy, so the stored text stays available for the
    // comparison.
    GameRecord rescored = stored;
    ComputeScore(rescored);
    ASSERT_EQ(stored.Score(), rescored.Score()) << stored.GameNumber();
    ASSERT_GE(stored.ScoreValue(), 0);
    ASSERT_LE(stored.ScoreValue(), 300);
    total += stored.ScoreValue();
    deleted += isDeleted;
  }
  // A league of ordinary club players, not of beginners or professionals.
  EXPECT_GT(total / 4000, 100);
  // The average is a whole-number division, so both bounds together admit totals from 404000 to
  // 799999.
  EXPECT_LT(total / 4000, 200);
  EXPECT_GT(deleted, 0);
  EXPECT_LT(deleted, 100);
}

TEST(LeagueGenerator, NumbersAreUniqueAndFromTheMonthOfTheirDay) {
  TempDir dir;
  WriteLeague(Small("."));
  const StoredLeague league = Read(".");
  std::set<std::string> numbers;
  for (const auto& player : league.players) {
    EXPECT_TRUE(IsRecordNumber(player.number)) << player.number;
    // insert reports false in second when the number is already there, which is how duplicates are
    // caught here and below.
    EXPECT_TRUE(numbers.insert(player.number).second) << player.number;
  }
  std::map<std::string, std::string> dayMonth;  // day number -> YYMM of its date
  for (const auto& day : league.days) {
    EXPECT_TRUE(IsRecordNumber(day.number)) << day.number;
    // A number starts with the year and month of the date: a day stored as 20240630 must have a
    // number beginning with 2406.
    EXPECT_EQ(day.number.substr(0, 4), day.date.substr(2, 4)) << day.number;
    EXPECT_TRUE(dayMonth.emplace(day.number, day.date.substr(2, 4)).second) << day.number;
  }
  // The set is emptied because a game may have the same number as a player; numbers need to be
  // unique only within their own table.
  numbers.clear();
  for (const auto& game : league.games) {
    const std::string number = game.record.GameNumber();
    EXPECT_TRUE(IsRecordNumber(number)) << number;
    EXPECT_TRUE(numbers.insert(number).second) << number;
    // An unknown day number yields an empty string from the map, which differs from the four
    // digits and so fails the check instead of throwing.
    EXPECT_EQ(number.substr(0, 4), dayMonth[game.record.CompDayNumber()]) << number;
  }
}

TEST(LeagueGenerator, GamesBelongToDaysAndPlayersOfTheLeague) {
  TempDir dir;
  WriteLeague(Small("."));
  const StoredLeague league = Read(".");
  std::set<std::string> players;
  int deletedPlayers = 0;
  bool beyondAscii = false;
  for (const auto& player : league.players) {
    players.insert(player.number);
    deletedPlayers += player.deleted;
    // Taken as unsigned char, since a plain char may be signed and bytes from 0x80 up would then
    // compare as negative.
    for (unsigned char c : player.name + player.firstname) beyondAscii |= c >= 0x80;
  }
  EXPECT_EQ(league.players.size(), 30u);
  EXPECT_GT(deletedPlayers, 0);
  // The player table lists exactly the records that are not deleted.
  EXPECT_EQ(league.listedPlayers, league.players.size() - static_cast<std::size_t>(deletedPlayers));
  EXPECT_TRUE(beyondAscii);

  std::set<std::string> days;
  int lastYear = 0;
  for (const auto& day : league.days) {
    days.insert(day.number);
    // Counts the days after 30.06.2023 up to and including the reference date. The upper bound can
    // be compared as text because YYYYMMDD sorts in date order.
    lastYear += CompareDates(StoredToDate(day.date), "30.06.2023") == 1 && day.date <= "20240630";
  }
  // Twelve months with four days each make 48; the next check wants more days than that, so the
  // league reaches back beyond one year.
  EXPECT_EQ(lastYear, 12 * 4);
  EXPECT_GT(league.days.size(), 12u * 4);

  for (const auto& game : league.games) {
    EXPECT_TRUE(days.count(game.record.CompDayNumber())) << game.record.GameNumber();
    // Deleted players count as known here: a game may belong to one of them.
    EXPECT_TRUE(players.count(game.record.PlayerNumber())) << game.record.GameNumber();
  }
}

// Each day's players bowl once in every round: every round of a day has the
// players of its first round (the last day's final round may be short).
void ExpectWholeRounds(const StoredLeague& league) {
  // Rounds are keyed as numbers, so round 10 sorts after round 9. The multiset keeps a player who
  // appears twice in a round, which a set would hide. A league without games leaves the map empty
  // and passes.
  std::map<std::string, std::map<int, std::multiset<std::string>>> rounds;  // day -> round -> players
  for (const auto& game : league.games)
    rounds[game.record.CompDayNumber()][TextToInt(game.record.Round())].insert(game.record.PlayerNumber());
  // The last day is the last record of the day table, so the check relies on days being stored in
  // date order.
  const std::string lastDay = league.days.empty() ? "" : league.days.back().number;
  for (const auto& [day, ofDay] : rounds) {
    const auto& first = ofDay.begin()->second;
    EXPECT_EQ(ofDay.begin()->first, 1) << day;
    // Copying the players into a set drops repeats; equal sizes mean nobody bowled twice in the
    // first round. Later whole rounds are equal to the first, so this covers them too.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size()) << day;
    int expected = 1;
    for (const auto& [round, players] : ofDay) {
      EXPECT_EQ(round, expected++) << day;
      if (day == lastDay && round == ofDay.rbegin()->first) {
        // includes needs both ranges sorted, as multisets are, and respects repeats: a short round
        // may lack players but can neither add one nor repeat one.
        EXPECT_TRUE(std::includes(first.begin(), first.end(), players.begin(), players.end())) << day;
      } else {
        EXPECT_EQ(players, first) << day << " round " << round;
      }
    }
  }
}

TEST(LeagueGenerator, WritesExactlyTheGamesAskedForInWholeRounds) {
  struct Case {
    std::int32_t games, players, days;
    int rounds;
  };
  // A days value of 0 leaves the number of days to the generator. The cases include a league
  // without games and one that asks for 30 days for only 50 games.
  for (const Case& c : {Case{4000, 30, 0, 3}, Case{1001, 7, 0, 3}, Case{97, 12, 10, 4}, Case{5, 2, 0, 2},
                        Case{0, 3, 0, 3}, Case{50, 40, 30, 3}}) {
    SCOPED_TRACE(std::to_string(c.games) + " games, " + std::to_string(c.players) + " players");
    // A new folder for each case, since WriteLeague refuses to replace tables that are already
    // there.
    TempDir dir;
    LeagueParameters parameters = Small(".");
    parameters.games = c.games;
    parameters.players = c.players;
    parameters.days = c.days;
    parameters.rounds = c.rounds;
    const LeagueSummary summary = WriteLeague(parameters);
    const StoredLeague league = Read(".");
    EXPECT_EQ(league.games.size(), static_cast<std::size_t>(c.games));
    EXPECT_EQ(summary.games, c.games);
    if (c.days > 0) {
      EXPECT_EQ(league.days.size(), static_cast<std::size_t>(c.days));
    }
    ExpectWholeRounds(league);
  }
}

TEST(LeagueGenerator, SameParametersGiveTheSameFiles) {
  TempDir dir;
  std::filesystem::create_directories("a");
  std::filesystem::create_directories("b");
  std::filesystem::create_directories("c");
  WriteLeague(Small("a"));
  WriteLeague(Small("b"));
  LeagueParameters otherSeed = Small("c");
  otherSeed.seed = 8;
  WriteLeague(otherSeed);
  for (const char* table : {"PLAYER.DBF", "COMPDAY.DBF", "GAMES.DBF"}) {
    const auto a = FileBytes(std::filesystem::path("a/DATEN") / table);
    // Empty or missing files would compare as equal, so each table must first prove longer than 32
    // bytes.
    ASSERT_GT(a.size(), 32u) << table;
    EXPECT_EQ(a, FileBytes(std::filesystem::path("b/DATEN") / table)) << table;
    // The seed has to reach all three tables, not just the games.
    EXPECT_NE(a, FileBytes(std::filesystem::path("c/DATEN") / table)) << table;
    // The header date is the reference date, whatever day it is.
    EXPECT_EQ(a[1], 24) << table;
    // Bytes 1 to 3 hold the year without its century, the month and the day: 24, 6 and 30.
    EXPECT_EQ(a[2], 6) << table;
    EXPECT_EQ(a[3], 30) << table;
  }
}

TEST(LeagueGenerator, GamesOnlyWritesTheSameGamesAlone) {
  TempDir dir;
  std::filesystem::create_directories("league");
  std::filesystem::create_directories("games");
  WriteLeague(Small("league"));
  LeagueParameters gamesOnly = Small("games");
  gamesOnly.gamesOnly = true;
  const LeagueSummary summary = WriteLeague(gamesOnly);
  EXPECT_EQ(summary.games, 4000);
  EXPECT_FALSE(std::filesystem::exists("games/DATEN/PLAYER.DBF"));
  EXPECT_FALSE(std::filesystem::exists("games/DATEN/COMPDAY.DBF"));
  // Leaving out the other two tables must not alter a single byte of the games, so the players and
  // days the games refer to have to come out the same whether they are stored or not.
  EXPECT_EQ(FileBytes("games/DATEN/GAMES.DBF"), FileBytes("league/DATEN/GAMES.DBF"));
}

TEST(LeagueGenerator, ShuffledPlayersAreTheSameRecordsInAnotherOrder) {
  TempDir dir;
  std::filesystem::create_directories("sorted");
  std::filesystem::create_directories("shuffled");
  WriteLeague(Small("sorted"));
  LeagueParameters shuffledParameters = Small("shuffled");
  shuffledParameters.shufflePlayers = true;
  WriteLeague(shuffledParameters);
  const StoredLeague sorted = Read("sorted");
  const StoredLeague shuffled = Read("shuffled");

  // The number comes first in the key, so sorting the keys sorts by number; the deletion flag is
  // part of it, so a flag that moved to another player would show.
  auto key = [](const StoredLeague::Player& p) { return std::tuple(p.number, p.name, p.firstname, p.deleted); };
  std::vector<std::tuple<std::string, std::string, std::string, bool>> a, b;
  for (const auto& p : sorted.players) a.push_back(key(p));
  for (const auto& p : shuffled.players) b.push_back(key(p));
  EXPECT_TRUE(std::is_sorted(a.begin(), a.end()));
  // Makes sure the shuffle really changed the order; otherwise the comparison after sorting would
  // prove nothing.
  EXPECT_FALSE(std::is_sorted(b.begin(), b.end()));
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b) << "the same players, deletion flags included";
  EXPECT_EQ(shuffled.listedPlayers, sorted.listedPlayers);
  // Shuffling only reorders the player records. The games must not notice it.
  EXPECT_EQ(FileBytes("shuffled/DATEN/GAMES.DBF"), FileBytes("sorted/DATEN/GAMES.DBF"));
}

TEST(LeagueGenerator, ManyDaysAMonthShareTheirDates) {
  TempDir dir;
  LeagueParameters parameters = Small(".");
  // With dates no later than the 28th, 84 days a month need at least three days on some date: 84 /
  // 28 = 3.
  parameters.daysPerMonth = 84;
  parameters.days = 200;
  parameters.players = 300;
  WriteLeague(parameters);
  const StoredLeague league = Read(".");
  ASSERT_EQ(league.days.size(), 200u);
  std::map<std::string, int> perMonth;
  for (const auto& day : league.days) {
    EXPECT_LE(std::stoi(day.date.substr(6)), 28) << day.date;
    ++perMonth[day.date.substr(0, 6)];
  }
  // The two latest months are full: 84 + 84 = 168 of the 200 days, which leaves 32 for other
  // months.
  EXPECT_EQ(perMonth["202406"], 84);
  EXPECT_EQ(perMonth["202405"], 84);
  // Days that share a date are still in order, as the comparison asks only whether a later record
  // has an earlier date.
  EXPECT_TRUE(std::is_sorted(league.days.begin(), league.days.end(),
                             [](const auto& a, const auto& b) { return a.date < b.date; }));
  ExpectWholeRounds(league);
}

TEST(LeagueGenerator, ReplacesExistingTablesOnlyWhenAsked) {
  TempDir dir;
  LeagueParameters parameters = Small(".");
  parameters.games = 100;
  WriteLeague(parameters);
  const auto before = FileBytes("DATEN/GAMES.DBF");
  // A different number of games, so that a table replaced in spite of the refusal would no longer
  // match before.
  parameters.games = 200;
  EXPECT_THROW(WriteLeague(parameters), std::runtime_error);
  EXPECT_EQ(FileBytes("DATEN/GAMES.DBF"), before);
  // A table copied from a DOS disk is found under its lower-case name.
  std::filesystem::rename("DATEN/PLAYER.DBF", "DATEN/player.dbf");
  EXPECT_THROW(WriteLeague(parameters), std::runtime_error);
  parameters.overwrite = true;
  EXPECT_EQ(WriteLeague(parameters).games, 200);
  EXPECT_EQ(Read(".").games.size(), 200u);
}

TEST(LeagueGenerator, WritesIntoADatenFolderOfAnyCase) {
  TempDir dir;
  std::filesystem::create_directories("club/daten");
  LeagueParameters parameters = Small("club");
  parameters.games = 100;
  WriteLeague(parameters);
  // Takes for granted a file system that tells upper and lower case apart; elsewhere both names
  // would mean the same folder.
  EXPECT_FALSE(std::filesystem::exists("club/DATEN"));
  // Read asks for club/DATEN, so the tables must be found in the lower-case folder as well.
  EXPECT_EQ(Read("club").games.size(), 100u);
}

TEST(LeagueGenerator, RefusesParametersThatMakeNoLeague) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*change)(LeagueParameters&);
  };
  const Case cases[] = {
      {"no players", [](LeagueParameters& p) { p.players = 0; }},
      {"negative games", [](LeagueParameters& p) { p.games = -1; }},
      {"no rounds", [](LeagueParameters& p) { p.rounds = 0; }},
      {"1000 days a month", [](LeagueParameters& p) { p.daysPerMonth = 1000; }},
      {"31 February", [](LeagueParameters& p) { p.referenceDate = {2024, 2, 30}; }},
      {"too many games for the days", [](LeagueParameters& p) {
         // Three players on two days bowl 6 games in a round, so 100 games would take 17 rounds a
         // day.
         p.players = 3;
         p.days = 2;
         p.games = 100;
       }},
      {"more than 9999 games a month", [](LeagueParameters& p) {
         // 30000 games on 3 days put at least 10000 on one of them, but the four-digit counter in
         // a game number ends at 9999 for a month.
         p.players = 20000;
         p.days = 3;
         p.games = 30000;
       }},
      {"more than a century of days", [](LeagueParameters& p) {
         // A century has 1200 months, here with one day each, on which two players bowl 2400 games
         // per round; 10000 games would need five rounds a day to fit. Beyond a century the
         // two-digit year in the numbers would repeat.
         p.players = 2;
         p.daysPerMonth = 1;
         p.games = 10000;
       }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    LeagueParameters parameters = Small(".");
    // Each case starts from parameters that are known to work and spoils only the fields it names.
    c.change(parameters);
    EXPECT_THROW(WriteLeague(parameters), std::invalid_argument) << c.what;
    // The refusal has to come before the games table is created, not halfway through writing it.
    EXPECT_FALSE(std::filesystem::exists("DATEN/GAMES.DBF")) << c.what;
  }
}

}  // namespace
}  // namespace kelvaro
