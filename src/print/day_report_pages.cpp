/*
 * Lays out the day report by walking a vertical position down the page and adding texts and rules
 * at it. ReportComposer opens a page, writes the two statistics tables, sets the Top 20 beside the
 * ranking and adds the page lines at the end. Its methods share y_ and the last page in pages_: a
 * table asks KeepRoom for space before it draws and moves y_ on itself afterwards.
 */
#include "print/day_report_pages.h"

#include <string>

#include "print/page_line.h"
#include "records/conventions.h"

namespace kelvaro {
namespace {

constexpr const char* kTimes = "Times New Roman";
constexpr const char* kCourier = "Courier New";
// Alignment codes as the items carry them; TextAlign::FromCode turns them into an alignment when
// an item is drawn.
constexpr int kLeft = 0, kRight = 2, kCentre = 6;
constexpr int kBold = PrintItem::kBold, kNormal = 0;
constexpr int kTitleHeight = 42, kRowHeight = 30, kReportTitleHeight = 50;
constexpr int kLineStep = 56, kRowStep = 40;
// Below a table's title: its column heads and its first row.
constexpr int kTitleBlock = 2 * kLineStep;
// Where a long name is squeezed to end: in the statistics before the
// averages (right-aligned at 700, at most "300.00"), in the Top 20 before
// the score (centred at 550 past the list's left edge).
constexpr int kStatisticsNameEnd = 590;
constexpr int kTop20NameWidth = 400;

// "100.00" when nothing was counted.
std::string Percent(std::int32_t part, std::int32_t whole) {
  if (whole == 0) return "100.00";
  // Multiplying before dividing keeps the fraction: 1 of 3 becomes 100/3 and prints as 33.33. The
  // product is 64-bit because a part above 21474836 times 100 no longer fits 32 bits.
  return FormatReal(Quotient{static_cast<std::int64_t>(part) * 100, whole}, 6, 2);
}

class ReportComposer {
 public:
  ReportComposer(const DayReport& report, const PlayerTable& players, const PageFormat& format)
      : report_(report), players_(players), format_(format), x_(format.left), lineEnd_(format.width - 180) {}

  ItemDocument Compose() {
    NewPage();
    StatisticsTable("Statistics for Competition Day", report_.daySummaries);
    StatisticsTable("Statistics for all Games", report_.allSummaries);
    Top20AndRanking();
    // The page lines come last because each one names the total, which is known only once the last
    // row has been placed.
    for (int i = 0; i < document_.PageCount(); ++i) {
      pages_[i]->Add(PrintItem::Make(x_, format_.up, kRowHeight, kNormal, kLeft, kTimes,
                                     PageLineText(i + 1, document_.PageCount())));
    }
    // The document is a member, so it needs an explicit move. The composer is spent afterwards and
    // cannot compose again.
    return std::move(document_);
  }

 private:
  void NewPage() {
    pages_.push_back(&document_.AddPage());
    // Leaves the strip at format_.up free for the page line that Compose adds later.
    y_ = format_.up + 56;
    Text(x_, kReportTitleHeight, kBold, kLeft, kCourier,
         "*** *** ***   Report on Competition Day " + report_.dayNumber + "   *** *** ***");
    y_ += 112;
    Text(x_, kTitleHeight, kBold, kLeft, kTimes, "Date :");
    Text(x_ + 220, kTitleHeight, kNormal, kLeft, kTimes, report_.date);
    y_ += kLineStep;
    Text(x_, kTitleHeight, kBold, kLeft, kTimes, "Alley : ");
    Text(x_ + 220, kTitleHeight, kNormal, kLeft, kTimes, report_.facility);
    Text(x_ + 1500, kTitleHeight, kBold, kLeft, kTimes, "Lane : ");
    Text(x_ + 1650, kTitleHeight, kNormal, kLeft, kTimes, report_.lane);
    y_ += kLineStep;
    Rule();
    y_ += 8;
    Rule();
    // The first table thus starts 336 units below format_.up: 56 + 112 + 56 + 56 + 8 + 48.
    y_ += kLineStep - 8;
    freshPage_ = true;
  }

  // A new page unless `below` more fits under y; never twice for nothing.
  void KeepRoom(int below) {
    // Only the start of a row has to fit, not its height: with a limit of 2870, a title at 2758
    // stays, since its first row starts at 2870, and one at 2759 moves. On a fresh page the check
    // is skipped, otherwise a very short format would leave a page with nothing but the heading.
    if (!freshPage_ && y_ + below > format_.length - format_.down) NewPage();
    freshPage_ = false;
  }

  // Draws at y_ and leaves it unchanged, so texts of one row share a line until the caller
  // advances y_.
  void Text(int x, int height, int flags, int align, const char* face, const std::string& text, int maxWidth = 0) {
    pages_.back()->Add(PrintItem::Make(x, y_, height, flags, align, face, text).Within(maxWidth));
  }
  void Rule() { pages_.back()->Add(PrintItem::Line(x_, y_, lineEnd_)); }

