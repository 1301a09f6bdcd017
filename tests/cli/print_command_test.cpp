// `print KIND ... --pdf FILE`: each report written as a PDF file without a
// window, read back with pdftotext and pdfinfo.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "cli_league.h"
#include "pdf_files.h"

namespace kelvaro::testing {
namespace {

// The text of the file (all pages, or page `page`) with every run of blanks
// made one blank, so that lines can be found whatever the layout's spacing.
std::string PdfText(const std::string& file, int page = 0) {
  std::string simple;
  for (char c : PdfLayoutText(file, page)) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\f';
    // A blank at the very start is dropped as well, so text that is nothing but blanks comes out
    // empty. The form feed counts as a blank, which joins the last line of one page to the first
    // of the next: " a \n\f b" becomes "a b".
    if (blank && (simple.empty() || simple.back() == ' ')) continue;
    simple += blank ? ' ' : c;
  }
  return simple;
}

// The yellow pixels of the first page rendered at 30 dpi (pdftoppm's
// binary PPM: "P6", width, height, 255, then the RGB bytes).
int YellowPixels(const std::string& file) {
  // When the command cannot run or prints nothing, Output gives an empty text, and the magic below
  // stays empty.
  const std::string ppm = Output("pdftoppm -r 30 -f 1 -l 1 '" + file + "' 2>/dev/null");
  std::istringstream in(ppm);
  std::string magic;
  // The zeros matter for empty output: the reads then leave the variables untouched and the loop
  // has no pixel to visit.
  int width = 0, height = 0, maximum = 0;
  in >> magic >> width >> height >> maximum;
  // One whitespace byte ends the header. Left in the stream, it would be taken for the first red
  // value and shift every colour by a byte.
  in.get();
  int yellow = 0;
  for (int i = 0; i < width * height && in; ++i) {
    // The declarators are evaluated from left to right, so the three bytes arrive in RGB order.
    // get() returns an int of 0 to 255, which keeps the comparison with 200 valid where a signed
    // char would turn negative.
    const int red = in.get(), green = in.get(), blue = in.get();
    // White (255, 255, 255) fails on its blue value; (255, 255, 0) counts.
    if (red > 200 && green > 200 && blue < 80) ++yellow;
  }
  // -1 keeps a failed rendering apart from a page without yellow, so a test that expects 0 cannot
  // pass when there was no picture.
  return magic == "P6" ? yellow : -1;
}

// The league, with the program's settings in a folder of the test's own.
class PrintCommand : public CliLeague {
 protected:
  PrintCommand() {
    // The tests that write settings make the kelvaro folder below this one themselves; the others
    // run without a settings file here.
    std::filesystem::create_directory("config");
    // The path has to be absolute, because the XDG rules have programs ignore a relative one. The
    // 1 replaces a value already in the environment.
    setenv("XDG_CONFIG_HOME", std::filesystem::absolute("config").c_str(), 1);
  }
  ~PrintCommand() override { unsetenv("XDG_CONFIG_HOME"); }

