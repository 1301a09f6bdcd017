// The games window's drawing, checked on the pixels that carry meaning:
// every expected picture is drawn from the sheets' own coordinates, fonts
// and colours, and compared with what the window shows.
#include <QtTest>

#include "charts/qt/comp_day_window.h"
#include "charts/qt/game_sheet_drawing.h"
#include "day_games_fixture.h"
#include "paint/chart_primitives.h"
#include "paint/colors.h"
#include "records/conventions.h"
#include "stats/day_games.h"

namespace kelvaro {

using testing::CountIn;
using testing::DayGamesFixture;
using testing::Painted;
using testing::SameIn;

namespace {

constexpr int kX = 20;
constexpr TextAlign kCentred{HorizontalAlign::Center, VerticalAlign::Baseline};
constexpr TextAlign kLeft{HorizontalAlign::Left, VerticalAlign::Baseline};

Font SheetFont(int weight) { return MakeFont(weight, 20, false, false, "BorlandTE"); }

// One text on a filled box (or on white), as the sheets write it.
QImage TextOnBox(QSize size, QRect box, QColor fill, const Font& font, QColor color, QPoint at, const std::string& text) {
  return Painted(size, [&](DeviceContext& dc) {
    if (fill != kWhite) FillBox(dc, box.left(), box.top(), box.right() + 1, box.bottom() + 1, fill);
    dc.SelectFont(font);
    dc.SetTextColor(color);
    dc.SetTextAlign(kCentred);
    DrawTextAt(dc, at.x(), at.y(), text);
  });
}

// The inside of the navy box of a round header at y, with the round's
// ordinal in white.
void CheckRoundBox(const QImage& image, int y, const char* ordinal) {
  const QRect box(QPoint(kX + 1, y + 1), QPoint(kX + 19, y + 10));
  const QImage expected = TextOnBox(image.size(), box, kNavy, MakeFont(400, 11, false, false, "Times New Roman"),
                                    kWhite, {kX + 10, y + 10}, ordinal);
  QVERIFY2(SameIn(image, expected, box), ordinal);
}

// The box left of the name, with the sheet's position in its round.
void CheckPosition(const QImage& image, int y, const char* position) {
  const QRect box(QPoint(kX + 1, y + 1), QPoint(kX + 19, y + 28));
  const QImage expected = TextOnBox(image.size(), box, kWhite, SheetFont(400), kBlack, {kX + 11, y + 20}, position);
  QVERIFY2(SameIn(image, expected, box), position);
}

// The lower half of frame k (1..10), holding its running total in navy.
void CheckRunningTotal(const QImage& image, int y, int frame, const std::string& total) {
  const int left = kX + 40 * frame + 60;
  const QRect box(QPoint(left + 1, y + 15), QPoint(left + 39, y + 28));
  const QImage expected = TextOnBox(image.size(), box, kWhite, SheetFont(400), kNavy, {left + 20, y + 28}, total);
  QVERIFY2(SameIn(image, expected, box), qPrintable(QString("frame %1").arg(frame)));
}

// The game's total in bold navy, right of the tenth frame.
void CheckTotal(const QImage& image, int y, const std::string& total) {
  const QRect box(QPoint(kX + 501, y + 15), QPoint(kX + 539, y + 28));
  const QImage expected = TextOnBox(image.size(), box, kWhite, SheetFont(700), kNavy, {kX + 520, y + 28}, total);
  QVERIFY2(SameIn(image, expected, box), total.c_str());
}

// A yellow ball cell: from its left edge, 14 pixels wide, with the ball.
void CheckBallCell(const QImage& image, int left, int y, QPoint at, const std::string& ball) {
  const QRect box(QPoint(left, y + 1), QPoint(left + 13, y + 13));
  const QImage expected = TextOnBox(image.size(), box, kYellow, SheetFont(400), kNavy, at, ball);
  QVERIFY2(SameIn(image, expected, box), ball.c_str());
}

// The name box; its last row is left out, since the tall letters of the
// next sheet's first name reach into it.
void CheckNameBox(const QImage& image, int y, const std::string& firstname, const std::string& name) {
  const QRect box(QPoint(kX + 21, y + 1), QPoint(kX + 99, y + 27));
  const QImage expected = Painted(image.size(), [&](DeviceContext& dc) {
    FillBox(dc, box.left(), box.top(), box.right() + 1, box.bottom() + 2, kNavy);
    dc.SelectFont(SheetFont(400));
    dc.SetTextColor(kWhite);
    dc.SetTextAlign(kCentred);
    DrawTextAt(dc, kX + 60, y + 13, firstname);
    DrawTextAt(dc, kX + 60, y + 26, name);
  });
  QVERIFY2(SameIn(image, expected, box), firstname.c_str());
}

// Games of rounds 1, 2 and 2: a perfect game of Anna's in round 1; in round
// 2 Karl's 90 stored before Eva's 190.
struct ThreeGamesDay : DayGamesFixture {
  ThreeGamesDay() {
    AddGame(testing::kPerfectGame, kAnna, "1");
    AddGame(testing::kOpenGame, kKarl, "2");
    AddGame(testing::kSpareGame, kEva, "2");
  }
};

// The sheets of the three games: round 1's header at 15 and its sheet at
// 26; after the gap round 2's header at 70, its sheets at 81 and 110.
constexpr int kFirstHeader = 15, kAnnaSheet = 26, kSecondHeader = 70, kEvaSheet = 81, kKarlSheet = 110;
constexpr int kLastBottomLine = kKarlSheet + 29;

}  // namespace

class GameSheetDrawingTest : public QObject {
  Q_OBJECT
 private slots:
  void aSheetHasYellowBallBandsAndANavyNameBox() {
    ThreeGamesDay f;
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    const QImage image = window.RenderImage();
    const int y = kAnnaSheet;
    for (int k = 0; k < 10; ++k) {
      const int left = kX + 100 + 40 * k;
      QCOMPARE(image.pixelColor(left, y + 20), kBlack);       // frame separator
      QCOMPARE(image.pixelColor(left + 10, y + 5), kBlack);   // cell separators
      QCOMPARE(image.pixelColor(left + 25, y + 5), kBlack);
      QCOMPARE(image.pixelColor(left + 20, y + 14), kBlack);  // under the band
      QCOMPARE(image.pixelColor(left + 11, y + 1), kYellow);  // the band's corners
      QCOMPARE(image.pixelColor(left + 39, y + 13), kYellow);
    }
    QCOMPARE(image.pixelColor(kX + 501, y + 1), kYellow);  // the third ball's cell
    QCOMPARE(image.pixelColor(kX + 514, y + 13), kYellow);
    QCOMPARE(image.pixelColor(kX + 515, y + 5), kBlack);
    QCOMPARE(image.pixelColor(kX + 21, y + 1), kNavy);
    QCOMPARE(image.pixelColor(kX + 99, y + 28), kNavy);
    QCOMPARE(image.pixelColor(kX + 540, y + 10), kBlack);  // the right edge
    QCOMPARE(image.pixelColor(kX + 541, y + 10), kWhite);
    CheckNameBox(image, kAnnaSheet, "Anna", "Berger");
    CheckNameBox(image, kEvaSheet, "Eva", "Moser");
    CheckNameBox(image, kKarlSheet, "Karl", "Huber");
  }

