#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>

#include "app/about_dialog.h"
#include "app/control_id.h"
#include "app/data_folder.h"
#include "app/main_window.h"
#include "app/refresh_notice.h"
#include "fake_services.h"
#include "work_dir.h"

namespace kelvaro {

using testing::FakeServices;
using testing::ReadAll;
using testing::SettingsFileName;
using testing::WorkDir;
using testing::WriteAll;

namespace {

// A working directory with its data folder taken, as the program has it
// when it builds the main window.
struct Fixture {
  WorkDir dir;
  DataFolder folder;
  FakeServices services;
};

struct ExpectedItem {
  int command;  // 0 for a separator
  QString text;
};

struct ExpectedPopup {
  QString title;
  std::vector<ExpectedItem> items;
};

const std::vector<ExpectedPopup>& ExpectedMenu() {
  static const std::vector<ExpectedPopup> menu = {
      {"&Misc",
       {{2020, "&About..."}, {0, ""}, {2010, "&Select Printer..."}, {2011, "&Page Format..."}, {0, ""},
        {2016, "&Validate Database"}, {0, ""}, {2032, "Restore &Backup..."}}},
      {"&File",
       {{2021, "&Competition Day -> File ..."}, {2022, "&File -> Competition Day ..."}, {0, ""},
        {2050, "Export as C&SV..."}, {2051, "Publish &Website..."}, {0, ""},
        {2030, "&Open Club Folder..."}, {2031, "&Recent Clubs"}, {0, ""}, {2017, "E&xit\tAlt-X, Ctrl-Q"}}},
      {"&Data",
       {{2000, "&New Player..."}, {2001, "&Edit Player..."}, {0, ""}, {2002, "New &Competition Day..."},
        {2003, "Edit C&ompetition Day..."}, {2018, "&Display Games..."}, {0, ""}, {2005, "New &Game..."},
        {2006, "Edit G&ame..."}, {2009, "&Show Games..."}}},
      {"&Statistics",
       {{2007, "&Player Statistics..."}, {2008, "Player&ranking..."}, {2023, "&Compare Player..."},
        {2026, "C&ompetition Day..."}, {0, ""}, {2019, "Player&development..."}, {0, ""}, {2015, "&Top 20..."}}},
      {"&Print",
       {{2012, "Print Player &Statistics..."}, {2024, "Print &Competition Day..."}, {0, ""},
        {2014, "Print &Top 20"}, {2025, "Print &Playerranking"}, {0, ""}, {2027, "Print &Report... "}, {0, ""},
        {-1, "Print Pre&view"}}},
      {"&Window",
       {{24336, "&Tile"}, {24337, "&Cascade"}, {24335, "Arrange &icons"}, {24338, "Close &all"}, {0, ""},
        {2028, "Cl&ose\tCtrl-W, Ctrl-F4"}, {2029, "&Next\tCtrl-Tab"}}},
      {"&Help", {{2040, "&Manual\tF1"}, {2041, "&About..."}}},
  };
  return menu;
}

// The commands that work today; the window commands only with child windows.
const QList<int> kWorkingCommands = {2000, 2001, 2002, 2003, 2005, 2006, 2007, 2008, 2009, 2010, 2011,
                                     2012, 2014, 2015, 2016, 2018, 2019, 2020, 2021, 2022, 2017, 2023, 2024, 2025, 2026,
                                     2027, 2030, 2031, 2032, 2040, 2041, 2050, 2051};
const QList<int> kWindowCommands = {24335, 24336, 24337, 24338, 2028, 2029};

// A child window that reacts to the refresh notice by writing to a log.
class ListeningChild : public QWidget, public RefreshNoticeReceiver {
 public:
  ListeningChild(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}
  void ReceiveRefreshNotice(std::int32_t compDayNumber) override {
    log_ << QString("%1:%2").arg(name_).arg(compDayNumber);
    if (onNotice) onNotice();
  }
  std::function<void()> onNotice;

