/*
 * Follows each report from the tables to the page: a factory function builds a job from the
 * league, the job is written to a PDF file, and the file is counted, read as text or rendered to
 * an image. Every test makes its own league and folder, so players, days and games added by one do
 * not reach another. The date is fixed at 20.03.1995, which keeps the headings constant. A page
 * format goes to the factory and again to the writing, and the two have to agree.
 */
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "core/temp_dir.h"
#include "pdf_tools.h"
#include "print/gui/pdf_output.h"
#include "print/gui/report_jobs.h"
#include "report_league.h"
#include "storage/table_opening.h"

// The five reports written as PDF files without any window, as kelvaro-cli
// writes them: their text as pdftotext reads it, their page counts, and
// what their rendered pages show.

namespace kelvaro {

using testing::PdfPageCount;
using testing::PdfText;
using testing::ReportLeague;

namespace {

// The page's text holds the line, blanks aside.
bool Holds(const QString& pageText, const QString& line) { return pageText.simplified().contains(line.simplified()); }

// A macro and not a function, because QVERIFY2 returns from the function it stands in and so has
// to stand in the test itself. Both arguments occur twice in the expansion, so they should have no
// side effects. The two-argument arg() fills both places at once, so percent signs in the page
// text are not taken for placeholders.
#define QVERIFY_HOLDS(text, line) QVERIFY2(Holds(text, line), qPrintable(QString("no \"%1\" in:\n%2").arg(line, text)))

// A fresh DATEN with the league, and a folder for the files.
struct PrintedLeague {
  // Members are built in the order of their declaration: the directory and the fixed date are in
  // place before the tables, and outlive them.
  PrintedLeague() { ReportLeague::Fill(players, days, games); }

  ReportTables Tables() { return ReportTables{players, days, games}; }
  QString Write(PrintJob& job, const QString& name, const PageFormat& format = PageFormat{}) {
    const QString file = folder.filePath(name);
    // A failed write gives an empty name, so the checks that follow do not run on a path that
    // looks valid.
    if (!WriteJobToPdf(job, file, format)) return {};
    return file;
  }

  testing::TempDir dir;
  testing::FixedToday today{"19950320"};
  PlayerTable players;
  CompDayTable days;
  GameTable games;
  QTemporaryDir folder;
};

int CountPixels(const QImage& image, const std::function<bool(QRgb)>& matches) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += matches(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

// White fails on its blue of 255 and black on its red of 0. The margins in the limits still let a
// slightly blended yellow count.
bool IsYellow(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 80; }

}  // namespace

class ReportPdfTest : public QObject {
  Q_OBJECT
 private slots:
  void playerStatisticsOfSevenPlayersTakeTwoPages() {
    PrintedLeague league;
    // Three players without games join the league's four. Six blocks fit on a page, so the seventh
    // player is the one that needs page 2.
    for (const char* number : {"94030005", "94030006", "94030007"}) testing::AddPlayer(league.players, number, "X", number);
    const std::vector<std::string> numbers{"94030001", "94030002", "94030003", "94030004",
                                           "94030005", "94030006", "94030007"};
    const auto job = PlayerStatsJob(league.Tables(), numbers, PageFormat{}, PrinterDevice{});
    QCOMPARE(job->Title(), std::string("Player Statistics"));
    const QString file = league.Write(*job, "stats.pdf");
    QCOMPARE(PdfPageCount(file), 2);
    const QString first = PdfText(file, 1);
    QVERIFY_HOLDS(first, "------------ Player Statistics from 20.03.1995 ------------ -01-");
    QVERIFY_HOLDS(first, "Player : 94030001 Anna Berger");
    QVERIFY_HOLDS(first, "Games : 10 Max Score : 279");
    // Nine games of 182 and one of 279 make 1917 pins, or 191.70 over ten games. Ten games of ten
    // frames are the 100 frames.
    QVERIFY_HOLDS(first, "Frames : 100 Avg Score : 191.70");
    QVERIFY_HOLDS(first, "Player : 94030006 X 94030006");
    QVERIFY(!Holds(first, "94030007"));
    const QString second = PdfText(file, 2);
    QVERIFY_HOLDS(second, "------------ Player Statistics from 20.03.1995 ------------ -02-");
    QVERIFY_HOLDS(second, "Player : 94030007 X 94030007");
    QVERIFY_HOLDS(second, "Strikes : 0 ( 100.00% )");
  }

