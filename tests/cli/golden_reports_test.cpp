// The five reports over one small fixed league, written by `kelvaro-cli
// print` and read back with `pdftotext -layout`, against the texts in
// tests/golden/: the command, the page count, the sheet and every page's
// text. When a layout changes on purpose, scripts/update-golden-reports
// writes the texts again (KELVARO_UPDATE_GOLDEN=1) and their diff is read
// in review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/test_league.h"
#include "pdf_files.h"
#include "tool_run.h"

namespace kelvaro::testing {
namespace {

// Four players (Dora Ems deleted) and two competition days, today
// 20.03.1995, the settings' default page format:
//   05.03.1995 (95030001), Bowlingtreff, lane 3-4: four rounds of Anna,
//     Jörg and Carl;
//   12.03.1995 (95030002), Kegelhalle Nord, lane 7: four rounds of Anna
//     and Jörg, and a deleted 300 of Carl.
// Anna's eight games make 1421 pins: her average of 177.625 shows how
// halves are rounded.
class GoldenReports : public ::testing::Test {
 protected:
  GoldenReports() {
    std::filesystem::create_directory("config");
    setenv("XDG_CONFIG_HOME", std::filesystem::absolute("config").c_str(), 1);
    league.AddPlayer("95010001", "Anna", "Berger");
    league.AddPlayer("95010002", "J\xF6rg", "M\xFCller");
    league.AddPlayer("95010003", "Carl", "Dahl");
    league.AddPlayer("95010004", "Dora", "Ems");
    league.players.DeletePlayer(3);
    league.days.AddCompDay({"95030001", "05.03.1995", "Bowlingtreff", "3-4"});
    league.days.AddCompDay({"95030002", "12.03.1995", "Kegelhalle Nord", "7"});

    const std::string strikes = "X 9/8172X X 9-X 7/XX9";
    const std::string mixed = "9/8-7/X 9-8/X 7-9/X81";
    const std::string open = "8172X 9-8/7-9/X 8-9-";
    const std::string low = "7-8-9-7/X 8-9-7-8-9-";
    const std::string perfect = Frames("X ", 9) + "XXX";
    const std::string spares = Frames("5/", 10) + "5";
    const std::string sevens = Frames("7/", 10) + "5";
    const std::string gutters = Frames("--", 10);
    const std::vector<std::vector<std::string>> firstDay = {
        {strikes, open, mixed}, {perfect, low, open}, {mixed, Frames("81", 10), low}, {spares, mixed, gutters}};
    for (std::size_t round = 0; round < firstDay.size(); ++round) {
      Add(firstDay[round][0], "95010001", "95030001", round);
      Add(firstDay[round][1], "95010002", "95030001", round);
      Add(firstDay[round][2], "95010003", "95030001", round);
    }
    const std::vector<std::vector<std::string>> secondDay = {
        {strikes, low}, {sevens, spares}, {open, Frames("9-", 10)}, {mixed, open}};
    for (std::size_t round = 0; round < secondDay.size(); ++round) {
      Add(secondDay[round][0], "95010001", "95030002", round);
      Add(secondDay[round][1], "95010002", "95030002", round);
    }
    Add(perfect, "95010003", "95030002", 0);
    DeleteGame(league.games, league.games.RecordCount() - 1);
  }
  ~GoldenReports() override { unsetenv("XDG_CONFIG_HOME"); }

  void Add(const std::string& cells, std::string_view player, std::string_view day, std::size_t round) {
    AppendGame(league.games, GameOf(cells, player, day, std::to_string(round + 1)));
  }

  // Prints with `kelvaro-cli print ARGUMENTS --pdf FILE` and compares what
  // came out with tests/golden/NAME.txt, or writes that file when asked to.
  void ExpectGolden(const std::string& name, const std::vector<std::string>& arguments) {
    const std::string file = name + ".pdf";
    std::vector<std::string> words{"print"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    words.insert(words.end(), {"--pdf", file});
    const ToolResult result = RunTool(words);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string text = Described(words, file);
    const std::filesystem::path golden = std::filesystem::path(KELVARO_GOLDEN_DIR) / (name + ".txt");
    if (std::getenv("KELVARO_UPDATE_GOLDEN") != nullptr) {
      std::ofstream(golden, std::ios::binary) << text;
      return;
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << golden << " is missing: run scripts/update-golden-reports";
    if (ReadText(golden) == text) return;
    // What came out lies beside the build, for the diff.
    const std::filesystem::path actual = std::filesystem::path(KELVARO_GOLDEN_ACTUAL_DIR) / (name + ".txt");
    std::filesystem::create_directories(actual.parent_path());
    std::ofstream(actual, std::ios::binary) << text;
    ADD_FAILURE() << "the print differs from " << golden << " (if on purpose, run scripts/update-golden-reports):\n"
                  << Output("diff -u '" + golden.string() + "' '" + actual.string() + "'");
  }

  TestLeague league{"19950320"};

 private:
  // The command, the page count, the sheet, then each page's text with
  // the blanks at the ends of its lines and its last empty lines removed.
  static std::string Described(const std::vector<std::string>& words, const std::string& file) {
    std::ostringstream out;
    out << "kelvaro-cli";
    for (const std::string& word : words) out << ' ' << word;
    out << "\npages: " << PdfPages(file) << "\nsheet: " << PdfInfo(file, "Page size") << "\n";
    std::istringstream pages(PdfLayoutText(file));
    int number = 0;
    for (std::string page; std::getline(pages, page, '\f');) {
      if (page.empty() && pages.eof()) break;
      out << "\n--- page " << ++number << " ---\n";
      std::istringstream lines(page);
      std::vector<std::string> kept;
      for (std::string line; std::getline(lines, line);) {
        line.erase(line.find_last_not_of(' ') + 1);
        kept.push_back(line);
      }
      while (!kept.empty() && kept.back().empty()) kept.pop_back();
      for (const std::string& line : kept) out << line << '\n';
    }
    return out.str();
  }
};

TEST_F(GoldenReports, PlayerStatistics) {
  ExpectGolden("player_statistics", {"stats", "95010001", "95010002", "95010003"});
}

TEST_F(GoldenReports, CompetitionDays) { ExpectGolden("competition_days", {"day", "95030001", "95030002"}); }

TEST_F(GoldenReports, ReportOnACompetitionDay) { ExpectGolden("report", {"report", "95030001"}); }

TEST_F(GoldenReports, Top20) { ExpectGolden("top20", {"top20"}); }

TEST_F(GoldenReports, Playerranking) { ExpectGolden("ranking", {"ranking"}); }

}  // namespace
}  // namespace kelvaro::testing