 private:
  QString name_;
  QStringList& log_;
};

// A child window that refuses to close.
class StubbornChild : public QWidget {
 protected:
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

QAction* Command(const KVWindow& window, int number) {
  return window.findChild<QAction*>(QString("command%1").arg(number));
}

QMenu* WindowMenu(const KVWindow& window) { return window.menuBar()->actions().at(5)->menu(); }

QMdiSubWindow* AddChild(KVWindow& window, const QString& title, QWidget* widget = nullptr) {
  if (widget == nullptr) widget = new QWidget;
  widget->setWindowTitle(title);
  widget->resize(200, 120);
  QMdiSubWindow* child = window.MdiArea()->addSubWindow(widget);
  child->show();
  return child;
}

// The texts of the window list at the end of the window popup.
QStringList WindowList(const KVWindow& window) {
  QMenu* menu = WindowMenu(window);
  emit menu->aboutToShow();
  QStringList texts;
  for (QAction* action : menu->actions()) {
    if (action->objectName().startsWith("window")) texts << action->text() + (action->isChecked() ? " *" : "");
  }
  return texts;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void theWindowHasItsTitlePlaceAndSize() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    // The described title, then the club's folder.
    QCOMPARE(window.windowTitle(), "Rezovuz Iraziruze vav Uvaziva - " + QDir::toNativeSeparators(window.ClubFolder()));
    QCOMPARE(window.ClubFolder(), QFileInfo(fixture.dir.Path()).canonicalFilePath());
    QCOMPARE(window.pos(), QPoint(0, 0));
    QCOMPARE(window.size(), QSize(640, 480));
    QCOMPARE(window.objectName(), QString("KVWindow"));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(window.MdiArea() != nullptr);
    QCOMPARE(window.centralWidget(), window.MdiArea());
    QVERIFY(services.messages.empty());
  }