  void theTop20OnOnePage() {
    PrintedLeague league;
    const auto job = Top20Job(league.Tables(), PageFormat{}, PrinterDevice{});
    QCOMPARE(job->Title(), std::string("Top 20"));
    const QString file = league.Write(*job, "top20.pdf");
    QCOMPARE(PdfPageCount(file), 1);
    const QString text = PdfText(file, 1);
    QVERIFY_HOLDS(text, "Top 20 from 20.03.1995");
    QVERIFY_HOLDS(text, "01. Anna Berger 279 12.03.1995");
    QVERIFY_HOLDS(text, "Nr Name Count Max Avg");
    // The page has two tables. The first lists single games with their dates, this one lists
    // players with their number of games and best score.
    QVERIFY_HOLDS(text, "01. Anna Berger 10 279");
  }

  void aCompetitionDayOfTenRoundsTakesTwoPages() {
    PrintedLeague league;
    // The last two arguments are the first and last page to print. 999 lies far past the end and
    // stands for all pages.
    const auto job = CompDayJob(league.Tables(), ReportLeague::kDay, PageFormat{}, CompDayOptions{}, 1, 999);
    QCOMPARE(job->Title(), std::string("Competition Day : 95030001 (12.03.1995)"));
    const QString file = league.Write(*job, "day.pdf");
    QCOMPARE(PdfPageCount(file), 2);
    const QString first = PdfText(file, 1);
    QVERIFY_HOLDS(first, "Page 01 / 02 Kelvaro 1.1");
    QVERIFY_HOLDS(first, "*** *** *** Bowling : Results from 12.03.1995 *** *** ***");
    QVERIFY_HOLDS(first, "Alley : Bowlingtreff Lane : 3-4");
    QVERIFY_HOLDS(first, "Name");
    QVERIFY_HOLDS(first, "Score");
    QVERIFY_HOLDS(first, "Anna");
    QVERIFY_HOLDS(first, "Emmerich");
    const QString second = PdfText(file, 2);
    QVERIFY_HOLDS(second, "Page 02 / 02 Kelvaro 1.1");
    // The title with the date belongs to page 1 only, while the page line is on both.
    QVERIFY(!Holds(second, "Bowling : Results"));
    QVERIFY_HOLDS(second, "279");
    QVERIFY2(!Holds(second, "And here are the statistics"), "no room for them below the last round");
  }

  // The same ten rounds stored as the game dialog stores them ("1" ... "10")
  // print as the league's "01" ... "10": round 10 last, on page 2.
  void tenRoundsWithoutLeadingZerosPrintInTheirOrder() {
    PrintedLeague league;
    constexpr const char* kPlainDay = "95030003";
    // Date, alley and lane are those of the league's day, so the pages of the two days can be
    // compared word for word.
    league.days.AddCompDay({kPlainDay, "12.03.1995", "Bowlingtreff", "3-4"});
    std::vector<GameRecord> games;
    {
      // The table is open only within this block and is released before AppendGame adds to it
      // below.
      const TableOpening opened(league.games);
      games = league.games.GamesWhere("CDay Nr", ReportLeague::kDay);
    }
    // Each game is taken as a copy, so the originals keep their day and their round.
    for (GameRecord game : games) {
      game.SetCompDayNumber(kPlainDay);
      // "01" becomes "1" and "10" stays. Sorted as text, "10" would then come before "2", which is
      // the order this test rules out.
      game.SetRound(std::to_string(TextToInt(game.Round())));
      testing::AppendGame(league.games, game);
    }
    const auto zeroPadded = CompDayJob(league.Tables(), ReportLeague::kDay, PageFormat{}, CompDayOptions{}, 1, 999);
    const auto plain = CompDayJob(league.Tables(), kPlainDay, PageFormat{}, CompDayOptions{}, 1, 999);
    const QString expected = league.Write(*zeroPadded, "zero-padded.pdf"), file = league.Write(*plain, "plain.pdf");
    QCOMPARE(PdfPageCount(file), 2);
    QVERIFY_HOLDS(PdfText(file, 2), "279");
    // Equal text on both pages covers the order of all rounds, not just the place of the last one.
    for (int page = 1; page <= 2; ++page) QCOMPARE(PdfText(file, page), PdfText(expected, page));
  }