  void theBallsStandInTheirCells() {
    ThreeGamesDay f;
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    const QImage image = window.RenderImage();
    // Anna's strikes in the first cells, her second cells empty, and the
    // tenth frame's three balls.
    for (int frame = 1; frame <= 9; ++frame) {
      const int left = kX + 40 * frame + 60;
      CheckBallCell(image, left + 11, kAnnaSheet, {left + 17, kAnnaSheet + 12}, "X");
      CheckBallCell(image, left + 26, kAnnaSheet, {left + 33, kAnnaSheet + 12}, "");
    }
    CheckBallCell(image, kX + 486, kAnnaSheet, {kX + 493, kAnnaSheet + 12}, "X");
    CheckBallCell(image, kX + 501, kAnnaSheet, {kX + 509, kAnnaSheet + 11}, "X");
    // Eva's spares.
    CheckBallCell(image, kX + 111, kEvaSheet, {kX + 117, kEvaSheet + 12}, "9");
    CheckBallCell(image, kX + 126, kEvaSheet, {kX + 133, kEvaSheet + 12}, "/");
  }

  void roundsHaveHeadersAndASecondRoundFollowsAGap() {
    ThreeGamesDay f;
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    const QImage image = window.RenderImage();
    const int width = 541;
    // Each header's top line, ticks and navy box with the round's ordinal.
    for (int header : {kFirstHeader, kSecondHeader}) {
      QCOMPARE(CountIn(image, QRect(kX, header, 540, 1), kBlack), 540);
      for (int tick : {0, 20, 100, 140, 500, 540}) QCOMPARE(image.pixelColor(kX + tick, header + 10), kBlack);
    }
    CheckRoundBox(image, kFirstHeader, "01");
    CheckRoundBox(image, kSecondHeader, "02");
    // The second header stands 15 pixels below the first round's last
    // bottom line (the descenders of the name may cross it under the name
    // box), with nothing between them.
    QCOMPARE(CountIn(image, QRect(kX + 100, kSecondHeader - 15, width - 100, 1), kBlack), width - 100);
    QCOMPARE(CountIn(image, QRect(kX, kSecondHeader - 14, width, 14), kWhite), width * 14);
    // No header over the second sheet of a round: its top is the bottom
    // line of the first (where no text of either crosses it).
    QCOMPARE(image.pixelColor(kX + 10, kKarlSheet - 5), kWhite);
    QCOMPARE(image.pixelColor(kX + 10, kKarlSheet), kBlack);
    for (int k = 0; k < 10; ++k) QCOMPARE(image.pixelColor(kX + 105 + 40 * k, kKarlSheet), kBlack);
  }

