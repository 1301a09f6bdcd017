// The games window as a window: its scroller and keys, the refresh notice,
// the command that opens it, the window the program opens at start-up, and
// the icons of the window classes.
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "base/data_folder.h"
#include "base/qt/svg_image.h"
#include "charts/qt/comp_day_window.h"
#include "charts/qt/display_games_command.h"
#include "day_games_fixture.h"
#include "dialog_driver.h"
#include "dialogs/qt/select_dialog_controls.h"
#include "main_window_fixture.h"
#include "paint/colors.h"
#include "shell/about_dialog.h"
#include "shell/main_window.h"
#include "work_dir.h"

namespace kelvaro {

using testing::CountIn;
using testing::DayGamesFixture;

namespace {

// The copy is as wide as the image, so two bands compare equal only if their whole width matches.
QImage Rows(const QImage& image, int top, int height) { return image.copy(0, top, image.width(), height); }

// The lowest row of the picture with a pixel that is not white; -1 when
// it is all white.
int LastInkRow(const QImage& image) {
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != kWhite) return y;
    }
  }
  return -1;
}

struct StartUpCase {
  // The order matters, as a day's place in this list is the record index that the deletions below
  // refer to.
  std::vector<std::pair<std::string, std::string>> days;  // number, date
  // Counted from 0 in the order the days are added: {2} deletes the third day.
  std::vector<std::int32_t> deleted;                      // record indexes
};

}  // namespace
}  // namespace kelvaro

// QTest::addColumn and QFETCH carry the type through QVariant, which needs this declaration. It
// has to stand outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(kelvaro::StartUpCase)

namespace kelvaro {

// Qt Test runs each private slot as a test; a slot whose name ends in _data runs before its
// namesake and supplies the rows that QFETCH reads. The tests of the games window build their own
// tables first and the window after them, because a window shows games added later only once it
// gets a refresh notice.
class CompDayWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void theWindowIsTheDaysGamesWindow() {
    DayGamesFixture f;
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    QCOMPARE(window.objectName(), QStringLiteral("CompDayWindow"));
    // The title is the day's number followed by the date in brackets, as handed to the
    // constructor.
    QCOMPARE(window.windowTitle(), QStringLiteral("95030001 (05.03.1995)"));
    QCOMPARE(window.size(), QSize(610, 450));
    QVERIFY(!window.windowIcon().isNull());
  }