  void statisticsAlwaysGiveThemAPageOfTheirOwn() {
    PrintedLeague league;
    // The first option asks for statistics always, the second for hatching. The ten rounds fill
    // two pages, so the statistics make a third.
    const auto job = CompDayJob(league.Tables(), ReportLeague::kDay, PageFormat{}, CompDayOptions{true, true}, 1, 999);
    const QString file = league.Write(*job, "day.pdf");
    QCOMPARE(PdfPageCount(file), 3);
    const QString last = PdfText(file, 3);
    QVERIFY_HOLDS(last, "Page 03 / 03 Kelvaro 1.1");
    QVERIFY_HOLDS(last, "And here are the statistics...");
    QVERIFY_HOLDS(last, "Name Avg Max Min Strikes Spares");
    QVERIFY_HOLDS(last, "Anna Berger");
  }

  // Page 1 (5 rounds, y = 259 mm) has no room for the 41 mm of the
  // statistics below B = 290 mm, page 2 (y = 239 mm) has.
  void aDayOfTwoPagesHasItsStatisticsOnTheLastPageWhenTheyFitThere() {
    PrintedLeague league;
    // In mm, 259 + 41 = 300 is past the limit of 290, but 239 + 41 = 280 is within it. The
    // statistics are thus tried on the last page and need no page of their own.
    const PageFormat longer{100, 200, 200, 2100, 3100};
    const auto job = CompDayJob(league.Tables(), ReportLeague::kDay, longer, CompDayOptions{}, 1, 999);
    const QString file = league.Write(*job, "day.pdf", longer);
    QCOMPARE(PdfPageCount(file), 2);
    QVERIFY(!Holds(PdfText(file, 1), "And here are the statistics"));
    const QString last = PdfText(file, 2);
    QVERIFY_HOLDS(last, "And here are the statistics...");
    QVERIFY_HOLDS(last, "Anna Berger");
  }

  void aSmallDayHasItsStatisticsBelowTheRounds() {
    PrintedLeague league;
    // Two rounds of two games leave enough room on the page, so the statistics appear although the
    // options do not ask for them.
    const auto job = CompDayJob(league.Tables(), ReportLeague::kSecondDay, PageFormat{}, CompDayOptions{}, 1, 999);
    const QString file = league.Write(*job, "day.pdf");
    QCOMPARE(PdfPageCount(file), 1);
    const QString text = PdfText(file, 1);
    QVERIFY_HOLDS(text, "Page 01 / 01 Kelvaro 1.1");
    QVERIFY_HOLDS(text, "Alley : Kegelhalle Nord Lane : 7");
    QVERIFY_HOLDS(text, "And here are the statistics...");
    QVERIFY_HOLDS(text, "Bernd Kurz");
    QVERIFY_HOLDS(text, "Dieter Emmerich");
  }

  void thePageRangeLimitsThePages() {
    PrintedLeague league;
    const auto job = CompDayJob(league.Tables(), ReportLeague::kDay, PageFormat{}, CompDayOptions{true, true}, 2, 999);
    const QString file = league.Write(*job, "day.pdf");
    QCOMPARE(PdfPageCount(file), 2);
    // The file has two pages, but they keep their numbers within the whole day: 02 and 03 of 03.
    QVERIFY_HOLDS(PdfText(file, 1), "Page 02 / 03");
    QVERIFY_HOLDS(PdfText(file, 2), "Page 03 / 03");
    // A range whose end lies before its start selects no page. The file written for it still has
    // one page, and that page is blank.
    const auto none = CompDayJob(league.Tables(), ReportLeague::kDay, PageFormat{}, CompDayOptions{}, 2, 1);
    const QString empty = league.Write(*none, "none.pdf");
    QCOMPARE(PdfPageCount(empty), 1);
    QCOMPARE(PdfText(empty).trimmed(), QString());
  }

