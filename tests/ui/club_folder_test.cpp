// The club chosen in the program: "&Open Club Folder...", "&Recent Clubs",
// the locks of the old and the new club, refused folders, and where the
// program starts (FOLDER, --last, the working directory).
#include <QtTest>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "base/data_folder.h"
#include "fake_services.h"
#include "main_window_fixture.h"
#include "records/comp_day_table.h"
#include "shell/club_folder.h"
#include "shell/command_line.h"
#include "shell/command_number.h"
#include "shell/main_window.h"
#include "shell/recent_clubs.h"
#include "work_dir.h"

namespace kelvaro {

using testing::FakeServices;
using testing::ReadAll;
using testing::WorkDir;
using testing::WriteAll;

namespace {

// A club folder inside the test's folder, with a data folder whose only
// competition day is `day` (none for an empty string).
QString MakeClub(const WorkDir& dir, const QString& name, const std::string& day = {}) {
  // FilePath places the club inside the test's WorkDir, so clubs with different names in one test
  // never share a data folder.
  const QString club = dir.FilePath(name);
  // QVERIFY expands to a bare return on failure, which a function returning QString cannot
  // contain, so it sits in a void lambda. A failure is recorded and ends the lambda, not MakeClub.
  [&] { QVERIFY(QDir().mkpath(club + "/DATEN")); }();
  if (!day.empty()) {
    // The table is addressed by its full path because the working directory is not this club's. It
    // goes out of scope before the path is returned.
    CompDayTable days((club + "/DATEN/COMPDAY.DBF").toStdString());
    days.AddCompDay({day, "05.03.1995", "Bowlingtreff", "3-4"});
  }
  // The tests compare this path as text with QDir::currentPath(), so symbolic links must be
  // resolved. canonicalFilePath() gives an empty string for a path that does not exist, which is
  // why the folder is created first.
  return QFileInfo(club).canonicalFilePath();
}

// Finds out who holds a club's lock by trying to open the data folder a second time. InUse means
// that someone else, such as the window under test, holds it; Taken means that the probe got it
// itself, so it was free. The probe lives just for the call and does not keep the lock from the
// next one.
DataFolder::State LockStateOf(const QString& club) {
  DataFolder probe(club + "/DATEN", DataFolder::Missing::Refuse);
  return probe.GetState();
}

// Reads the title of the widget inside each subwindow. The list comes in the order of creation, so
// the expected titles in the tests depend on that order.
QStringList ChildTitles(const KVWindow& window) {
  QStringList titles;
  for (QMdiSubWindow* child : window.MdiArea()->subWindowList()) titles << child->widget()->windowTitle();
  return titles;
}

// The texts of "&Recent Clubs", the current club marked with " *".
QStringList RecentMenu(const KVWindow& window) {
  auto* menu = testing::CommandAction(window, kRecentClubs)->menu();
  // The menu is never popped up here, so the signal is sent by hand. Whatever the window does to
  // the menu just before it shows has then run when the actions are read.
  emit menu->aboutToShow();
  QStringList texts;
  // The plus binds tighter than the stream operator, so text and mark become one entry of the
  // list.
  for (QAction* action : menu->actions()) texts << action->text() + (action->isChecked() ? " *" : "");
  return texts;
}

// A child window that refuses to close.
class StubbornChild : public QWidget {
 protected:
  // Ignoring the event makes close() return false and leaves the widget where it is, which is how
  // a child window vetoes a change of club.
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// The program as it starts in the working directory `first`: the main
// window holding the lock of first's data folder.
struct Running {
  // The working directory is noted before it changes, and it changes before the window is built,
  // because the DataFolder is made without a path and depends on the current directory.
  explicit Running(const QString& first) : previous(QDir::currentPath()) {
    QDir::setCurrent(first);
    window = std::make_unique<KVWindow>(services, std::make_unique<DataFolder>());
  }
  ~Running() {
    // The window goes while the club is still the working directory and while the services it
    // refers to are alive. Only then is the former directory restored.
    window.reset();
    QDir::setCurrent(previous);
  }
  QString previous;
  FakeServices services;
  std::unique_ptr<KVWindow> window;
};

}  // namespace

// QTest runs each private slot as a test of its own, except those ending in _data, which supply
// the rows for the slot of the same name.
class ClubFolderTest : public QObject {
  Q_OBJECT
 private slots:
  void openingAClubGivesTheOldLockBackAndTakesTheNew() {
    WorkDir dir;
    const QString first = MakeClub(dir, "first", "95030001");
    const QString second = MakeClub(dir, "second", "96040002");
    Running run(first);
    KVWindow& window = *run.window;
    window.SetUp();
    // Both clubs have a day with the same date, so the number in front is what tells the two
    // titles apart.
    QCOMPARE(ChildTitles(window), QStringList({"95030001 (05.03.1995)"}));
    QCOMPARE(LockStateOf(first), DataFolder::State::InUse);

    QVERIFY(window.OpenClub(second));
    QCOMPARE(QDir::currentPath(), second);
    QCOMPARE(window.ClubFolder(), second);
    QCOMPARE(window.windowTitle(), "Rezovuz Iraziruze vav Uvaziva - " + QDir::toNativeSeparators(second));
    // Taken is the probe's own success: the window has let go of the first club. The same call
    // reported InUse before the switch.
    QCOMPARE(LockStateOf(first), DataFolder::State::Taken);
    QCOMPARE(LockStateOf(second), DataFolder::State::InUse);
    // The old club's window is gone, the new club's most recent day shows.
    QCOMPARE(ChildTitles(window), QStringList({"96040002 (05.03.1995)"}));
    // The comparison above has shown that there is exactly one child, so front() has something to
    // return.
    QVERIFY(window.MdiArea()->subWindowList().front()->isMinimized());
    // The newest club comes first. The first club is listed too, although the program was started
    // in it and never opened it through OpenClub.
    QCOMPARE(window.Recent().Folders(), QStringList({second, first}));
    QVERIFY(run.services.messages.empty());
    // The window is destroyed early to see the lock come back. The reset in the destructor of
    // Running then meets an empty pointer and does nothing.
    run.window.reset();
    QCOMPARE(LockStateOf(second), DataFolder::State::Taken);
  }