  // Runs `print` with the arguments and expects it to succeed in silence.
  void Print(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{"print"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const ToolResult result = RunTool(words);
    // These are EXPECTs, so the test goes on after a failure; a PDF that is missing then shows up
    // as -1 pages and empty texts.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "");
  }
};

// As a macro it reports the line of the test that uses it. The message is built only on failure,
// and a PdfText call given as the text then runs a second time.
#define EXPECT_HOLDS(text, line) EXPECT_NE((text).find(line), std::string::npos) << "no \"" << (line) << "\" in " << (text)

TEST_F(PrintCommand, ACompetitionDay) {
  Print({"day", "95030001", "--pdf", "day.pdf"});
  EXPECT_EQ(PdfPages("day.pdf"), 1);
  EXPECT_EQ(PdfInfo("day.pdf", "Title"), "Competition Day : 95030001 (05.03.1995)");
  const std::string text = PdfText("day.pdf");
  EXPECT_HOLDS(text, "Page 01 / 01 Kelvaro 1.1");
  EXPECT_HOLDS(text, "*** *** *** Bowling : Results from 05.03.1995 *** *** ***");
  EXPECT_HOLDS(text, "Alley : Bowlingcenter Lane : 1-2");
  EXPECT_HOLDS(text, "And here are the statistics...");
  // Average, best and worst of the games 90 and 0: (90 + 0) / 2 = 45.00.
  EXPECT_HOLDS(text, "Jörg Müller 45.00 90 0");
}

TEST_F(PrintCommand, SeveralDaysGoIntoOneFileEachFromANewPage) {
  // The later day is given first, so the pages show the order of the arguments and not that of the
  // dates.
  Print({"day", "95030002", "95030001", "--pdf", "days.pdf"});
  EXPECT_EQ(PdfPages("days.pdf"), 2);
  EXPECT_EQ(PdfInfo("days.pdf", "Title"), "Competition Days : 02");
  EXPECT_HOLDS(PdfText("days.pdf", 1), "Results from 10.03.1995");
  EXPECT_HOLDS(PdfText("days.pdf", 2), "Results from 05.03.1995");
}

TEST_F(PrintCommand, ThePageRangeAndTheOptionsOfTheDay) {
  // A page so short that the statistics never fit below the rounds.
  std::filesystem::create_directories("config/kelvaro");
  // The unnamed stream is closed at the end of this statement, so the settings are on disk before
  // the tool starts. Lengths are in tenths of a millimetre: 1300 is 130 mm.
  std::ofstream("config/kelvaro/kelvaro.ini") << "[KV11]\nLength=1300\n";
  Print({"day", "95030001", "--pdf", "short.pdf"});
  EXPECT_EQ(PdfPages("short.pdf"), 1);
  // Without --statistics-always, statistics that do not fit are left out and not moved to a second
  // page.
  EXPECT_EQ(PdfText("short.pdf").find("And here are the statistics"), std::string::npos);
  Print({"day", "95030001", "--statistics-always", "--no-hatching", "--pdf", "always.pdf"});
  EXPECT_EQ(PdfPages("always.pdf"), 2);
  EXPECT_EQ(YellowPixels("always.pdf"), 0);
  EXPECT_GT(YellowPixels("short.pdf"), 100) << "hatching is on unless --no-hatching";
  EXPECT_HOLDS(PdfText("always.pdf", 2), "Page 02 / 02 Kelvaro 1.1 And here are the statistics...");
  // Without --to the range runs to the last page. The page keeps its number and total from the
  // whole report, hence "02 / 02" in a file of one page.
  Print({"day", "95030001", "--statistics-always", "--from", "2", "--pdf", "second.pdf"});
  EXPECT_EQ(PdfPages("second.pdf"), 1);
  EXPECT_HOLDS(PdfText("second.pdf"), "Page 02 / 02");
  // A range that ends before it starts is no error: the command succeeds.
  Print({"day", "95030001", "--statistics-always", "--from", "2", "--to", "1", "--pdf", "none.pdf"});
  EXPECT_EQ(PdfPages("none.pdf"), 1);
  EXPECT_EQ(PdfText("none.pdf"), "") << "no page of the range: one empty page";
}

TEST_F(PrintCommand, TheSettingsGiveThePageFormat) {
  std::filesystem::create_directories("config/kelvaro");
  std::ofstream("config/kelvaro/kelvaro.ini") << "[KV11]\nWidth=2970\nLength=2100\n";
  // 297 / 25.4 × 72 is 841.9 and 210 / 25.4 × 72 is 595.3, rounded to 842 and 595. The check
  // compares 13 characters, which leaves out a paper name that pdfinfo may add.
  Print({"top20", "--pdf", "top20.pdf"});
  // 297 × 210 mm in points.
  EXPECT_EQ(PdfInfo("top20.pdf", "Page size").substr(0, 13), "842 x 595 pts");
}

TEST_F(PrintCommand, TheReportStatisticsTop20AndRanking) {
  Print({"report", "95030001", "--pdf", "report.pdf"});
  EXPECT_EQ(PdfInfo("report.pdf", "Title"), "Report : 95030001");
  const std::string report = PdfText("report.pdf");
  EXPECT_HOLDS(report, "*** *** *** Report on Competition Day 95030001 *** *** ***");
  // (300 + 150) / 2 = 225.00. Here the worst game stands before the best, the other way round from
  // the statistics of the day.
  EXPECT_HOLDS(report, "Anna Berger 225.00 150 300");
  EXPECT_HOLDS(report, "Top 20 from 12.03.1995 Playerranking");

  Print({"stats", "95010002", "95010001", "--pdf", "stats.pdf"});
  const std::string stats = PdfText("stats.pdf");
  EXPECT_HOLDS(stats, "------------ Player Statistics from 12.03.1995 ------------ -01-");
  EXPECT_LT(stats.find("Player : 95010002 Jörg Müller"), stats.find("Player : 95010001 Anna Berger"))
      << "in the order given";

  Print({"top20", "--pdf", "top20.pdf"});
  EXPECT_HOLDS(PdfText("top20.pdf"), "01. Anna Berger 300 05.03.1995");

  Print({"ranking", "--pdf", "ranking.pdf"});
  EXPECT_EQ(PdfInfo("ranking.pdf", "Title"), "Playerranking");
  // The dots have a blank on both sides and PdfText leaves them alone, so exactly 33 are required.
  EXPECT_HOLDS(PdfText("ranking.pdf"), "01. Anna Berger " + std::string(33, '.') + " 360");
}

TEST_F(PrintCommand, UnknownNumbersAndUnwritableFilesWriteNothing) {
  // The first command mixes a known day with an unknown one: a single unknown number stops the
  // whole file.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"print", "day", "95030001", "95039999", "--pdf", "x.pdf"},
        std::vector<std::string>{"print", "report", "95039999", "--pdf", "x.pdf"},
        std::vector<std::string>{"print", "stats", "95010004", "--pdf", "x.pdf"}}) {
    const ToolResult result = RunTool(words);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("There is no"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists("x.pdf"));
  }
  const ToolResult unwritable = RunTool({"print", "top20", "--pdf", "missing/x.pdf"});
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_EQ(unwritable.err, "The file missing/x.pdf cannot be written.\n");
  // Exit code 2 stands for a wrong command line, 1 for a correct one that could not be carried
  // out.
  EXPECT_EQ(RunTool({"print", "top20"}).exitCode, 2) << "--pdf is required";
  EXPECT_EQ(RunTool({"print", "day", "--pdf", "x.pdf"}).exitCode, 2) << "a day is required";
  EXPECT_EQ(RunTool({"print", "day", "95030001", "--from", "1000", "--pdf", "x.pdf"}).exitCode, 2);
}