  void positionsCountWithinTheRoundAndTheHigherScoreComesFirst() {
    ThreeGamesDay f;
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    const QImage image = window.RenderImage();
    CheckPosition(image, kAnnaSheet, "1");
    CheckPosition(image, kEvaSheet, "1");
    CheckPosition(image, kKarlSheet, "2");
    CheckTotal(image, kAnnaSheet, "300");
    CheckTotal(image, kEvaSheet, "190");
    CheckTotal(image, kKarlSheet, "90");
  }

  void runningTotalsStandUnderTheirFrames() {
    ThreeGamesDay f;
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    const QImage image = window.RenderImage();
    for (int frame = 1; frame <= 10; ++frame) {
      CheckRunningTotal(image, kAnnaSheet, frame, std::to_string(30 * frame));
      CheckRunningTotal(image, kKarlSheet, frame, std::to_string(9 * frame));
    }
  }

  void theStatisticsStandBelowTheLastSheet() {
    ThreeGamesDay f;
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    const QImage image = window.RenderImage();
    const DaySummaryList& summaries = window.Games().summaries;
    QCOMPARE(summaries.Count(), std::size_t{3});
    const std::vector<std::pair<std::string, std::string>> players = {
        {DayGamesFixture::kAnna, "Anna Berger"}, {DayGamesFixture::kEva, "Eva Moser"}, {DayGamesFixture::kKarl, "Karl Huber"}};
    const int y = kLastBottomLine + 30;
    const QImage expected = Painted(image.size(), [&](DeviceContext& dc) {
      dc.SetTextAlign(kLeft);
      dc.SelectFont(SheetFont(400));
      DrawTextAt(dc, kX, y, "And here some statistics... ");
      dc.SelectFont(SheetFont(700));
      DrawTextAt(dc, kX, y + 25, "Name");
      DrawTextAt(dc, kX + 150, y + 25, "   Avg    Max   Min   Strikes        Spares");
      dc.SelectFont(SheetFont(400));
      for (int i = 0; i < 3; ++i) {
        DrawTextAt(dc, kX, y + 50 + 17 * i, players[i].second);
        DrawTextAt(dc, kX + 150, y + 50 + 17 * i, DaySummaryLine(summaries[i]));
      }
    });
    for (int i = 0; i < 3; ++i) QCOMPARE(summaries[i].playerNumber, players[i].first);
    const QRect below(QPoint(0, kLastBottomLine + 1), QPoint(image.width() - 1, image.height() - 1));
    QVERIFY(SameIn(image, expected, below));
    QVERIFY(CountIn(image, below, kBlack) > 0);
  }

  // A name of 20 + 1 + 20 characters stays inside the navy box of its
  // sheet and ends before the figures of the statistics; a short one is
  // written as it is.
  void longNamesStayInsideTheirPlaces() {
    DayGamesFixture f;
    const char* kLong = "94039999";
    f.AddPlayer(kLong, "Maximiliane-Theresia", "Hohenzollern-Sigmari");
    f.AddGame(testing::kOpenGame, f.kAnna, "1");
    f.AddGame(testing::kOpenGame, kLong, "1");
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    const QImage image = window.RenderDrawing();
    const int sheet = kFirstHeader + 11;  // the long name's: of equal scores the later stored first
    QCOMPARE(window.Games().games[0].PlayerNumber(), std::string(kLong));
    // No white ink on the yellow balls of frame 1 (the navy balls have
    // little blue, white much), nor navy on the position's box.
    const auto mostBlue = [&](const QRect& region) {
      int most = 0;
      for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) most = std::max(most, image.pixelColor(x, y).blue());
      return most;
    };
    for (const int top : {sheet, sheet + 29}) {
      QVERIFY(mostBlue(QRect(QPoint(kX + 111, top + 1), QPoint(kX + 139, top + 13))) <= 128);
      QCOMPARE(CountIn(image, QRect(QPoint(kX + 1, top + 1), QPoint(kX + 19, top + 28)), kNavy), 0);
    }
    CheckNameBox(image, sheet + 29, "Anna", "Berger");
    // Nothing is written between the names and the figures at x + 150 in
    // either line of the statistics.
    const int firstLine = kSheetsTop + 11 + 2 * 29 + 30 + 50;
    for (const int baseline : {firstLine, firstLine + 17}) {
      const QRect gap(QPoint(kX + 143, baseline - 14), QPoint(kX + 150 + 6, baseline + 4));
      QCOMPARE(CountIn(image, gap, kWhite), gap.width() * gap.height());
      QVERIFY(CountIn(image, QRect(QPoint(kX, baseline - 14), QPoint(kX + 142, baseline + 4)), kWhite) <
              143 * 19);
    }
  }

