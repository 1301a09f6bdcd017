/*
 * Turns the league's tables into CSV lists. WriteCsvList puts a CsvWriter on the stream and hands
 * it to the function for the chosen list, which writes a header row and then the data rows. Values
 * become text cells before they reach the writer: numbers through Count and Decimal, dates through
 * IsoDate, typed names through TextField. Header and data rows are built separately, so a column
 * added to one must be added to the other at the same place.
 */
#include "csv/csv_lists.h"

#include <string>
#include <vector>

#include "csv/csv_writer.h"
#include "export/game_fields.h"
#include "export/league_figures.h"
#include "ranking/ranking.h"
#include "records/comp_day_table.h"
#include "records/conventions.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "records/rounds.h"
#include "records/scoring.h"
#include "stats/day_dates.h"
#include "stats/day_games.h"
#include "stats/player_stats.h"
#include "stats/top20.h"
#include "storage/dbf_format.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

using Fields = std::vector<std::string>;

// Plain digits without grouping, so no separator can be mistaken for the comma between fields.
std::string Count(std::int64_t n) { return std::to_string(n); }
// Averages, ratios and percentages with the two decimals the windows show.
std::string Decimal(Quotient r) { return RealText(r, 2); }

// Numbered columns: "frame_1" ... "frame_10".
void AddNumbered(Fields& fields, const std::string& stem, int from, int to) {
  // Both ends are included: 1 to 10 gives ten columns for the frames, 0 to 10 gives eleven for the
  // pin counts.
  for (int k = from; k <= to; ++k) fields.push_back(stem + "_" + std::to_string(k));
}

void WritePlayers(CsvWriter& csv, const LeagueTables& league) {
  csv.Row({"number", "first_name", "family_name", "born", "gender"});
  for (const PlayerEntry& player : league.players.Entries()) {
    // A stored value of 1 gives "male"; any other value gives "female".
    csv.Row({player.number, TextField(player.firstname), TextField(player.name), IsoDate(player.born),
             player.male == 1 ? "male" : "female"});
  }
}

void WriteDays(CsvWriter& csv, const LeagueTables& league) {
  csv.Row({"number", "date", "facility", "lane"});
  for (const CompDayEntry& day : ActiveCompDays(league.days))
    csv.Row({day.number, IsoDate(day.date), TextField(day.facility), TextField(day.lane)});
}

// Walks the game file in record order, so the rows are not sorted by day or player. A row has 18
// cells: six that identify the game, ten frames, the third ball and the score.
void WriteGames(CsvWriter& csv, const LeagueTables& league) {
  Fields header = {"number", "day_number", "date", "round", "player_number", "player_name"};
  AddNumbered(header, "frame", 1, 10);
  header.insert(header.end(), {"third_ball", "score"});
  csv.Row(header);
  // Both openings are named locals, so they last until the function returns and span the whole
  // loop, in which games are read one by one and their days' dates looked up.
  const TableOpening gamesOpened(league.games);
  const TableOpening daysOpened(league.days);
  DayDates dates(league.days);
  GameRecord game;
  char deleted = ' ';
  for (std::int32_t index = 0; index < league.games.RecordCount(); ++index) {
    // A record that cannot be read is passed over like a deleted one: it gives no row, and the
    // loop goes on with the next. The flag is looked at only after a successful read has filled
    // it.
    if (!league.games.ReadGame(index, game, deleted) || deleted == kDbfDeletedFlag) continue;
    Fields row = {game.GameNumber(),     game.CompDayNumber(), IsoDate(dates.DateOf(game.CompDayNumber())),
                  RoundText(game.Round()), game.PlayerNumber(),  TextField(league.players.PlayerDisplayName(game.PlayerNumber()))};
    for (int frame = 1; frame <= 10; ++frame) row.push_back(FrameField(game, frame));
    row.push_back(ThirdBallField(game));
    row.push_back(Count(game.ScoreValue()));
    csv.Row(row);
  }
}

Fields StatsHeader() {
  Fields header = {"player_number",
                   "player_name",
                   "games",
                   "shots",
                   "max_points",
                   "avg_points",
                   "min_points",
                   "first_shot_pins",
                   "pins_per_frame",
                   "gutterballs",
                   "gutterball_rate",
                   "gutterballs_1st_shot",
                   "gutterball_rate_1st_shot",
                   "gutterballs_2nd_shot",
                   "gutterball_rate_2nd_shot",
                   "strikes",
                   "strike_rate",
                   "spares",
                   "spare_rate",
                   "hcp_balls",
                   "hcp_rate",
                   "pins_for_spare"};
  // These four groups of eleven follow the 22 named columns, which makes 66 in all. StatsRow must
  // append its values in the same order: both chances first, then both tallies.
  AddNumbered(header, "chance_1st_shot", 0, 10);
  AddNumbered(header, "chance_2nd_shot", 0, 10);
  AddNumbered(header, "first_shots", 0, 10);
  AddNumbered(header, "second_shots", 0, 10);
  return header;
}