  // Choosing the data folder itself means its club.
  void choosingTheDataFolderOpensItsClub_data() {
    QTest::addColumn<QString>("dataName");
    QTest::newRow("DATEN") << "DATEN";
    QTest::newRow("daten from a DOS disk") << "daten";
  }
  void choosingTheDataFolderOpensItsClub() {
    QFETCH(QString, dataName);
    WorkDir dir;
    const QString first = MakeClub(dir, "first");
    // MakeClub would write DATEN in capitals, so the folder is made by hand with the spelling of
    // the row. mkpath creates the club folder above it as well.
    QVERIFY(QDir().mkpath(dir.FilePath("second/" + dataName)));
    const QString second = QFileInfo(dir.FilePath("second")).canonicalFilePath();
    Running run(first);
    QVERIFY(run.window->OpenClub(second + "/" + dataName));
    QCOMPARE(QDir::currentPath(), second);
    QVERIFY(run.services.messages.empty());
    // The data folder was empty, so the table must come from opening the club, and it must land in
    // the folder as spelled. A DATEN inside it would mean that the chosen folder had been taken
    // for the club itself.
    QVERIFY(QFile::exists(second + "/" + dataName + "/PLAYER.DBF"));
    QVERIFY(!QFileInfo::exists(second + "/" + dataName + "/DATEN"));
  }

  void theClubAlreadyOpenIsLeftAsItIs() {
    WorkDir dir;
    const QString first = MakeClub(dir, "first", "95030001");
    Running run(first);
    run.window->SetUp();
    // The appended dot names the same folder with a different text, so comparing the paths as they
    // are passed would not recognise the open club.
    QVERIFY(run.window->OpenClub(first + "/."));
    QCOMPARE(ChildTitles(*run.window), QStringList({"95030001 (05.03.1995)"}));
    QCOMPARE(LockStateOf(first), DataFolder::State::InUse);
  }

