// kelvaro-generate: writes a synthetic league into the DATEN tables of a
// folder, the same for every run with the same options.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "generator/league_generator.h"

namespace {

// Takes exactly eight decimal digits and cuts them by position, so "20240630" becomes 2024, 6, 30.
// Only the shape is tested: "20241399" passes here and is turned down later, when WriteLeague
// plans the league and throws std::invalid_argument. On false, `date` keeps its old value.
bool ParseDate(const std::string& text, kelvaro::CalendarDate& date) {
  if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // The digit test above keeps std::stoi from throwing, as each piece is two or four digits.
  date = {std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)), std::stoi(text.substr(6, 2))};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  kelvaro::LeagueParameters parameters;
  std::string referenceDate = "20240630";

  CLI::App app{
      "Writes a synthetic bowling league into FOLDER/DATEN: PLAYER.DBF, COMPDAY.DBF and GAMES.DBF, "
      "through the program's own table classes. The same options always give the same files, byte for byte "
      "(the header dates are the reference date).",
      "kelvaro-generate"};
  // Options write straight into `parameters`, so the defaults of LeagueParameters are also the
  // ones shown in the help text.
  app.add_option("folder", parameters.folder, "Working directory whose DATEN folder receives the tables")
      ->required();
  app.add_option("-g,--games", parameters.games, "Game records to write, deleted ones included")
      ->capture_default_str();
  app.add_option("-p,--players", parameters.players, "Player records (one in 25 left the club and is deleted)")
      ->capture_default_str();
  app.add_option("-d,--days", parameters.days,
                 "Competition days (0: as many as the games need, about half of the members playing each day)")
      ->capture_default_str();
  app.add_option("-r,--rounds", parameters.rounds, "Rounds per day; every player of a day bowls one game per round")
      ->capture_default_str();
  app.add_option("--days-per-month", parameters.daysPerMonth, "Competition days in each month")->capture_default_str();
  // Read as text and converted after parsing, because the field is a CalendarDate and not a single
  // value.
  app.add_option("--reference-date", referenceDate,
                 "YYYYMMDD: the league ends on this day (the ranking's today); also the tables' header date")
      ->capture_default_str();
  app.add_option("-s,--seed", parameters.seed, "Seed of the synthetic data")->capture_default_str();
  app.add_flag("--shuffle-players", parameters.shufflePlayers,
               "Write the player records in a shuffled order instead of by number");
  app.add_flag("--games-only", parameters.gamesOnly, "Write DATEN/GAMES.DBF alone (for the storage benchmarks)");
  app.add_flag("--overwrite", parameters.overwrite, "Replace tables that exist already");
  // Returns from main on a wrong option and on --help, so no table is touched in either case.
  CLI11_PARSE(app, argc, argv);

  if (!ParseDate(referenceDate, parameters.referenceDate)) {
    std::fprintf(stderr, "kelvaro-generate: the reference date must be YYYYMMDD, not \"%s\"\n", referenceDate.c_str());
    return 2;
  }
  try {
    // The time covers planning the league as well as writing it.
    const auto start = std::chrono::steady_clock::now();
    const kelvaro::LeagueSummary summary = kelvaro::WriteLeague(parameters);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("%s:\n", summary.folder.c_str());
    // With --games-only the player and day tables are not written and their counts stay 0, so they
    // are left out.
    if (!parameters.gamesOnly) {
      std::printf("  %d players (%d deleted)\n", summary.players, summary.deletedPlayers);
      std::printf("  %d competition days", summary.days);
      // The dates are empty without days, as with --games 0 and an automatic day count.
      if (summary.days > 0) std::printf(" from %s to %s", summary.firstDay.c_str(), summary.lastDay.c_str());
      std::printf("\n");
    }
    std::printf("  %d games (%d deleted)\n", summary.games, summary.deletedGames);
    std::printf("  written in %.2f s\n", seconds.count());
  } catch (const std::invalid_argument& error) {
    // This handler must come before the one for std::exception, its base class, or bad parameters
    // would end with exit code 1 instead of 2.
    std::fprintf(stderr, "kelvaro-generate: %s\n", error.what());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelvaro-generate: %s\n", error.what());
    return 1;
  }
  return 0;
}