  void aDayWithoutGamesDrawsNothing() {
    DayGamesFixture f;
    CompDayWindow window(f.kOtherDay, "12.03.1995", f.players, f.games, f.services);
    const QImage image = window.RenderImage();
    QCOMPARE(CountIn(image, image.rect(), kWhite), image.width() * image.height());
  }

  // Sheets more than a scroll unit away from the area to paint are passed
  // over; the statistics are drawn all the same.
  void onlyTheSheetsNearTheAreaAreDrawn_data() {
    QTest::addColumn<int>("areaTop");
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<QList<int>>("passedOver");
    // Thirty sheets of one round: the first at 15 (with the header), the
    // n-th (from 1) at 55 + 29 (n - 1). An area 100 high is drawn with 90
    // pixels above and below it.
    QTest::newRow("top") << 0 << QList<int>{0, 5} << QList<int>{6, 29};
    QTest::newRow("middle") << 500 << QList<int>{14, 22} << QList<int>{0, 13, 23, 29};
  }
  void onlyTheSheetsNearTheAreaAreDrawn() {
    QFETCH(int, areaTop);
    QFETCH(QList<int>, drawn);
    QFETCH(QList<int>, passedOver);
    DayGamesFixture f;
    for (int i = 0; i < 30; ++i) f.AddGame(testing::kOpenGame, f.kKarl, "1");
    DayGames day = LoadDayGames(f.games, f.kDay);
    const QImage image = Painted({610, 1100}, [&](DeviceContext& dc) {
      DrawDayGames(dc, day, QRect(0, areaTop, 610, 100), f.players);
    });
    const auto sheetTop = [](int n) { return n == 0 ? 26 : 55 + 29 * (n - 1); };
    // The third ball's cell stays empty in these games.
    for (int n : drawn) QVERIFY2(image.pixelColor(kX + 505, sheetTop(n) + 5) == kYellow, qPrintable(QString::number(n)));
    for (int n : passedOver) QVERIFY2(image.pixelColor(kX + 505, sheetTop(n) + 5) == kWhite, qPrintable(QString::number(n)));
    const int statistics = 55 + 29 * 29 + 30;
    QVERIFY(CountIn(image, QRect(kX, statistics - 14, 300, 14), kBlack) > 0);
  }

  // At twice the pixel density the geometry is the same in device-
  // independent pixels, lines and fills keep whole pixels and the text is
  // antialiased.
  void staysSharpOnAHighDensityScreen() {
    ThreeGamesDay f;
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    const QImage plain = window.RenderImage();
    const QImage dense = window.RenderImage(2.0);
    QCOMPARE(dense.size(), plain.size() * 2);
    const int y = 2 * (kAnnaSheet + 5);
    QCOMPARE(dense.pixelColor(2 * (kX + 110), y), kBlack);
    QCOMPARE(dense.pixelColor(2 * (kX + 110) + 1, y), kBlack);
    QCOMPARE(dense.pixelColor(2 * (kX + 111), y), kYellow);
    QCOMPARE(dense.pixelColor(2 * (kX + 140) - 1, y), kYellow);
    QCOMPARE(dense.pixelColor(2 * (kX + 140), y), kBlack);
    QCOMPARE(dense.pixelColor(2 * (kX + 21), 2 * (kAnnaSheet + 1)), kNavy);
    QCOMPARE(dense.pixelColor(2 * (kX + 21) - 1, 2 * (kAnnaSheet + 1)), kBlack);
    // The names are white on navy with shades between them at the glyphs'
    // edges.
    const QImage nameBox = dense.copy(QRect(2 * (kX + 21), 2 * (kAnnaSheet + 1), 2 * 79, 2 * 28));
    const int whites = testing::CountPixels(nameBox, kWhite);
    const int navies = testing::CountPixels(nameBox, kNavy);
    QVERIFY(whites > 0);
    QVERIFY(whites + navies < nameBox.width() * nameBox.height());
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::GameSheetDrawingTest)
#include "game_sheet_drawing_test.moc"