  // A folder without DATEN is set up only after a Yes.
  void aFolderWithoutDataIsSetUpAfterAQuestion_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
  }
  void aFolderWithoutDataIsSetUpAfterAQuestion() {
    QFETCH(bool, yes);
    WorkDir dir;
    const QString first = MakeClub(dir, "first");
    QVERIFY(QDir().mkdir(dir.FilePath("new club")));
    const QString fresh = QFileInfo(dir.FilePath("new club")).canonicalFilePath();
    Running run(first);
    // The answer has to be queued before OpenClub, since the question is asked and answered inside
    // that call.
    run.services.SetNextAnswer(yes ? Services::Answer::Yes : Services::Answer::No);
    QCOMPARE(run.window->OpenClub(fresh), yes);
    QCOMPARE(run.services.messages.size(), std::size_t{1});
    const auto& question = run.services.messages.front();
    QCOMPARE(question.buttons, Services::Buttons::YesNo);
    QVERIFY2(question.text.contains("holds no data folder DATEN"), qPrintable(question.text));
    QCOMPARE(QDir::currentPath(), yes ? fresh : first);
    // After a No there is neither a table nor an empty DATEN; after a Yes the folder exists with
    // its tables. One expected value, yes, covers both rows.
    QCOMPARE(QFile::exists(fresh + "/DATEN/PLAYER.DBF"), yes);
    QCOMPARE(QFile::exists(fresh + "/DATEN/GAMES.DBF"), yes);
    QCOMPARE(QFileInfo::exists(fresh + "/DATEN"), yes);
  }

  // Whatever keeps the new club from opening keeps the old one open, its
  // lock held, and says why; the new folder's files stay as they were.
  void aRefusedFolderKeepsTheCurrentClub_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("because");
    QTest::newRow("in use") << "in use" << "Kelvaro" << "already running";
    QTest::newRow("damaged table") << "damaged" << "Data Error" << "PLAYER.DBF is not a readable dBase table";
    QTest::newRow("no such folder") << "missing" << "Kelvaro" << "There is no club folder";
  }
  void aRefusedFolderKeepsTheCurrentClub() {
    QFETCH(QString, problem);
    QFETCH(QString, caption);
    QFETCH(QString, because);
    WorkDir dir;
    const QString first = MakeClub(dir, "first", "95030001");
    // The missing folder keeps its plain path, because making it canonical would give an empty
    // string. For the other rows MakeClub is called without a day, so DATEN starts without tables.
    const QString second = problem == "missing" ? dir.FilePath("gone") : MakeClub(dir, "second");
    std::unique_ptr<DataFolder> other;
    // This second holder lives until the end of the test, so the lock is still occupied when
    // OpenClub tries to take it.
    if (problem == "in use") other = std::make_unique<DataFolder>(second + "/DATEN", DataFolder::Missing::Refuse);
    const QByteArray damaged("no table at all");
    if (problem == "damaged") WriteAll(second + "/DATEN/PLAYER.DBF", damaged);

    Running run(first);
    KVWindow& window = *run.window;
    window.SetUp();
    // Anything reported while starting is dropped, so the count of one below belongs to the
    // refusal alone.
    run.services.messages.clear();
    QVERIFY(!window.OpenClub(second));
    QCOMPARE(run.services.messages.size(), std::size_t{1});
    const auto& shown = run.services.messages.front();
    QCOMPARE(shown.caption, caption);
    QVERIFY2(shown.text.contains(because), qPrintable(shown.text));
    QVERIFY2(shown.text.contains("The club in " + QDir::toNativeSeparators(first) + " stays open."), qPrintable(shown.text));
    QCOMPARE(QDir::currentPath(), first);
    QCOMPARE(window.ClubFolder(), first);
    QCOMPARE(LockStateOf(first), DataFolder::State::InUse);
    QVERIFY(!window.Recent().Folders().contains(second));
    if (problem == "damaged") {
      // The bytes are compared whole, to show that the unreadable table was neither repaired nor
      // replaced. The absent COMPDAY.DBF shows that no other table was left beside it.
      QCOMPARE(ReadAll(second + "/DATEN/PLAYER.DBF"), damaged);
      QVERIFY(!QFile::exists(second + "/DATEN/COMPDAY.DBF"));
      QCOMPARE(LockStateOf(second), DataFolder::State::Taken);  // given back
    }
  }

  void aChildWindowThatStaysKeepsTheClub() {
    WorkDir dir;
    const QString first = MakeClub(dir, "first");
    const QString second = MakeClub(dir, "second");
    Running run(first);
    // The first club has no day and SetUp is not called, so this child is the only one and the
    // count of one at the end refers to it.
    run.window->MdiArea()->addSubWindow(new StubbornChild)->show();
    QVERIFY(!run.window->OpenClub(second));
    QCOMPARE(QDir::currentPath(), first);
    QCOMPARE(LockStateOf(second), DataFolder::State::Taken);
    QCOMPARE(run.window->MdiArea()->subWindowList().size(), 1);
  }

