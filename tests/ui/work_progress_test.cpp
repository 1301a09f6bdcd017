#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include "base/qt/work_progress.h"
#include "paints.h"

namespace kelvaro {

using testing::Paints;

class WorkProgressTest : public QObject {
  Q_OBJECT

 private slots:
  // What waits to be painted (the part of the window a closed menu
  // covered) is painted before the work starts.
  void paintsWhatWaitsBeforeTheWork() {
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Paints paints(&window);
    window.update();
    WorkProgress progress(QStringLiteral("Comparing the players"), &window);
    QVERIFY(paints.count > 0);
    QVERIFY(!progress.isVisible());  // work that ends at once shows nothing
  }

  // Longer work shows the window with what it does and how far it is, and
  // repaints while it goes on.
  void showsHowFarLongerWorkIs() {
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WorkProgress progress(QStringLiteral("Recomputing the score of every game"), &window);
    const WalkProgress report = progress.Reporter();
    QElapsedTimer clock;
    clock.start();
    std::int32_t done = 0;
    while (clock.elapsed() < 450) report(++done % 1000, 1000);
    QVERIFY(progress.isVisible());
    QCOMPARE(progress.windowTitle(), QStringLiteral("Please Wait ..."));
    QCOMPARE(progress.findChild<QLabel*>()->text(), QStringLiteral("Recomputing the score of every game"));
    auto* bar = progress.findChild<QProgressBar*>();
    QCOMPARE(bar->maximum(), 1000);
    Paints paints(bar);
    clock.restart();
    while (clock.elapsed() < 250) report(500, 1000);
    QCOMPARE(bar->value(), 500);
    QVERIFY(paints.count > 0);
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::WorkProgressTest)
#include "work_progress_test.moc"