// A real full disk: the PDF goes into a small tmpfs that holds the old PDF
// and has no room for the new one. Needs root (to mount).
TEST_F(PrintCommand, APdfThatDoesNotFitLeavesTheOldOneAsItWas) {
  namespace fs = std::filesystem;
  fs::create_directory("out");
  if (::mount("tmpfs", "out", "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "needs a tmpfs mount (as root): " << std::strerror(errno);
  // Made only after the mount succeeded, it unmounts on every way out of the test, a failed ASSERT
  // included. It owns no memory, the pointer is just the path; MNT_DETACH works even while the
  // folder is in use.
  const std::unique_ptr<const char, void (*)(const char*)> mounted(
      "out", [](const char* path) { ::umount2(path, MNT_DETACH); });
  ASSERT_EQ(RunTool({"print", "top20", "--pdf", "out/list.pdf"}).exitCode, 0);
  const std::vector<char> before = FileBytes("out/list.pdf");
  // The disk keeps room for a page (4 KB) and no more.
  struct statvfs disk {};
  ASSERT_EQ(::statvfs("out", &disk), 0);
  // Used blocks plus one, in bytes: with 3 blocks of 4096 used, the size becomes 4 × 4096 = 16384.
  const std::string size = "size=" + std::to_string((disk.f_blocks - disk.f_bfree + 1) * disk.f_frsize);
  // A remount changes the limit and keeps the files; source and type are ignored for it and may be
  // null.
  ASSERT_EQ(::mount(nullptr, "out", nullptr, MS_REMOUNT, size.c_str()), 0) << std::strerror(errno);

  const ToolResult result = RunTool({"print", "day", "95030001", "95030002", "--pdf", "out/list.pdf"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "The file out/list.pdf cannot be written.\n");
  EXPECT_EQ(FileBytes("out/list.pdf"), before);
  EXPECT_EQ(std::distance(fs::directory_iterator("out"), fs::directory_iterator()), 1) << "no other file left";
}

TEST_F(PrintCommand, TheTablesAreLeftAsTheyWere) {
  // Taken before the first command, so that a change made by either of the two reports would show.
  const auto before = TableBytes();
  Print({"report", "95030001", "--pdf", "report.pdf"});
  Print({"day", "95030001", "--pdf", "day.pdf"});
  EXPECT_EQ(TableBytes(), before);
}

}  // namespace
}  // namespace kelvaro::testing