// Every figure of the statistics dialog, then the tallies its chances come
// from.
Fields StatsRow(const PlayerEntry& player, const PlayerStats& s) {
  Fields row = {player.number,
                TextField(player.DisplayName()),
                Count(s.games),
                Count(s.shots),
                Count(s.maxScore),
                Decimal(AveragePoints(s)),
                Count(ShownMinScore(s.minScore)),
                Decimal(FirstShotPinsPerChance(s)),
                Decimal(PinsPerFrame(s)),
                Count(s.gutterballs),
                Decimal(GutterballRate(s)),
                Count(s.gutterFirst),
                Decimal(GutterFirstRate(s)),
                Count(s.gutterSecond),
                Decimal(GutterSecondRate(s)),
                Count(s.strikes),
                Decimal(StrikeRate(s)),
                Count(s.spares),
                Decimal(SpareRate(s)),
                Count(s.thirdBalls),
                Decimal(HcpRate(s)),
                Decimal(PinsForSpare(s))};
  // k is the number of pins, 0 to 10, matching the suffix of the chance columns.
  for (int k = 0; k <= 10; ++k) row.push_back(Decimal(FirstShotChance(s, k)));
  for (int k = 0; k <= 10; ++k) row.push_back(Decimal(SecondShotChance(s, k)));
  // The tallies are written whole, so each array must hold eleven counts to stay in line with the
  // columns first_shots_0 to first_shots_10 and second_shots_0 to second_shots_10.
  for (std::int32_t n : s.firstShotCounts) row.push_back(Count(n));
  for (std::int32_t n : s.secondShotCounts) row.push_back(Count(n));
  return row;
}

// Two ways to the same row layout: with a player number, one player's figures are collected from
// the games; with an empty number, the figures of all players are gathered together.
void WriteStats(CsvWriter& csv, const LeagueTables& league, std::string_view playerNumber) {
  csv.Row(StatsHeader());
  if (!playerNumber.empty()) {
    // A number that is not found leaves a list with its header and no data row, not an error.
    if (const std::optional<PlayerEntry> player = league.players.FindPlayerEntry(playerNumber))
      csv.Row(StatsRow(*player, CollectPlayerStats(league.games, playerNumber)));
    return;
  }
  // The figures carry no player entry of their own here; they are matched by index with the
  // register. GatherPlayers must therefore give its players in the order of EntryAt, or names and
  // figures would be mixed up.
  const LeaguePlayers figures = GatherPlayers(league.games, league.days, league.players, PlayerGathering::Statistics);
  for (std::size_t i = 0; i < figures.players.size(); ++i)
    csv.Row(StatsRow(league.players.EntryAt(i), figures.players[i].stats));
}

void WriteTop20(CsvWriter& csv, const LeagueTables& league) {
  csv.Row({"position", "date", "round", "score", "player_number", "player_name", "game_number"});
  const GameItemList list = SelectTop20(league.games, league.players, league.days);
  for (std::size_t i = 0; i < list.Count(); ++i) {
    // The position is the place in the selected list, not a shared rank: two games with equal
    // scores at indexes 3 and 4 get positions 4 and 5.
    const GameListItem& item = list[i];
    csv.Row({Count(static_cast<std::int64_t>(i) + 1), IsoDate(item.dayText), RoundText(item.game.Round()),
             Count(item.game.ScoreValue()), item.game.PlayerNumber(), TextField(item.playerText),
             item.game.GameNumber()});
  }
}

// Each counted day as the ranking dialog shows it: a result of 0.0 points
// shows nothing.
void WriteRanking(CsvWriter& csv, const LeagueTables& league) {
  // With twelve counted days the header has 4 + 2 * 12 = 28 columns. The column names count from 1
  // while the results below count from 0, so day_1 is results[0].
  Fields header = {"rank", "points", "player_name", "player_number"};
  for (std::size_t k = 1; k <= Ranking::kCountedDays; ++k) {
    header.push_back("day_" + std::to_string(k) + "_date");
    header.push_back("day_" + std::to_string(k) + "_points");
  }
  csv.Row(header);
  const Ranking ranking(league.games, league.days, league.players);
  for (std::size_t i = 0; i < ranking.RankedCount(); ++i) {
    const RankEntry& entry = ranking.EntryByRank(i);
    Fields row = {Count(entry.rank), Count(RankPoints(entry)), TextField(entry.name), entry.number};
    for (std::size_t k = 0; k < Ranking::kCountedDays; ++k) {
      // The index is tested before results[k] is read, since a player may have fewer results than
      // there are columns. With 5 results, k = 5 to 11 yield no points and add 14 empty cells,
      // which keeps the row at full width.
      const std::string points = k < entry.results.size() ? ResultPointsText(entry.results[k]) : kNoPointsText;
      const bool shown = points != kNoPointsText;
      // Reading the date is valid here because shown is false for every k past the end of the
      // results. A day without points loses its date too, so the two cells are filled or empty
      // together.
      row.push_back(shown ? IsoDate(entry.results[k].Date()) : "");
      row.push_back(shown ? points : "");
    }
    csv.Row(row);
  }
}

