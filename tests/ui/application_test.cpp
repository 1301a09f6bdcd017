#include <QtTest>

#include "app/application.h"
#include "app/exit_code.h"
#include "fake_services.h"
#include "storage/dbf_table.h"

namespace kelvaro {

using testing::FakeServices;

namespace {

// An object whose every event handler meets a table that fails.
class FailingReceiver : public QObject {
 public:
  bool event(QEvent*) override { throw TableError("DATEN\\GAMES.DBF: the record cannot be written (No space left)"); }
};

// An object that takes its events and counts them.
class CountingReceiver : public QObject {
 public:
  bool event(QEvent*) override {
    ++count;
    return true;
  }
  int count = 0;
};

}  // namespace

class ApplicationTest : public QObject {
  Q_OBJECT
 public:
  ApplicationTest(FakeServices& services, std::vector<int>& ends) : services_(services), ends_(ends) {}

 private slots:
  void init() {
    services_.messages.clear();
    ends_.clear();
  }

  void aFailureInAHandlerIsShownAndEndsTheProgram() {
    FailingReceiver receiver;
    QEvent event(QEvent::User);
    QCOMPARE(QCoreApplication::sendEvent(&receiver, &event), false);
    QCOMPARE(ends_, std::vector<int>{kExitDataError});
    QCOMPARE(services_.messages.size(), std::size_t{1});
    const auto& shown = services_.messages.front();
    QCOMPARE(shown.caption, QString("Error"));
    QCOMPARE(shown.icon, Services::Icon::Stop);
    QVERIFY(shown.text.startsWith("DATEN\\GAMES.DBF: the record cannot be written (No space left)"));
  }

  // As in a command whose modal dialog meets the failure in its own loop.
  void aFailureInANestedEventLoopIsCaughtThere() {
    QEventLoop dialogLoop;
    QTimer::singleShot(0, &dialogLoop, [] { throw TableError("DATEN\\PLAYER.DBF: cannot be read"); });
    QTimer::singleShot(0, &dialogLoop, &QEventLoop::quit);
    dialogLoop.exec();
    QCOMPARE(ends_, std::vector<int>{kExitDataError});
    QCOMPARE(services_.messages.size(), std::size_t{1});
  }

  void eventsWithoutFailurePassAsBefore() {
    CountingReceiver receiver;
    QEvent event(QEvent::User);
    QCOMPARE(QCoreApplication::sendEvent(&receiver, &event), true);
    QCOMPARE(receiver.count, 1);
    QTimer timer;
    QSignalSpy fired(&timer, &QTimer::timeout);
    timer.start(0);
    QVERIFY(fired.wait());
    QVERIFY(ends_.empty());
    QVERIFY(services_.messages.empty());
  }

 private:
  FakeServices& services_;
  std::vector<int>& ends_;
};

}  // namespace kelvaro

int main(int argc, char* argv[]) {
  kelvaro::testing::FakeServices services;
  std::vector<int> ends;
  kelvaro::Application application(argc, argv, services, [&ends](int exitCode) { ends.push_back(exitCode); });
  kelvaro::ApplicationTest test(services, ends);
  return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