  void StatisticsTable(const char* title, const DaySummaryList& summaries) {
    KeepRoom(kTitleBlock);
    Text(x_, kTitleHeight, kBold, kLeft, kTimes, title);
    y_ += kLineStep;
    Text(x_, kRowHeight, kBold, kLeft, kTimes, "Name");
    Text(700, kRowHeight, kBold, kRight, kTimes, "Avg");
    Text(800, kRowHeight, kBold, kRight, kTimes, "Min");
    Text(900, kRowHeight, kBold, kRight, kTimes, "Max");
    Text(1000, kRowHeight, kBold, kLeft, kTimes, "Strikes   ( % )");
    Text(1300, kRowHeight, kBold, kLeft, kTimes, "Spares   ( % )");
    Text(1600, kRowHeight, kBold, kLeft, kTimes, "Gutterballs   ( % )");
    y_ += kLineStep;
    for (const DayPlayerSummary& s : summaries) {
      // A page break inside the table repeats the page heading but not the column heads.
      KeepRoom(0);
      const auto cell = [&](int x, int align, const std::string& text) { Text(x, kRowHeight, kNormal, align, kTimes, text); };
      // The columns stand at fixed positions while the name starts at the left margin, so a wider
      // margin leaves the name less room: with x_ at 100 it gets 490 units.
      Text(x_, kRowHeight, kNormal, kLeft, kTimes, players_.PlayerDisplayName(s.playerNumber), kStatisticsNameEnd - x_);
      cell(700, kRight, FormatReal(DayAverage(s), 7, 2));
      cell(800, kRight, FormatReal(s.minScore, 7, 0));
      cell(900, kRight, FormatReal(s.maxScore, 7, 0));
      cell(1045, kRight, std::to_string(s.strikes));
      cell(1100, kLeft, "(");
      cell(1200, kRight, Percent(s.strikes, s.strikeChances));
      cell(1210, kLeft, "% )");
      cell(1345, kRight, std::to_string(s.spares));
      cell(1400, kLeft, "(");
      cell(1500, kRight, Percent(s.spares, s.spareChances));
      cell(1510, kLeft, "% )");
      cell(1645, kRight, std::to_string(s.gutterballs));
      cell(1700, kLeft, "(");
      cell(1800, kRight, Percent(s.gutterballs, s.shots));
      cell(1810, kLeft, "% )");
      y_ += kRowStep;
    }
    y_ += kRowStep;
    Rule();
    y_ += kLineStep;
  }

  void Top20AndRanking() {
    KeepRoom(kTitleBlock);
    Text(x_, kTitleHeight, kBold, kLeft, kTimes, "Top 20 from " + TodayText());
    Text(x_ + 1000, kTitleHeight, kBold, kLeft, kTimes, "Playerranking");
    y_ += kLineStep;
    Text(x_, kRowHeight, kBold, kLeft, kTimes, "Nr.");
    Text(x_ + 100, kRowHeight, kBold, kLeft, kTimes, "Name");
    Text(x_ + 550, kRowHeight, kBold, kCentre, kTimes, "Score");
    Text(x_ + 700, kRowHeight, kBold, kCentre, kTimes, "Date");
    Text(x_ + 1000, kRowHeight, kBold, kLeft, kTimes, "Nr.");
    Text(x_ + 1200, kRowHeight, kBold, kLeft, kTimes, "Name");
    Text(x_ + 1600, kRowHeight, kBold, kRight, kTimes, "Points");
    y_ += kLineStep;
    const std::vector<std::string>& ranking = report_.rankingLines;
    // The longer list sets the number of rows; beside its surplus rows the other half stays blank.
    const std::size_t rows = std::max(report_.top20.Count(), ranking.size());
    for (std::size_t i = 0; i < rows; ++i) {
      KeepRoom(0);
      if (i < report_.top20.Count()) {
        const GameListItem& item = report_.top20[i];
        // Bold marks places 1, 5, 10, 15 and 20.
        const int flags = (i == 0 || (i + 1) % 5 == 0) ? kBold : kNormal;
        Text(x_, kRowHeight, flags, kLeft, kTimes, TwoDigits(static_cast<int>(i + 1)));
        Text(x_ + 100, kRowHeight, flags, kLeft, kTimes, item.playerText, kTop20NameWidth);
        Text(x_ + 550, kRowHeight, flags, kCentre, kTimes, std::to_string(item.game.ScoreValue()));
        Text(x_ + 700, kRowHeight, flags, kCentre, kTimes, item.dayText);
      }
      // A ranking line is one text padded with dots, so it needs the fixed pitch of Courier to
      // keep its points in a column.
      if (i < ranking.size()) Text(x_ + 1000, kRowHeight, kNormal, kLeft, kCourier, ranking[i]);
      y_ += kRowStep;
    }
  }

  const DayReport& report_;
  const PlayerTable& players_;
  const PageFormat& format_;
  const int x_;
  const int lineEnd_;
  ItemDocument document_;
  // Points into document_, in page order, with the current page last. Compose still writes to the
  // early pages at the end, so adding a page must not move the ones before it.
  std::vector<ItemPage*> pages_;
  int y_ = 0;
  bool freshPage_ = false;
};

}  // namespace

ItemDocument ComposeDayReport(const DayReport& report, const PlayerTable& players, const PageFormat& format) {
  return ReportComposer(report, players, format).Compose();
}

}  // namespace kelvaro
