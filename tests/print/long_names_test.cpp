#include <QPainter>
#include <QtTest>

#include "core/game_fixture.h"
#include "core/temp_dir.h"
#include "paint/canvas.h"
#include "paint/device_context.h"
#include "print/comp_day_print.h"
#include "print/gui/report_drawing.h"
#include "print/page_format.h"

// The longest names the player dialog takes (20 characters each) stay in
// their places on the printed competition day: inside the name box of the
// score sheet and before the figures of the statistics.

namespace kelvaro {

using testing::AddPlayer;
using testing::AppendGame;
using testing::Frames;
using testing::GameOf;

namespace {

constexpr int k300Dpi = 11811;  // dots per metre
constexpr double kPixelsPerUnit = k300Dpi / 1000.0 / 3.3;
constexpr const char* kDay = "95030001";
// Windows-1252, as the tables hand the names out.
constexpr const char* kFirstname = "J\xfcrgen-Bj\xf6rn Gr\xf6\xdf";
constexpr const char* kName = "M\xfcller-L\xfc" "denscheidt-";

// Where a text mark's ink lies, in coarse units from the printable area's corner.
struct InkUnits {
  double left;
  double right;
};

InkUnits InkOf(const CoarseMark& mark) {
  QImage page = testing::PrintCanvas(static_cast<int>(210 * k300Dpi / 1000), static_cast<int>(297 * k300Dpi / 1000),
                                     k300Dpi);
  {
    QPainter painter(&page);
    DeviceContext dc(painter);
    DrawCoarsePage(dc, CoarsePage{{mark}});
  }
  const QRect ink = testing::InkBox(page);
  return {ink.left() / kPixelsPerUnit, (ink.right() + 1) / kPixelsPerUnit};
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
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::LongNamesTest)
#include "long_names_test.moc"