  // Scrolled to its end the window shows the last line of the statistics,
  // with less than one unit of blank paper under it; a day of 48 players
  // lost its last 8 lines, one of 98 more than 50.
  void theScrollRangeReachesTheLastLineOfTheStatistics_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<int>("height");
    QTest::newRow("48 players, 3 rounds") << 48 << 3 << 450;
    QTest::newRow("98 players, 3 rounds") << 98 << 3 << 450;
    QTest::newRow("12 players, 1 round, a tall window") << 12 << 1 << 700;
    QTest::newRow("30 players, 2 rounds, a low window") << 30 << 2 << 200;
  }
  void theScrollRangeReachesTheLastLineOfTheStatistics() {
    QFETCH(int, players);
    QFETCH(int, rounds);
    QFETCH(int, height);
    DayGamesFixture f;
    std::vector<std::string> numbers;
    for (int p = 0; p < players; ++p) {
      // Padding to four digits keeps the numbers distinct and equally long: player 7 becomes
      // 94040007.
      numbers.push_back("9404" + QString::number(p).rightJustified(4, '0').toStdString());
      f.AddPlayer(numbers.back(), "Player", "Number" + std::to_string(p));
    }
    // Every player gets one game in every round, so 48 players and 3 rounds make 144 games.
    for (int round = 1; round <= rounds; ++round) {
      for (const std::string& number : numbers)
        f.AddGame(testing::kOpenGame, number.c_str(), std::to_string(round).c_str());
    }
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    window.resize(CompDayWindow::kWidth, height);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // RenderDrawing gives the whole drawing, independent of scrolling, so this row is the target
    // that the scrolled window has to reach.
    const int lastInk = LastInkRow(window.RenderDrawing());
    QVERIFY(lastInk > 0);
    // One press is sent whatever the range, so a window with nothing to scroll gets the key as
    // well; the loop then pages on until the position equals the range.
    QTest::keyClick(&window, Qt::Key_PageDown);
    while (window.ScrollPosition() < window.ScrollRange()) QTest::keyClick(&window, Qt::Key_PageDown);
    const QImage shown = window.RenderImage();
    // Turns a row of the visible picture into a row of the whole drawing. With units of 90 rows,
    // position 3 and ink in row 400 give 3 x 90 + 400 = 670.
    const int lastShown = window.ScrollPosition() * CompDayWindow::kScrollUnit + LastInkRow(shown);
    QCOMPARE(lastShown, lastInk);
    // Guards against a range that is too long, which the comparison above would not notice. With
    // units of 90 rows the distance from the last ink to the bottom edge must stay below 110. A
    // range of 0 is exempt, since a short day may leave any amount of paper blank.
    QVERIFY2(window.ScrollRange() == 0 || shown.height() - LastInkRow(shown) < CompDayWindow::kScrollUnit + 20,
             qPrintable(QString("%1 blank rows").arg(shown.height() - LastInkRow(shown))));
  }

  // While everything shows, nothing scrolls.
  void aDayThatFitsDoesNotScroll() {
    DayGamesFixture f;
    for (const char* player : {f.kAnna, f.kKarl, f.kEva}) f.AddGame(testing::kOpenGame, player, "1");
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    QCOMPARE(window.ScrollRange(), 0);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown}) {
      QTest::keyClick(&window, key);
      QCOMPARE(window.ScrollPosition(), 0);
    }
    QVERIFY(window.DrawingSize().height() < window.height());
  }

  void arrowsScrollOneUnitAndPageKeysFive() {
    DayGamesFixture f;
    for (int i = 0; i < 60; ++i) f.AddGame(testing::kOpenGame, f.kKarl, "1");
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    QCOMPARE(window.ScrollRange(), 16);
    // Each pair is a key and the position expected after it, counted on from the pair before. The
    // third PageDown would go from 12 to 17 and is held at 16; Up at 0 stays at 0. Right, Left,
    // Home and Space leave the position alone, tried at 0 or at 1.
    const std::vector<std::pair<Qt::Key, int>> steps = {
        {Qt::Key_Down, 1},   {Qt::Key_Down, 2},  {Qt::Key_PageDown, 7}, {Qt::Key_PageDown, 12},
        {Qt::Key_PageDown, 16}, {Qt::Key_Down, 16}, {Qt::Key_Up, 15},      {Qt::Key_PageUp, 10},
        {Qt::Key_PageUp, 5}, {Qt::Key_PageUp, 0}, {Qt::Key_Up, 0},       {Qt::Key_Right, 0},
        {Qt::Key_Down, 1},   {Qt::Key_Home, 1},  {Qt::Key_Space, 1},    {Qt::Key_Left, 1},
    };
    for (const auto& [key, position] : steps) {
      QTest::keyClick(&window, key);
      QCOMPARE(window.ScrollPosition(), position);
    }
  }

  // One unit down, the drawing shows 90 pixels further down.
  void scrollingMovesTheDrawingByWholeUnits() {
    DayGamesFixture f;
    for (int i = 0; i < 20; ++i) f.AddGame(testing::kOpenGame, f.kKarl, "1");
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    const QImage top = window.RenderImage();
    QTest::keyClick(&window, Qt::Key_Down);
    const QImage down = window.RenderImage();
    // The window is 450 rows high, so after a step of 90 the two pictures share 360 rows: rows 90
    // to 449 of the first are rows 0 to 359 of the second.
    QCOMPARE(Rows(down, 0, 360), Rows(top, 90, 360));
    // Without this check a drawing that repeats every 90 rows would pass even if nothing had
    // moved.
    QVERIFY(Rows(down, 0, 360) != Rows(top, 0, 360));
  }

  // A day of ten rounds: round 10 comes last, under the header 10, and a
  // day of the same games with the rounds right-aligned as other tools
  // write them (" 1" ... " 9", "10") looks the same at every scroll position.
  void aDayOfTenRoundsGoesByRoundNumber() {
    DayGamesFixture f;
    // Neighbouring rounds get different games: round 1 the spare game, 2 the perfect one, 3 the
    // open one, and so on in turn. A round drawn in the wrong place therefore changes the picture.
    const std::string cells[] = {testing::kOpenGame, testing::kSpareGame, testing::kPerfectGame};
    for (int round = 1; round <= 10; ++round) {
      // Sorted as text, the plain rounds would run 1, 10, 2, while the aligned ones would come out
      // right because a blank sorts before a digit. Comparing the two windows thus shows up an
      // ordering by text.
      const std::string plain = std::to_string(round), aligned = round < 10 ? " " + plain : plain;
      f.AddGame(cells[round % 3], f.kKarl, plain.c_str());
      f.AddGame(cells[round % 3], f.kKarl, aligned.c_str(), f.kOtherDay);
    }
    CompDayWindow plain(f.kDay, "05.03.1995", f.players, f.games, f.services);
    CompDayWindow aligned(f.kOtherDay, "12.03.1995", f.players, f.games, f.services);
    std::vector<std::string> rounds;
    for (const GameRecord& game : plain.Games().games) rounds.push_back(game.Round());
    QCOMPARE(rounds, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Makes sure that the loop below compares more than one position.
    QVERIFY(plain.ScrollRange() > 1);
    for (int position = 0; position < plain.ScrollRange(); ++position) {
      // Confirms that the key pressed in the previous pass moved the window by exactly one unit,
      // so the pictures compared belong to this position.
      QCOMPARE(plain.ScrollPosition(), position);
      QCOMPARE(plain.RenderImage(), aligned.RenderImage());
      QTest::keyClick(&plain, Qt::Key_Down);
      QTest::keyClick(&aligned, Qt::Key_Down);
    }
  }

  void aDayWithoutGamesIsAnEmptyWindowThatDoesNotScroll() {
    DayGamesFixture f;
    // The game of another day keeps the table from being empty: the window has to pick its games
    // by day.
    f.AddGame(testing::kOpenGame, f.kKarl, "1", f.kOtherDay);
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    QVERIFY(window.Games().games.Empty());
    QCOMPARE(window.ScrollRange(), 0);
    const QImage image = window.RenderImage();
    // Every pixel must be white, so not even a header is drawn for a day without games.
    QCOMPARE(CountIn(image, image.rect(), kWhite), image.width() * image.height());
  }

  // Two windows of two days; the games of both change, the notice names
  // one day, and only its window shows the new games.
  void theNoticeReloadsOnlyTheWindowsOfItsDay() {
    DayGamesFixture f;
    f.AddGame(testing::kOpenGame, f.kKarl, "1", f.kDay);
    f.AddGame(testing::kOpenGame, f.kKarl, "1", f.kOtherDay);
    CompDayWindow first(f.kDay, "05.03.1995", f.players, f.games, f.services);
    CompDayWindow second(f.kOtherDay, "12.03.1995", f.players, f.games, f.services);
    const QImage secondBefore = second.RenderImage();
    // Both days grow by the same three games, two of them Anna's. Each day then has 1 + 3 = 4
    // games of three players, hence the 4 games and 3 summaries expected below.
    for (const char* day : {f.kDay, f.kOtherDay}) {
      for (const char* player : {f.kAnna, f.kEva, f.kAnna}) f.AddGame(testing::kPerfectGame, player, "1", day);
    }
    // Both windows get the same notice, and each has to decide from the number whether it is
    // meant.
    for (CompDayWindow* window : {&first, &second}) window->ReceiveRefreshNotice(95030001);

    QCOMPARE(first.Games().games.Count(), std::size_t{4});
    QCOMPARE(first.Games().summaries.Count(), std::size_t{3});
    // The fourth sheet (at 55 + 2 x 29) shows its yellow third-ball cell.
    QCOMPARE(first.RenderImage().pixelColor(20 + 505, 113 + 5), kYellow);

    // The table already holds four games of this day, but the window keeps the one it loaded until
    // its own number arrives.
    QCOMPARE(second.Games().games.Count(), std::size_t{1});
    QCOMPARE(second.RenderImage(), secondBefore);
    second.ReceiveRefreshNotice(95030002);
    QCOMPARE(second.Games().games.Count(), std::size_t{4});
  }

  void aReloadKeepsTheScrollPositionWithinTheNewRange() {
    DayGamesFixture f;
    for (int i = 0; i < 60; ++i) f.AddGame(testing::kOpenGame, f.kKarl, "1");
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    // 16 is the end of the range for 60 games, so the position lies beyond the new range after the
    // reload.
    window.ScrollTo(16);
    f.games.OpenForWrite();
    // Walking upwards relies on a deletion leaving the indexes of the other records as they are.
    // Records 0 to 19 remain, that is 20 games.
    for (std::int32_t index = 20; index < 60; ++index) f.games.DeleteRecord(index);
    f.games.Close();
    window.ReceiveRefreshNotice(95030001);
    QCOMPARE(window.ScrollRange(), 3);
    // The old position 16 is cut down to the new end, 3; it is neither kept nor set back to 0.
    QCOMPARE(window.ScrollPosition(), 3);
  }

  void displayGamesOpensOneWindowPerChosenDay() {
    DayGamesFixture f;
    f.AddCompDay("95030003", "19.03.1995");
    f.AddGame(testing::kOpenGame, f.kKarl, "1", "95030003");
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    f.context.mdiArea = &area;
    // The answers to the dialog are handed over before the command runs, because the command shows
    // the dialog and returns only when it is done with it.
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Competition Day"));
      testing::Control<QListWidget>(&dialog, select_dialog::kList)->selectAll();
      testing::Click(&dialog, kOk);
    });
    DisplayGamesCommand(f.context, f.runner);
    // Shows that the dialog did appear and the steps above were carried out.
    QVERIFY(f.runner.AllPlayed());

    // The titles below are matched by index, so the list must come in the order the windows were
    // opened, not by stacking or activation.
    const QList<QMdiSubWindow*> children = area.subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(children.size(), 3);
    const QStringList titles = {"95030001 (05.03.1995)", "95030002 (12.03.1995)", "95030003 (19.03.1995)"};
    for (int i = 0; i < 3; ++i) {
      auto* window = qobject_cast<CompDayWindow*>(children[i]->widget());
      QVERIFY(window != nullptr);
      QCOMPARE(window->windowTitle(), titles[i]);
      QCOMPARE(children[i]->windowIcon().pixmap(16).toImage(), SvgPixmap(kCompDayWindowIcon, QSize(16, 16)).toImage());
      // Only the window opened last is maximised; the ones before it end up minimised.
      QCOMPARE(children[i]->isMaximized(), i == 2);
      QCOMPARE(children[i]->isMinimized(), i != 2);
    }
    QCOMPARE(qobject_cast<CompDayWindow*>(children[2]->widget())->Games().games.Count(), std::size_t{1});
    // Restored, a window has its own size at the top left.
    children[2]->showNormal();
    QCOMPARE(children[2]->widget()->size(), QSize(610, 450));
    QCOMPARE(children[2]->pos(), QPoint(0, 0));
    // Opening three windows raises the count of waits once, not once per window, and the depth is
    // back at 0 afterwards.
    QCOMPARE(f.services.waits, 1);
    QCOMPARE(f.services.waitDepth, 0);
  }

  void cancellingTheChoiceOpensNothing() {
    DayGamesFixture f;
    QMdiArea area;
    f.context.mdiArea = &area;
    f.runner.Then([](QDialog& dialog) { testing::Click(&dialog, kCancel); });
    DisplayGamesCommand(f.context, f.runner);
    // Needed here because an area without windows would also result if the dialog had never been
    // shown.
    QVERIFY(f.runner.AllPlayed());
    QVERIFY(area.subWindowList().isEmpty());
  }

  // The program opens the games window of the last competition day that is
  // not deleted, minimised, before the About dialog.
  void theStartOpensTheMostRecentDayMinimised_data() {
    QTest::addColumn<StartUpCase>("tables");
    QTest::addColumn<QString>("title");
    const std::vector<std::pair<std::string, std::string>> days = {
        {"95030001", "05.03.1995"}, {"95030002", "12.03.1995"}, {"95030003", "19.03.1995"}};
    QTest::newRow("the last day") << StartUpCase{days, {}} << "95030003 (19.03.1995)";
    QTest::newRow("the last one deleted") << StartUpCase{days, {2}} << "95030002 (12.03.1995)";
    QTest::newRow("only the first left") << StartUpCase{days, {1, 2}} << "95030001 (05.03.1995)";
    QTest::newRow("a deleted day in between") << StartUpCase{days, {1}} << "95030003 (19.03.1995)";
    // An empty title stands for a start without a games window.
    QTest::newRow("all deleted") << StartUpCase{days, {0, 1, 2}} << QString();
    QTest::newRow("no days") << StartUpCase{} << QString();
  }
  void theStartOpensTheMostRecentDayMinimised() {
    QFETCH(StartUpCase, tables);
    QFETCH(QString, title);
    testing::MainWindowFixture f;
    {
      // The table lives only in this block and is gone before the main window is built, which
      // therefore depends on what was stored.
      CompDayTable compDays;
      for (const auto& [number, date] : tables.days) compDays.AddCompDay({number, date, "Bowlingtreff", "3-4"});
      compDays.OpenForWrite();
      for (std::int32_t index : tables.deleted) compDays.DeleteRecord(index);
      compDays.Close();
    }
    KVWindow window(f.services);
    window.show();
    window.SetUp();
    const QList<QMdiSubWindow*> children = window.MdiArea()->subWindowList();
    QCOMPARE(children.size(), title.isEmpty() ? 0 : 1);
    // With no day left the list of children is empty and children[0] must not be touched.
    if (!title.isEmpty()) {
      QCOMPARE(children[0]->widget()->objectName(), QStringLiteral("CompDayWindow"));
      QCOMPARE(children[0]->widget()->windowTitle(), title);
      QVERIFY(children[0]->isMinimized());
      QCOMPARE(children[0]->windowIcon().pixmap(16).toImage(), SvgPixmap(kCompDayWindowIcon, QSize(16, 16)).toImage());
    }
    // Stands outside the branch: the About dialog has to appear even when there is no day to open.
    QVERIFY(window.findChild<AboutDialog*>() != nullptr);
  }

  // The start-up window is a child like the others: the notice for its day
  // reaches it through the main window.
  void theStartWindowReceivesTheNoticeThroughTheMainWindow() {
    testing::MainWindowFixture f;
    {
      CompDayTable compDays;
      compDays.AddCompDay({"95030001", "05.03.1995", "Bowlingtreff", "3-4"});
    }
    KVWindow window(f.services);
    window.SetUp();
    auto* games = qobject_cast<CompDayWindow*>(window.MdiArea()->subWindowList().value(0)->widget());
    QVERIFY(games != nullptr);
    QVERIFY(games->Games().games.Empty());
    // A game stored beside the program's tables (each opening reads the
    // file afresh), then the notices of another day and of this one.
    GameTable storedBeside;
    testing::AppendGame(storedBeside, testing::GameOf(testing::kOpenGame, "94030001", "95030001"));
    // The new game is already stored, so a window that reloaded on any notice would show it here
    // and fail the next check.
    window.RefreshNotice(95030002);
    QVERIFY(games->Games().games.Empty());
    window.RefreshNotice(95030001);
    QCOMPARE(games->Games().games.Count(), std::size_t{1});
  }

  void everyWindowClassHasAnIconOfItsOwn() {
    QList<QImage> pictures;
    for (const char* name : {"CompDayWindow", "DevelopWindow", "CompareWindow", "SCompDayWindow"}) {
      const char* icon = WindowClassIcon(name);
      QVERIFY2(icon != nullptr, name);
      const QImage picture = SvgPixmap(icon, QSize(32, 32)).toImage();
      // At least half of the 32 x 32 = 1024 pixels must be painted, which an icon that fails to
      // render would not achieve.
      QVERIFY2(testing::CountPixels(picture, Qt::transparent) < 32 * 32 / 2, name);
      // QImage compares by content, so two classes sharing one drawing under different names are
      // caught too.
      QVERIFY2(!pictures.contains(picture), name);
      pictures << picture;
    }
    // Names without an icon of their own give a null pointer, so a caller has to test the result
    // before drawing it.
    QCOMPARE(WindowClassIcon("KVWindow"), nullptr);
    QCOMPARE(WindowClassIcon("BandWindow"), nullptr);
  }
};

}  // namespace kelvaro

// Supplies a main function that creates the QApplication widgets need. The moc file has to be
// included below because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(kelvaro::CompDayWindowTest)
#include "comp_day_window_test.moc"