// A row has 25 cells: three that identify the game, ten frames, the third ball, ten running totals
// and the score. A day without games leaves just the header.
void WriteDay(CsvWriter& csv, const LeagueTables& league, std::string_view dayNumber) {
  Fields header = {"round", "player_number", "player_name"};
  AddNumbered(header, "frame", 1, 10);
  header.push_back("third_ball");
  AddNumbered(header, "total", 1, 10);
  header.push_back("score");
  csv.Row(header);
  DayGames day = LoadDayGames(league.games, dayNumber);
  for (GameRecord& game : day.games) {
    Fields row = {RoundText(game.Round()), game.PlayerNumber(), TextField(league.players.PlayerDisplayName(game.PlayerNumber()))};
    for (int frame = 1; frame <= 10; ++frame) row.push_back(FrameField(game, frame));
    row.push_back(ThirdBallField(game));
    for (int frame = 1; frame <= 10; ++frame) row.push_back(RunningTotal(game, frame));
    row.push_back(Count(game.ScoreValue()));
    csv.Row(row);
  }
}

void WriteDayFigures(CsvWriter& csv, const LeagueTables& league, std::string_view dayNumber) {
  csv.Row({"player_number", "player_name", "games", "average", "max_points", "min_points", "strikes", "strike_percent",
           "spares", "spare_percent"});
  // The loop runs over a member of the returned temporary, which keeps the whole result alive
  // until the loop ends. Putting a function call that returns a reference in between would lose
  // that.
  for (const DayPlayerSummary& s : LoadDayGames(league.games, dayNumber).summaries) {
    csv.Row({s.playerNumber, TextField(league.players.PlayerDisplayName(s.playerNumber)), Count(s.games),
             Decimal(DayAverage(s)), Count(s.maxScore), Count(ShownMinScore(s.minScore)), Count(s.strikes),
             Decimal(DayStrikePercent(s)), Count(s.spares), Decimal(DaySparePercent(s))});
  }
}

}  // namespace

// The entries must stand in the order of the CsvList values, because InfoOf uses the value as an
// index. A new list needs an enum value, an entry at the same place and a larger array size. The
// array is built on the first call and lives on, so references to its entries stay valid.
const std::array<CsvListInfo, 8>& CsvLists() {
  static const std::array<CsvListInfo, 8> lists = {{
      {CsvList::Players, "players", "Players", "The player register", false},
      {CsvList::Days, "days", "Competition days", "The competition days", false},
      {CsvList::Games, "games", "Games", "Every game, with its day's date and its player's name", false},
      {CsvList::Stats, "stats", "Player statistics",
       "The statistics of every active player (or of one), with the shot tallies", false},
      {CsvList::Top20, "top20", "Top 20", "The twenty best games ever stored", false},
      {CsvList::Ranking, "ranking", "Ranking", "The ranking, with the twelve days that count for each player", false},
      {CsvList::Day, "day", "Games of a competition day",
       "The games of one competition day: frames, running totals and score", true},
      {CsvList::DayFigures, "daystats", "Player figures of a competition day",
       "The figures of each player of one competition day", true},
  }};
  return lists;
}

// Top20 has the value 4, for example, and so takes the fifth entry. The value is not checked
// against the range.
const CsvListInfo& InfoOf(CsvList list) { return CsvLists()[static_cast<std::size_t>(list)]; }

// The number reaches just the statistics and the two day lists; the others ignore it. Creating the
// writer already puts the byte-order mark on the stream, before any row.
void WriteCsvList(CsvList list, const LeagueTables& league, std::string_view number, std::ostream& out) {
  CsvWriter csv(out);
  switch (list) {
    case CsvList::Players: WritePlayers(csv, league); return;
    case CsvList::Days: WriteDays(csv, league); return;
    case CsvList::Games: WriteGames(csv, league); return;
    case CsvList::Stats: WriteStats(csv, league, number); return;
    case CsvList::Top20: WriteTop20(csv, league); return;
    case CsvList::Ranking: WriteRanking(csv, league); return;
    case CsvList::Day: WriteDay(csv, league, number); return;
    case CsvList::DayFigures: WriteDayFigures(csv, league, number); return;
  }
}

}  // namespace kelvaro
