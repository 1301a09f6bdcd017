/*
 * Runs a real InstallWindow through showing, painting and closing, and checks its frame, its
 * picture, the single start of the setup program and the closing by message 100. Each test hands
 * the window a temporary folder of its own as the launcher's directory. The setup starts with the
 * first paint, so tests that show the window wait for it to be exposed before they judge the
 * outcome.
 */
#include <QLocalSocket>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "install_window.h"
#include "message_listener.h"
#include "recording_setup.h"

namespace kelvaro {

namespace {

// Counts the close events a window receives: the way the user's closing
// reaches it too.
class CloseEvents : public QObject {
 public:
  int count = 0;

 protected:
  // Returning false passes the event on, so the window still closes; true would swallow it.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Close) ++count;
    return false;
  }
};

}  // namespace

class InstallWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void isAPlainWindowWithoutSystemMenuOrBoxes() {
    QTemporaryDir dir;
    InstallWindow window(dir.path());
    QCOMPARE(window.windowTitle(), QStringLiteral("NVK Install..."));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::Window));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    // Not shown yet, so the maximised state has not replaced the normal size.
    QCOMPARE(window.geometry(), QRect(0, 0, 640, 480));
  }

  void showsMaximisedAndPaintsTheGradientOverTheScreen() {
    QTemporaryDir dir;
    InstallWindow window(dir.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.isMaximized());
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY2(screen.height() >= 600, "the offscreen screen is too small for the wrap of the blue");
    QTRY_COMPARE(window.frameGeometry(), screen);
    const QImage picture = window.grab().toImage();
    for (const auto& [row, blue] : {std::pair{0, 255}, {2, 254}, {510, 0}, {512, 255}}) {
      // The last column lies clear of the title. Row 512 is band 256, where 255 - 256 = -1 wraps
      // to 255.
      QCOMPARE(picture.pixel(picture.width() - 1, row), qRgb(0, 0, blue));
    }
    QCOMPARE(window.normalGeometry(), QRect(0, 0, 640, 480));
  }

  void startsTheSetupProgramOnceHoweverOftenItIsPainted() {
    QTemporaryDir dir;
    QVERIFY(test::WriteRecordingSetup(dir.path()));
    InstallWindow window(dir.path());
    // Construction alone must not start the setup; that is left to the first paint.
    QVERIFY(test::RecordedCalls(dir.path()).isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Unlike update(), repaint() paints at once and is not merged with other requests, so each
    // call reaches paintEvent.
    for (int i = 0; i < 5; ++i) window.repaint();
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    const QStringList once{test::CallWithX(dir.filePath("RUNSETUP.EXE"))};
    // The setup runs detached, so its record can appear some time after the paint that started it.
    QTRY_COMPARE(test::RecordedCalls(dir.path()), once);
    // A second start would have been made by one of the paints above; give
    // its script the time to write before looking again.
    QTest::qWait(300);
    QCOMPARE(test::RecordedCalls(dir.path()), once);
  }

  void withoutASetupProgramThePictureSimplyStays() {
    QTemporaryDir dir;
    InstallWindow window(dir.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The failed start is not tried again here: started_ was set before the attempt.
    window.repaint();
    QVERIFY(window.isVisible());
    QCOMPARE(window.grab().toImage().pixel(window.width() - 1, 2), qRgb(0, 0, 254));
  }

  void message100ClosesItAsTheUserWould() {
    QTemporaryDir dir;
    InstallWindow window(dir.path());
    MessageListener listener;
    connect(&listener, &MessageListener::Message100, &window, &QWidget::close);
    // A full path in the test's own folder keeps clear of the socket of a launcher that is really
    // running.
    QVERIFY(listener.Listen(dir.filePath("socket")));
    CloseEvents closeEvents;
    window.installEventFilter(&closeEvents);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QLocalSocket client;
    client.connectToServer(dir.filePath("socket"));
    QVERIFY(client.waitForConnected(5000));
    // No line end follows: ReadMessage accepts the bare text as soon as it matches.
    client.write("100");
    // Client and listener share this thread, so the message is handled while the retry runs the
    // event loop.
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(closeEvents.count, 1);
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::InstallWindowTest)
#include "install_window_test.moc"