  void openClubFolderAsksForTheFolder() {
    WorkDir dir;
    const QString first = MakeClub(dir, "first");
    const QString second = MakeClub(dir, "second");
    Running run(first);
    QAction* open = testing::CommandAction(*run.window, kOpenClubFolder);
    // No folder has been queued yet, and the fake services answer as if the user had closed the
    // folder dialog.
    open->trigger();  // cancelled
    QCOMPARE(QDir::currentPath(), first);
    run.services.SetNextFolder(second);
    open->trigger();
    QCOMPARE(QDir::currentPath(), second);
    QCOMPARE(run.services.folderCaptions, QStringList({"Open Club Folder", "Open Club Folder"}));
  }

  void recentClubsOffersTheLastFiveAndOpensThem() {
    WorkDir dir;
    QStringList clubs;
    for (int i = 1; i <= 6; ++i) clubs << MakeClub(dir, QString("club%1").arg(i));
    {
      Running run(clubs[0]);
      // Six clubs are visited in all, counting the one started in. The list holds five, so
      // clubs[0] has dropped out by the end.
      for (int i = 1; i < 6; ++i) QVERIFY(run.window->OpenClub(clubs[i]));
      QStringList expected;
      // With i = 5 the entry is "&1" and the path of club6, marked as current; with i = 1 it is
      // "&5" and the path of club2. The digit after the ampersand is the menu key.
      for (int i = 5; i >= 1; --i)
        expected << QString("&%1 %2").arg(6 - i).arg(QDir::toNativeSeparators(clubs[i])) + (i == 5 ? " *" : "");
      QCOMPARE(RecentMenu(*run.window), expected);
      // The third entry is clubs[3], as 6 - 3 = 3. Opening it moves it to the front and leaves the
      // order of the others unchanged.
      run.window->findChild<QAction*>("recentClub3")->trigger();
      QCOMPARE(QDir::currentPath(), clubs[3]);
      QCOMPARE(run.window->Recent().Folders(), QStringList({clubs[3], clubs[5], clubs[4], clubs[2], clubs[1]}));
      // A club folder that has gone since is said so and left out.
      QVERIFY(QDir(clubs[1]).removeRecursively());
      // clubs[1] is fifth both before and after clubs[3] moved to the front, so this entry means
      // the removed folder either way.
      run.window->findChild<QAction*>("recentClub5")->trigger();
      QCOMPARE(run.services.messages.size(), std::size_t{1});
      QVERIFY(run.services.messages.front().text.contains("There is no club folder"));
      QCOMPARE(QDir::currentPath(), clubs[3]);
      QCOMPARE(run.window->Recent().Folders(), QStringList({clubs[3], clubs[5], clubs[4], clubs[2]}));
      QVERIFY(run.window->OpenClub(clubs[2]));
    }
    // Kept in a section of their own beside KV11, for the next start.
    const QString settings = QString::fromUtf8(ReadAll(testing::SettingsFileName()));
    QVERIFY2(settings.contains("[RecentClubs]\nFolder1=" + clubs[2] + "\n"), qPrintable(settings));
    QVERIFY(settings.contains("[KV11]"));
    QCOMPARE(LoadRecentClubs().Folders(), QStringList({clubs[2], clubs[3], clubs[5], clubs[4]}));
  }

  void theListKeepsEachFolderOnceAndAtMostFive() {
    // Repeats are dropped before the list is cut to five. Cutting first would keep "/a", "/b",
    // "/a", "/c", "/d" and leave just four folders.
    RecentClubs recent(QStringList({"/a", "/b", "/a", "/c", "/d", "/e", "/f", "/g"}));
    QCOMPARE(recent.Folders(), QStringList({"/a", "/b", "/c", "/d", "/e"}));
    // Adding a folder that is already listed moves it to the front instead of lengthening the
    // list.
    recent.Add("/d");
    QCOMPARE(recent.Folders(), QStringList({"/d", "/a", "/b", "/c", "/e"}));
    recent.Remove("/a");
    QCOMPARE(recent.Folders(), QStringList({"/d", "/b", "/c", "/e"}));
  }