  void theMenuHoldsEveryPopupAndItem() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    const QList<QAction*> popups = window.menuBar()->actions();
    QCOMPARE(popups.size(), qsizetype(ExpectedMenu().size()));
    for (std::size_t p = 0; p < ExpectedMenu().size(); ++p) {
      const ExpectedPopup& expected = ExpectedMenu()[p];
      QCOMPARE(popups[p]->text(), expected.title);
      const QList<QAction*> items = popups[p]->menu()->actions();
      QCOMPARE(items.size(), qsizetype(expected.items.size()));
      for (std::size_t i = 0; i < expected.items.size(); ++i) {
        const ExpectedItem& item = expected.items[i];
        QAction* action = items[i];
        if (item.command == 0) {
          QVERIFY2(action->isSeparator(), qPrintable(expected.title));
          continue;
        }
        QCOMPARE(action->text(), item.text);
        if (item.command < 0) {  // the print preview switch: checkable, off at start
          QVERIFY(action->isCheckable());
          QVERIFY(!action->isChecked());
          QVERIFY(action->isEnabled());
          continue;
        }
        QCOMPARE(action->data().toInt(), item.command);
        QCOMPARE(action->objectName(), QString("command%1").arg(item.command));
        const bool working = kWorkingCommands.contains(item.command);
        QVERIFY2(action->isEnabled() == working, qPrintable(item.text));
      }
    }
    QCOMPARE(Command(window, 2017)->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)}));
    QCOMPARE(Command(window, 2040)->shortcut(), QKeySequence(Qt::Key_F1));
  }

  void theWindowCommandsWorkOnlyWithChildWindows() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    window.show();
    for (int number : kWindowCommands) QVERIFY(!Command(window, number)->isEnabled());
    QMdiSubWindow* child = AddChild(window, "Games");
    for (int number : kWindowCommands) QVERIFY(Command(window, number)->isEnabled());
    child->close();
    QTRY_VERIFY(window.MdiArea()->subWindowList().isEmpty());
    emit WindowMenu(window)->aboutToShow();
    for (int number : kWindowCommands) QVERIFY(!Command(window, number)->isEnabled());
  }

  void tileAndCascadeArrangeTheChildren() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMdiSubWindow* first = AddChild(window, "First");
    QMdiSubWindow* second = AddChild(window, "Second");
    first->move(10, 10);
    second->move(10, 10);

    Command(window, 24336)->trigger();
    QVERIFY(!first->geometry().intersects(second->geometry()));
    const QRect space = window.MdiArea()->viewport()->rect();
    QCOMPARE(first->geometry().united(second->geometry()), space);

    Command(window, 24337)->trigger();
    QVERIFY(first->geometry().intersects(second->geometry()));
    QCOMPARE(first->pos(), QPoint(0, 0));
    QVERIFY(second->x() > first->x() && second->y() > first->y());
    // Windows without a size of their own still get a useful one, and the
    // front-most stays in front.
    QCOMPARE(first->size(), second->size());
    QVERIFY(first->height() >= space.height() / 2);
    QCOMPARE(second->geometry().bottomRight(), space.bottomRight());
    QCOMPARE(window.MdiArea()->subWindowList(QMdiArea::StackingOrder).last(), second);
  }

  // A minimised child keeps its icon in view: tiling and cascading arrange
  // the others above the row of icons, also one that was maximised.
  void tileAndCascadeLeaveTheIconsFree() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMdiSubWindow* icon = AddChild(window, "Icon");
    QMdiSubWindow* first = AddChild(window, "First");
    QMdiSubWindow* second = AddChild(window, "Second");
    icon->showMinimized();
    second->showMaximized();
    const QRect space = window.MdiArea()->viewport()->rect();

    Command(window, 24336)->trigger();
    QVERIFY(!second->isMaximized());
    QCOMPARE(icon->geometry().bottom(), space.bottom());
    QVERIFY(!first->geometry().intersects(icon->geometry()));
    QVERIFY(!second->geometry().intersects(icon->geometry()));
    QCOMPARE(first->geometry().united(second->geometry()), space.adjusted(0, 0, 0, -icon->height()));

    Command(window, 24337)->trigger();
    QVERIFY(!first->geometry().intersects(icon->geometry()));
    QVERIFY(!second->geometry().intersects(icon->geometry()));
    QVERIFY(icon->isMinimized());
  }

  // Cascading more windows than fit into half the height starts a new
  // stack at the top instead of pushing them out of the area.
  void aLongCascadeStartsAgainAtTheTop() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<QMdiSubWindow*> children;
    for (int i = 0; i < 20; ++i) children << AddChild(window, QString("Child %1").arg(i));
    Command(window, 24337)->trigger();
    const QRect space = window.MdiArea()->viewport()->rect();
    int atTheTop = 0;
    for (QMdiSubWindow* child : children) {
      QVERIFY(space.contains(child->geometry()));
      if (child->pos() == QPoint(0, 0)) ++atTheTop;
    }
    QVERIFY(atTheTop >= 2);
  }

  void arrangeIconsLinesUpTheMinimisedChildrenAtTheBottom() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMdiSubWindow* first = AddChild(window, "First");
    QMdiSubWindow* open = AddChild(window, "Open");
    QMdiSubWindow* second = AddChild(window, "Second");
    first->showMinimized();
    second->showMinimized();
    const QPoint openAt = open->pos();
    first->move(150, 40);
    second->move(300, 100);

    Command(window, 24335)->trigger();
    const int bottom = window.MdiArea()->viewport()->height();
    QCOMPARE(first->geometry().bottom() + 1, bottom);
    QCOMPARE(first->x(), 0);
    QCOMPARE(second->geometry().bottom() + 1, bottom);
    QCOMPARE(second->x(), first->width());
    QCOMPARE(open->pos(), openAt);
  }

  void closeAllClosesEveryChild() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    window.show();
    AddChild(window, "First");
    AddChild(window, "Second");
    Command(window, 24338)->trigger();
    QTRY_VERIFY(window.MdiArea()->subWindowList().isEmpty());
  }

  void theWindowPopupListsTheChildren() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(WindowList(window), QStringList());
    QMdiSubWindow* first = AddChild(window, "95030002 (12.03.1995)");
    QMdiSubWindow* second = AddChild(window, "Smith & Jones");
    window.MdiArea()->setActiveSubWindow(second);
    QCOMPARE(WindowList(window), QStringList({"&1 95030002 (12.03.1995)", "&2 Smith && Jones *"}));
    // The popup is rebuilt each time it opens, not added to.
    QCOMPARE(WindowList(window).size(), 2);

    window.findChild<QAction*>("window1")->trigger();
    QCOMPARE(window.MdiArea()->activeSubWindow(), first);
    // An icon chosen from the list opens again.
    first->showMinimized();
    window.MdiArea()->setActiveSubWindow(second);
    emit WindowMenu(window)->aboutToShow();
    window.findChild<QAction*>("window1")->trigger();
    QCOMPARE(window.MdiArea()->activeSubWindow(), first);
    QVERIFY(!first->isMinimized());

    second->close();
    QTRY_COMPARE(window.MdiArea()->subWindowList().size(), 1);
    QCOMPARE(WindowList(window), QStringList({"&1 95030002 (12.03.1995) *"}));
  }

  void theRefreshNoticeReachesEveryChildBeforeItReturns() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    window.show();
    QStringList log;
    AddChild(window, "A", new ListeningChild("A", log));
    AddChild(window, "plain");
    AddChild(window, "B", new ListeningChild("B", log));
    window.RefreshNotice(95030002);
    QCOMPARE(log, QStringList({"A:95030002", "B:95030002"}));
  }

  void aChildThatClosesAnotherDuringTheNoticeIsSafe() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    window.show();
    QStringList log;
    auto* first = new ListeningChild("A", log);
    AddChild(window, "A", first);
    QMdiSubWindow* second = AddChild(window, "B", new ListeningChild("B", log));
    first->onNotice = [second] { delete second; };
    window.RefreshNotice(7);
    QCOMPARE(log, QStringList({"A:7"}));
  }

  void exitAndAltXCloseTheWindow_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Exit") << false;
    QTest::newRow("Alt+X") << true;
  }
  void exitAndAltXCloseTheWindow() {
    QFETCH(bool, byKey);
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (byKey)
      QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
    else
      Command(window, 2017)->trigger();
    QVERIFY(!window.isVisible());
  }

  void ctrlQEndsTheProgram() {
    Fixture fixture;
    KVWindow window(fixture.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    AddChild(window, "Games");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window.isVisible());
  }

  // The standard keys for the child windows work wherever the focus is in
  // them; they are shown beside their items in the window popup.
  void ctrlTabGoesToTheNextChildAndCtrlWOrCtrlF4ClosesIt() {
    Fixture fixture;
    KVWindow window(fixture.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QList<QMdiSubWindow*> children;
    for (const char* title : {"First", "Second", "Third"}) children << AddChild(window, title, new QLineEdit);
    QMdiArea* area = window.MdiArea();
    area->setActiveSubWindow(children[0]);
    QTRY_VERIFY(QApplication::focusWidget() == children[0]->widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QTRY_COMPARE(area->activeSubWindow(), children[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    QTRY_COMPARE(area->subWindowList().size(), 2);
    QVERIFY(!area->subWindowList().contains(children[1]));
    QVERIFY(area->activeSubWindow() != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    QTRY_COMPARE(area->subWindowList().size(), 1);
    QCOMPARE(Command(window, 2029)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Tab));
  }

  void exitAsksTheChildWindowsFirst() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    AddChild(window, "willing");
    AddChild(window, "stubborn", new StubbornChild);
    QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
    QVERIFY(window.isVisible());
    QTRY_COMPARE(window.MdiArea()->subWindowList().size(), 1);
  }

  // Each command of the "&Data" menu that exists opens its own dialog.
  void theDataCommandsOpenTheirDialogs_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("New Player") << 2000 << "kelvaro::PlayerDialog";
    QTest::newRow("Edit Player") << 2001 << "kelvaro::PlayerBrowserDialog";
    QTest::newRow("New Competition Day") << 2002 << "kelvaro::CompDayDialog";
    QTest::newRow("Edit Competition Day") << 2003 << "kelvaro::CompDayBrowserDialog";
    QTest::newRow("New Game") << 2005 << "kelvaro::GameDialog";
    QTest::newRow("Display Games") << 2018 << "kelvaro::SelectDialog";
  }
  void theDataCommandsOpenTheirDialogs() {
    QFETCH(int, command);
    QFETCH(QString, dialog);
    Fixture fixture;
    KVWindow window(fixture.services);
    window.show();
    QString opened;
    QTimer::singleShot(0, [&opened] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      opened = modal->metaObject()->className();
      static_cast<QDialog*>(modal)->reject();
    });
    Command(window, command)->trigger();
    QCOMPARE(opened, dialog);
  }

  void aboutShowsTheProductAndClosesWithOk() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    window.show();
    Command(window, 2020)->trigger();
    auto* about = window.findChild<AboutDialog*>();
    QVERIFY(about != nullptr);
    QVERIFY(about->isVisible());
    QVERIFY(about->isModal());
    QCOMPARE(about->windowTitle(), QString("About"));
    auto* picture = FindControl<QLabel>(about, 201);
    QVERIFY(picture != nullptr);
    QVERIFY(!picture->pixmap().isNull());
    const QList<QLabel*> labels = about->findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
      return label->text().contains("Kelvaro") && label->text().contains("Version 1.1");
    }));
    auto* ok = FindControl<QPushButton>(about, 1);
    QVERIFY(ok != nullptr);
    QCOMPARE(ok->text(), QString("Ok"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY(window.findChild<AboutDialog*>() == nullptr);
  }

  void theSettingsAreWrittenAtTheEndAlsoUnchanged() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    { KVWindow window(services); }
    // The section "KV11" holds the eight keys; the club and the window
    // have sections of their own.
    QStringList lines;
    QString section;
    for (const QString& line : QString::fromUtf8(ReadAll(SettingsFileName())).split('\n', Qt::SkipEmptyParts)) {
      if (line.startsWith('['))
        section = line;
      else if (section == "[KV11]")
        lines << line;
    }
    lines.sort();
    QCOMPARE(lines, QStringList({"Down=200", "Hatching=1", "Left=200", "Length=2950", "Printer=not yet installed",
                                 "Statistics=0", "Up=100", "Width=2100"}));
  }

  void theNextStartReadsWhatTheLastOneWrote() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    {
      KVWindow window(services);
      window.CurrentSettings().left = 250;
      window.CurrentSettings().printer = "Laser";
    }
    KVWindow next(services);
    QCOMPARE(next.CurrentSettings().left, 250);
    QCOMPARE(next.CurrentSettings().printer, std::string("Laser"));
    QCOMPARE(next.CurrentSettings().up, 100);
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::MainWindowTest)
#include "main_window_test.moc"