  void theReportOnADay() {
    PrintedLeague league;
    const auto job = DayReportJob(league.Tables(), ReportLeague::kDay, PageFormat{}, PrinterDevice{});
    QCOMPARE(job->Title(), std::string("Report : 95030001"));
    const QString file = league.Write(*job, "report.pdf");
    QCOMPARE(PdfPageCount(file), 1);
    const QString text = PdfText(file, 1);
    QVERIFY_HOLDS(text, "Page 01 / 01 Kelvaro 1.1");
    QVERIFY_HOLDS(text, "*** *** *** Report on Competition Day 95030001 *** *** ***");
    QVERIFY_HOLDS(text, "Date : 12.03.1995");
    QVERIFY_HOLDS(text, "Alley : Bowlingtreff Lane : 3-4");
    QVERIFY_HOLDS(text, "Statistics for Competition Day");
    QVERIFY_HOLDS(text, "Name Avg Min Max Strikes ( % ) Spares ( % ) Gutterballs ( % )");
    QVERIFY_HOLDS(text, "Anna Berger 191.70 182 279");
    QVERIFY_HOLDS(text, "Statistics for all Games");
    // Bernd bowls the same 157 in all twelve games, ten on this day and two on the other, so
    // average, lowest and highest agree.
    QVERIFY_HOLDS(text, "Bernd Kurz 157.00 157 157");
    // The top 20 and the ranking stand side by side, so the extracted text joins a row of each
    // into one line.
    QVERIFY_HOLDS(text, "Top 20 from 20.03.1995 Playerranking");
    QVERIFY_HOLDS(text, "Nr. Name Score Date Nr. Name Points");
    QVERIFY_HOLDS(text, "01 Anna Berger 279 12.03.1995 01. Anna Berger ....");
  }

  // The ranking's walk, the walk over the day's players' games and the
  // Top 20's make one bar that only moves forward and ends full.
  void theReportsProgressGoesOnceFromStartToEnd() {
    PrintedLeague league;
    std::vector<std::pair<std::int32_t, std::int32_t>> heard;
    // The job itself is not kept: the progress is reported while the job is being built, before
    // anything is written.
    DayReportJob(league.Tables(), ReportLeague::kDay, PageFormat{}, PrinterDevice{},
                 [&heard](std::int32_t done, std::int32_t total) { heard.emplace_back(done, total); });
    QVERIFY(heard.size() > 3);
    for (std::size_t i = 0; i < heard.size(); ++i) {
      // The total has to be the same in every report. If each walk brought its own, the bar would
      // jump.
      QCOMPARE(heard[i].second, heard.back().second);
      if (i > 0) QVERIFY2(heard[i].first >= heard[i - 1].first, qPrintable(QString("report %1").arg(i)));
    }
    // The first report must come within the first third of the bar. With a total of 30, for
    // example, it has to be below 10.
    QVERIFY(heard.front().first < heard.back().second / 3);
    QCOMPARE(heard.back().first, heard.back().second);
  }

  void anAlleyNamedLikeTheLineMarkIsPrintedAsText() {
    PrintedLeague league;
    // The alley has the text that the report uses as its mark for a line. It must come out as a
    // name and not be turned into a line.
    league.days.AddCompDay({"95030003", "26.03.1995", "***LINE***", "1"});
    testing::AppendGame(league.games, testing::GameOf(testing::Frames("81", 10), "94030001", "95030003", "01"));
    const auto job = DayReportJob(league.Tables(), "95030003", PageFormat{}, PrinterDevice{});
    const QString text = PdfText(league.Write(*job, "report.pdf"), 1);
    QVERIFY_HOLDS(text, "Alley : ***LINE*** Lane : 1");
  }

  void aLongReportRepeatsItsHeadingOnEveryPage() {
    PrintedLeague league;
    // Sixty more players with one game each on the day bring the statistics to 64 players, more
    // than one page holds.
    for (int i = 0; i < 60; ++i) {
      const std::string number = "9404" + std::to_string(1000 + i);
      testing::AddPlayer(league.players, number, "Player", std::to_string(i));
      testing::AppendGame(league.games, testing::GameOf(testing::Frames("81", 10), number, ReportLeague::kDay, "01"));
    }
    const auto job = DayReportJob(league.Tables(), ReportLeague::kDay, PageFormat{}, PrinterDevice{});
    const QString file = league.Write(*job, "report.pdf");
    const int pages = PdfPageCount(file);
    // The exact number of pages is left open. The loop takes it from the file and checks it
    // against the total printed on each page.
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    for (int page = 1; page <= pages; ++page) {
      const QString text = PdfText(file, page);
      // arg() pads the numbers to two digits with zeros, so page 1 is looked for as "01".
      QVERIFY_HOLDS(text, QString("Page %1 / %2 Kelvaro 1.1").arg(page, 2, 10, QChar('0')).arg(pages, 2, 10, QChar('0')));
      QVERIFY_HOLDS(text, "*** *** *** Report on Competition Day 95030001 *** *** ***");
      QVERIFY_HOLDS(text, "Alley : Bowlingtreff Lane : 3-4");
    }
    QVERIFY_HOLDS(PdfText(file, 2), "Player 59");
  }

