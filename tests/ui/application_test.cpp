/*
 * Checks that an exception thrown in an event handler, a command or a guarded slot becomes an
 * error message and an exit code. The Application built in main gets a fake message box and an end
 * callback that only appends the code to a vector, so the process lives on and the next test can
 * run. The test object shares both with main and empties them before each test.
 */
#include <QtTest>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "base/data_folder.h"
#include "base/qt/fatal_error.h"
#include "core/file_faults.h"
#include "fake_services.h"
#include "shell/application.h"
#include "shell/command_number.h"
#include "shell/exit_code.h"
#include "shell/main_window.h"
#include "storage/dbf_table.h"
#include "work_dir.h"

namespace kelvaro {

using testing::FakeServices;

namespace {

// An object whose every event handler meets a table that fails.
class FailingReceiver : public QObject {
 public:
  bool event(QEvent*) override { throw TableError("DATEN\\GAMES.DBF: the record cannot be written (No space left)"); }
};

// Services whose message box, while it shows, lets events reach a window
// that fails again.
class ServicesFailingAgain : public FakeServices {
 public:
  // The base class runs first, so the outer message is already recorded when the second failure
  // arrives. sendEvent delivers at once, which puts that failure inside the outer Message call,
  // before its answer is returned.
  Answer Message(QWidget* parent, const QString& text, const QString& caption, Icon icon, Buttons buttons) override {
    const Answer answer = FakeServices::Message(parent, text, caption, icon, buttons);
    if (failAgain) {
      FailingReceiver receiver;
      QEvent event(QEvent::User);
      QCoreApplication::sendEvent(&receiver, &event);
    }
    return answer;
  }
  bool failAgain = false;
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
  ApplicationTest(ServicesFailingAgain& services, std::vector<int>& ends) : services_(services), ends_(ends) {}

 private slots:
  // Qt Test calls this before each test function. A message or exit code left from an earlier test
  // would upset the exact counts that the tests compare.
  void init() {
    services_.messages.clear();
    services_.failAgain = false;
    ends_.clear();
  }

  void aFailureInAHandlerIsShownAndEndsTheProgram() {
    FailingReceiver receiver;
    QEvent event(QEvent::User);
    // The handler never gave a result, so the event counts as not handled: sendEvent returns false
    // and the exception does not reach this caller.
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
    // Both timers are due at once. The quit has to be delivered although the other callback threw,
    // or exec would not return.
    QTimer::singleShot(0, &dialogLoop, [] { throw TableError("DATEN\\PLAYER.DBF: cannot be read"); });
    QTimer::singleShot(0, &dialogLoop, &QEventLoop::quit);
    dialogLoop.exec();
    QCOMPARE(ends_, std::vector<int>{kExitDataError});
    QCOMPARE(services_.messages.size(), std::size_t{1});
  }

  // A command run as the menu runs it: the failure reaches the user from
  // RunCommand, not from the event dispatch around it (there is none here).
  void aFailureInACommandIsShownAndEndsTheProgram() {
    testing::WorkDir dir;
    const DataFolder folder;
    KVWindow window(services_);
    const QString table = dir.FilePath("DATEN/COMPDAY.DBF");
    const QByteArray before = testing::ReadAll(table);
    std::optional<testing::FileFaults> fullDisk;
    bool accepted = false;
    // Queued before RunCommand, which does not return while its dialog is open. The callback runs
    // in the dialog's own event loop and plays the user.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      dialog->findChild<QLineEdit*>("facility")->setText("Bowlingcenter");
      dialog->findChild<QLineEdit*>("lane")->setText("1-2");
      // Put in place only once the dialog is filled in, so nothing before this point meets a
      // fault. From here each write fails with ENOSPC, while calls of other kinds go through.
      fullDisk.emplace([](int, const FileCall& call) {
        return call.kind == FileCall::Kind::Write ? FileFault{ENOSPC} : FileFault{};
      });
      dialog->findChild<QPushButton*>("ok")->click();
      // Read while the dialog still exists. It shows that the input was accepted and that the
      // failure is one of writing, not of a refused entry.
      accepted = dialog->result() == QDialog::Accepted;
    });
    window.RunCommand(kNewCompDay);
    // Lifted before the checks, so that reading the table back works on a file system without
    // faults.
    fullDisk.reset();
    QVERIFY(accepted);
    QCOMPARE(ends_, std::vector<int>{kExitDataError});
    QCOMPARE(services_.messages.size(), std::size_t{1});
    const auto& shown = services_.messages.front();
    QCOMPARE(shown.caption, QString("Error"));
    QCOMPARE(shown.icon, Services::Icon::Stop);
    QVERIFY2(shown.text.endsWith("COMPDAY.DBF: the table file cannot be written (the disk is full)\n\nKelvaro stops now."),
             qPrintable(shown.text));
    // The failed write must leave the table byte for byte as it was before the command.
    QCOMPARE(testing::ReadAll(table), before);
  }

  void aFailureInAGuardedSlotIsShownAndEndsTheProgram() {
    QPushButton button;
    // click() calls the slot directly, with no event dispatch around it that could catch the
    // exception, so the wrapper made by Guarded has to do it.
    QObject::connect(&button, &QPushButton::clicked, &button,
                     Guarded([] { throw TableError("DATEN\\GAMES.DBF: the table file cannot be written"); }));
    button.click();
    QCOMPARE(ends_, std::vector<int>{kExitDataError});
    QCOMPARE(services_.messages.size(), std::size_t{1});
    QVERIFY(services_.messages.front().text.startsWith("DATEN\\GAMES.DBF: the table file cannot be written"));
  }

  void aSecondFailureWhileTheMessageShowsEndsAtOnce() {
    services_.failAgain = true;
    FailingReceiver receiver;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
    services_.failAgain = false;
    QCOMPARE(services_.messages.size(), std::size_t{1});
    // Each of the two failures ends the program with its own code, but only the first has shown a
    // message. The one that arrives during that message does not open another.
    QCOMPARE(ends_, std::vector<int>({kExitDataError, kExitDataError}));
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
  ServicesFailingAgain& services_;
  std::vector<int>& ends_;
};

}  // namespace kelvaro

int main(int argc, char* argv[]) {
  // The callback and the test object refer to these two, so they are declared first and destroyed
  // last.
  kelvaro::ServicesFailingAgain services;
  std::vector<int> ends;
  kelvaro::Application application(argc, argv, services, [&ends](int exitCode) { ends.push_back(exitCode); });
  kelvaro::ApplicationTest test(services, ends);
  return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