  void theCommandLineIsRead_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("last");
    using Kind = StartRequest::Kind;
    QTest::newRow("nothing") << QStringList() << int(Kind::Run) << "" << false;
    QTest::newRow("a folder") << QStringList({"/club"}) << int(Kind::Run) << "/club" << false;
    QTest::newRow("--last") << QStringList({"--last"}) << int(Kind::Run) << "" << true;
    // Help wins over the folder given before it, and the folder is not passed on. In the next row
    // it wins even over an option that is not known.
    QTest::newRow("--help") << QStringList({"/club", "--help"}) << int(Kind::Help) << "" << false;
    QTest::newRow("-h after a bad option") << QStringList({"--bad", "-h"}) << int(Kind::Help) << "" << false;
    QTest::newRow("--version") << QStringList({"--version"}) << int(Kind::Version) << "" << false;
    QTest::newRow("a folder named like an option") << QStringList({"--", "--last"}) << int(Kind::Run) << "--last"
                                                    << false;
    QTest::newRow("unknown option") << QStringList({"--lats"}) << int(Kind::Invalid) << "" << false;
    // An invalid request still carries what was read up to the conflict: the first folder here,
    // the folder and the flag in the row below.
    QTest::newRow("two folders") << QStringList({"/a", "/b"}) << int(Kind::Invalid) << "/a" << false;
    QTest::newRow("a folder and --last") << QStringList({"/a", "--last"}) << int(Kind::Invalid) << "/a" << true;
  }
  void theCommandLineIsRead() {
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(QString, folder);
    QFETCH(bool, last);
    const StartRequest request = ParseCommandLine(arguments);
    QCOMPARE(int(request.kind), kind);
    QCOMPARE(request.folder, folder);
    QCOMPARE(request.last, last);
    // The problem text is filled exactly when the request is invalid, so a caller can rely on
    // either of the two.
    QCOMPARE(request.problem.isEmpty(), kind != int(StartRequest::Kind::Invalid));
  }

  // FOLDER, --last (the most recent club that still exists, else
  // ~/Kelvaro, created) or the working directory become the working
  // directory; a FOLDER that does not exist is refused.
  void theStartFolderBecomesTheWorkingDirectory() {
    WorkDir dir;
    const QString club = MakeClub(dir, "club");
    const QString home = dir.FilePath("home");
    QVERIFY(QDir().mkdir(home));
    const QByteArray previousHome = qgetenv("HOME");
    // The home folder is redirected into the test's folder, so the fallback for --last does not
    // create anything in the real one.
    qputenv("HOME", home.toLocal8Bit());
    const QString here = QDir::currentPath();

    QCOMPARE(EnterStartFolder(ParseCommandLine({}), RecentClubs()), QString());
    QCOMPARE(QDir::currentPath(), here);
    QCOMPARE(EnterStartFolder(ParseCommandLine({club}), RecentClubs()), QString());
    QCOMPARE(QDir::currentPath(), club);
    // Going back between the checks keeps a directory left over from the previous one from passing
    // for a result.
    QDir::setCurrent(here);
    QCOMPARE(EnterStartFolder(ParseCommandLine({club + "/DATEN"}), RecentClubs()), QString());
    QCOMPARE(QDir::currentPath(), club);
    QDir::setCurrent(here);
    QCOMPARE(EnterStartFolder(ParseCommandLine({"--last"}), RecentClubs({dir.FilePath("gone"), club})), QString());
    QCOMPARE(QDir::currentPath(), club);
    QCOMPARE(EnterStartFolder(ParseCommandLine({"--last"}), RecentClubs({dir.FilePath("gone")})), QString());
    // The canonical path would be empty if the folder had not been created, so this comparison
    // also proves that it exists.
    QCOMPARE(QDir::currentPath(), QFileInfo(home + "/Kelvaro").canonicalFilePath());
    QDir::setCurrent(here);
    const QString refused = EnterStartFolder(ParseCommandLine({dir.FilePath("gone")}), RecentClubs());
    QVERIFY2(refused.contains("There is no club folder"), qPrintable(refused));
    QCOMPARE(QDir::currentPath(), here);

    qputenv("HOME", previousHome);
  }
};

}  // namespace kelvaro

// The macro supplies main() with a QApplication, which the windows need. The moc output is
// included below because a class with Q_OBJECT is declared in this source file.
QTEST_MAIN(kelvaro::ClubFolderTest)
#include "club_folder_test.moc"
