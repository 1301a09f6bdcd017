#include <QPainter>
#include <QtTest>

#include "core/game_fixture.h"
#include "core/temp_dir.h"
#include "paint/canvas.h"
#include "paint/device_context.h"
#include "print/comp_day_print.h"
#include "print/day_report_pages.h"
#include "print/gui/item_drawing.h"
#include "print/gui/report_drawing.h"
#include "print/page_format.h"

// The longest names the player dialog takes (20 characters each) stay in
// their places on the printed competition day (inside the name box of the
// score sheet, before the figures of the statistics) and on the report
// (before the averages and before the Top 20's scores).

namespace kelvaro {

using testing::AddPlayer;
using testing::AppendGame;
using testing::Frames;
using testing::GameOf;
using testing::GameScoring;

namespace {

constexpr int k300Dpi = 11811;  // dots per metre
constexpr const char* kDay = "95030001";
// Windows-1252, as the tables hand the names out.
constexpr const char* kFirstname = "J\xfcrgen-Bj\xf6rn Gr\xf6\xdf";
constexpr const char* kName =
    "M\xfcller-L\xfc"
    "denscheidt-";

// Where a text mark's ink lies, in coarse units from the printable area's corner.
struct InkUnits {
  double left;
  double right;
};

// Where what `draw` draws leaves ink on an A4 sheet, in units of
// `unitsPerMetre`.
template <typename Draw>
InkUnits InkOf(Draw draw, double unitsPerMetre) {
  QImage page =
      testing::PrintCanvas(static_cast<int>(210 * k300Dpi / 1000), static_cast<int>(297 * k300Dpi / 1000), k300Dpi);
  {
    QPainter painter(&page);
    DeviceContext dc(painter);
    draw(dc);
  }
  const QRect ink = testing::InkBox(page);
  const double pixelsPerUnit = k300Dpi / unitsPerMetre;
  return {ink.left() / pixelsPerUnit, (ink.right() + 1) / pixelsPerUnit};
}

InkUnits InkOf(const CoarseMark& mark) {
  return InkOf([&](DeviceContext& dc) { DrawCoarsePage(dc, CoarsePage{{mark}}); }, 1000 * 3.3);
}

// Fine units: tenths of a millimetre.
InkUnits InkOf(const PrintItem& item) {
  return InkOf([&](DeviceContext& dc) { DrawPrintItem(dc, item); }, 10000);
}

const PrintItem& ItemOf(const ItemDocument& document, const std::string& text, int x) {
  for (const PrintItem& item : document.Page(0)->Items()) {
    if (item.text == text && item.x == x) return item;
  }
  throw std::runtime_error("no item " + text);
}

const CoarseMark& MarkOf(const CoarsePage& page, const std::string& text) {
  for (const CoarseMark& mark : page.marks) {
    if (mark.kind == CoarseMark::Kind::Text && mark.text == text) return mark;
  }
  throw std::runtime_error("no mark " + text);
}

QString Units(const InkUnits& ink) { return QString("ink from %1 to %2").arg(ink.left).arg(ink.right); }

}  // namespace

class LongNamesTest : public QObject {
  Q_OBJECT
 private slots:
  void longNamesStayInTheirPlaces() {
    testing::TempDir dir;
    PlayerTable players;
    CompDayTable days;
    GameTable games;
    AddPlayer(players, "94030001", kFirstname, kName);
    days.AddCompDay({kDay, "12.03.1995", "Bowlingtreff", "3-4"});
    AppendGame(games, GameOf(Frames("9/", 10) + "9", "94030001", kDay, "1"));
    const CompDayPrint print = BuildCompDayPrint(games, days, kDay, PageFormat{}, false);
    const CoarsePage page = ComposeCompDayPage(print, print.pages.at(0), players, PageFormat{}, false);
    const double left = ToCoarseUnits(PageFormat{}.left);

    // The sheet's name box lies between its lines at 20 and 100.
    for (const char* text : {kFirstname, kName}) {
      const InkUnits ink = InkOf(MarkOf(page, text));
      QVERIFY2(ink.left > left + 20 && ink.right < left + 100, qPrintable(Units(ink)));
    }
    // The statistics' figures start 150 to the right of the name.
    const InkUnits ink = InkOf(MarkOf(page, std::string(kFirstname) + " " + kName));
    QVERIFY2(ink.left >= left && ink.right < left + 150, qPrintable(Units(ink)));
  }

  void longNamesEndBeforeTheReportsFigures() {
    testing::TempDir dir;
    PlayerTable players;
    AddPlayer(players, "94030001", kFirstname, kName);
    const std::string displayName = std::string(kFirstname) + " " + kName;
    DayReport report;
    report.dayNumber = kDay;
    DayPlayerSummary summary;
    summary.playerNumber = "94030001";
    summary.games = 1;
    summary.points = summary.maxScore = summary.minScore = 300;
    report.daySummaries.Insert(summary);
    report.top20.Insert(GameListItem{GameScoring(300, "94030001", kDay), "12.03.1995", displayName});
    const ItemDocument document = ComposeDayReport(report, players, PageFormat{});

    const int left = PageFormat{}.left;
    // The averages are right-aligned at 700, so "300.00" starts past 600.
    const InkUnits statistics = InkOf(ItemOf(document, displayName, left));
    QVERIFY2(statistics.left > left - 1 && statistics.right < 600, qPrintable(Units(statistics)));
    // The Top 20's names begin 100 and its scores are centred 550 right of
    // the margin, so "300" starts past 520.
    const InkUnits top20 = InkOf(ItemOf(document, displayName, left + 100));
    QVERIFY2(top20.left > left + 99 && top20.right < left + 520, qPrintable(Units(top20)));
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::LongNamesTest)
#include "long_names_test.moc"
