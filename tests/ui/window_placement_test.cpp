// The main window remembers its place: size, position and maximised state
// are written at the end and taken at the next start, unless the place
// lies off every screen.
#include <QtTest>

#include <QScreen>

#include "main_window_fixture.h"
#include "shell/main_window.h"
#include "shell/window_placement.h"

namespace kelvaro {


namespace {

using Fixture = testing::MainWindowFixture;

// The section "MainWindow" of the settings file.
QMap<QString, QString> PlacementKeys() {
  QSettings store(testing::SettingsFileName(), QSettings::IniFormat);
  store.beginGroup(WindowPlacement::kSection);
  QMap<QString, QString> keys;
  for (const QString& key : store.childKeys()) keys[key] = store.value(key).toString();
  return keys;
}

void WritePlacementKeys(const QMap<QString, QString>& keys) {
  QSettings store(testing::SettingsFileName(), QSettings::IniFormat);
  store.beginGroup(WindowPlacement::kSection);
  for (auto key = keys.begin(); key != keys.end(); ++key) store.setValue(key.key(), key.value());
}

}  // namespace

class WindowPlacementTest : public QObject {
  Q_OBJECT
 private slots:
  void theEndWritesThePlaceAndTheNextStartTakesIt() {
    Fixture fixture;
    {
      KVWindow window(fixture.services);
      window.show();
      window.move(30, 40);
      window.resize(700, 500);
    }
    QCOMPARE(PlacementKeys(), (QMap<QString, QString>{
                                  {"X", "30"}, {"Y", "40"}, {"Width", "700"}, {"Height", "500"}, {"Maximised", "0"}}));
    KVWindow next(fixture.services);
    next.show();
    QCOMPARE(next.pos(), QPoint(30, 40));
    QCOMPARE(next.size(), QSize(700, 500));
    QVERIFY(!next.isMaximized());
  }

  void aMaximisedWindowStartsMaximisedAndKeepsItsNormalSize() {
    Fixture fixture;
    {
      KVWindow window(fixture.services);
      window.show();
      window.move(20, 10);
      window.resize(600, 400);
      window.showMaximized();
      QTRY_VERIFY(window.isMaximized());
    }
    QCOMPARE(PlacementKeys().value("Maximised"), QString("1"));
    QCOMPARE(PlacementKeys().value("Width"), QString("600"));
    KVWindow next(fixture.services);
    next.show();
    QTRY_VERIFY(next.isMaximized());
    next.showNormal();
    QTRY_COMPARE(next.size(), QSize(600, 400));
  }

  // The first start's place (0,0 with 640 x 480) stands in for one that
  // cannot be used.
  void anUnusablePlaceGivesTheFirstStartsPlace_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("width");
    QTest::newRow("off to the right") << "60000" << "10" << "700";
    QTest::newRow("off above") << "10" << "-5000" << "700";
    QTest::newRow("not a number") << "ten" << "10" << "700";
    QTest::newRow("no size") << "10" << "10" << "0";
  }
  void anUnusablePlaceGivesTheFirstStartsPlace() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, width);
    Fixture fixture;
    WritePlacementKeys({{"X", x}, {"Y", y}, {"Width", width}, {"Height", "500"}, {"Maximised", "0"}});
    KVWindow window(fixture.services);
    QCOMPARE(window.pos(), QPoint(0, 0));
    QCOMPARE(window.size(), QSize(640, 480));
  }

  // What a session chose is written when the window closes, while it can
  // still say so: a settings file that cannot be written is told, and the
  // program ends only after a Yes.
  void aSettingsFileThatCannotBeWrittenIsToldBeforeTheEnd() {
    Fixture fixture;
    {
      QVERIFY(QDir().mkpath(testing::SettingsFileName()));  // a folder where the file belongs
      // Gone again at the end of the block, also when a check fails there.
      const auto removeFolder = qScopeGuard([] { QDir(testing::SettingsFileName()).removeRecursively(); });
      KVWindow window(fixture.services);
      window.show();
      fixture.services.SetNextAnswer(Services::Answer::No);
      QVERIFY(!window.close());
      QVERIFY(window.isVisible());
      QCOMPARE(fixture.services.messages.size(), 1u);
      const auto& asked = fixture.services.messages.back();
      QCOMPARE(asked.caption, QString("Exit"));
      QCOMPARE(asked.buttons, Services::Buttons::YesNo);
      QCOMPARE(asked.text, testing::SettingsFileName() +
                               " cannot be written: the page format, the printer and the recent clubs of this "
                               "session would be lost. Exit anyway?");
      fixture.services.SetNextAnswer(Services::Answer::Yes);
      QVERIFY(window.close());
    }
    {
      KVWindow window(fixture.services);
      window.show();
      window.move(50, 60);
      QVERIFY(window.close());
    }
    QCOMPARE(fixture.services.messages.size(), 2u);  // a file that can be written asks nothing more
    QCOMPARE(PlacementKeys().value("X"), QString("50"));
  }

  // Enough of the window must show on one screen to take hold of it.
  void aPlaceCountsWhenEnoughOfItIsOnAScreen_data() {
    QTest::addColumn<QRect>("window");
    QTest::addColumn<bool>("kept");
    QTest::newRow("inside the first screen") << QRect(100, 100, 640, 480) << true;
    QTest::newRow("on the second screen") << QRect(2000, 100, 640, 480) << true;
    QTest::newRow("mostly off the left edge") << QRect(-540, 100, 640, 480) << true;
    QTest::newRow("a sliver on the left edge") << QRect(-600, 100, 640, 480) << false;
    QTest::newRow("between the screens, below them") << QRect(1800, 1100, 640, 480) << false;
    QTest::newRow("below the first screen") << QRect(100, 1070, 640, 480) << false;
  }
  void aPlaceCountsWhenEnoughOfItIsOnAScreen() {
    QFETCH(QRect, window);
    QFETCH(bool, kept);
    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const WindowPlacement placement{window.topLeft(), window.size(), true};
    QCOMPARE(FitToScreens(placement, screens), kept ? placement : WindowPlacement{});
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::WindowPlacementTest)
#include "window_placement_test.moc"