  void theRankingPrintsFortyPlacesOnOnePage() {
    PrintedLeague league;
    // With the league's four there are 44 players, so the count of 40 below shows that the list is
    // cut off.
    for (int i = 0; i < 40; ++i) testing::AddPlayer(league.players, "9404" + std::to_string(1000 + i), "Extra", std::to_string(i));
    const auto job = RankingJob(league.Tables(), PageFormat{});
    QCOMPARE(job->Title(), std::string("Playerranking"));
    const QString file = league.Write(*job, "ranking.pdf");
    QCOMPARE(PdfPageCount(file), 1);
    const QString text = PdfText(file, 1);
    QVERIFY_HOLDS(text, "Page 01 / 01 Kelvaro 1.1");
    QVERIFY_HOLDS(text, "*** *** *** Playerranking from 20.03.1995 *** *** ***");
    QVERIFY_HOLDS(text, "01. Bernd Kurz ....");
    // The multiline option lets ^ match at each line start. The class [ \t] is used instead of \s,
    // which would also match line breaks and could run into the next line. For the same reason the
    // count uses the raw text, not the simplified one.
    const QRegularExpression place("^[ \\t]*\\d\\d\\.[ \\t]{4}", QRegularExpression::MultilineOption);
    QCOMPARE(static_cast<int>(text.count(place)), 40);
  }

  void hatchingShadesTheBallCells() {
    PrintedLeague league;
    // The same page is made with and without hatching. The count of 0 in the second case shows
    // that the yellow of the first comes from the hatching alone.
    for (const bool hatching : {true, false}) {
      const auto job =
          CompDayJob(league.Tables(), ReportLeague::kSecondDay, PageFormat{}, CompDayOptions{false, hatching}, 1, 1);
      const QString file = league.Write(*job, hatching ? "yellow.pdf" : "white.pdf");
      const QImage page = testing::RenderPdfPageInColor(file, 1, 50);
      QVERIFY(!page.isNull());
      const int yellow = CountPixels(page, IsYellow);
      if (hatching) {
        QVERIFY2(yellow > 1000, qPrintable(QString::number(yellow)));
      } else {
        QCOMPARE(yellow, 0);
      }
    }
  }

  // The sheets are 541 coarse units (164 mm) wide from the left margin,
  // 200 ÷ 3.3 = 61 units (18.5 mm).
  void theSheetsStandAtTheLeftMargin() {
    PrintedLeague league;
    const auto job = CompDayJob(league.Tables(), ReportLeague::kSecondDay, PageFormat{}, CompDayOptions{}, 1, 1);
    const QString file = league.Write(*job, "day.pdf");
    constexpr int kDpi = 100;
    const QImage page = testing::RenderPdfPage(file, 1, kDpi);
    // The longest unbroken dark run on the page is taken for a horizontal line of a sheet. Its
    // start and length give the sheet's place and width.
    const testing::DarkRun line = testing::LongestDarkRun(page);
    const double mm = 25.4 / kDpi;
    // One pixel is 0.254 mm at 100 dpi. The expected 163.9 mm are about 645 pixels and the 18.5 mm
    // about 73, and the tolerance of 1 mm allows for nearly 4 pixels.
    QVERIFY2(std::abs(line.length * mm - 541 / 3.3) < 1.0 && std::abs(line.left * mm - 61 / 3.3) < 1.0,
             qPrintable(QString("%1 mm from %2 mm").arg(line.length * mm).arg(line.left * mm)));
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::ReportPdfTest)
#include "report_pdf_test.moc"
