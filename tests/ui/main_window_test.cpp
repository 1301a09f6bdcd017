#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <map>
#include <set>

#include "base/qt/control_id.h"
#include "base/qt/refresh_notice.h"
#include "main_window_fixture.h"
#include "shell/about_dialog.h"
#include "shell/about_dialog_controls.h"
#include "shell/command_number.h"
#include "shell/command_table.h"
#include "shell/main_window.h"
#include "shell/menu.h"

namespace kelvaro {

using testing::FakeServices;
using testing::ReadAll;
using testing::SettingsFileName;

namespace {

using Fixture = testing::MainWindowFixture;

// The window popup's commands, which work only while there are child windows.
const QList<int> kWindowCommands = {kArrangeIcons, kTile, kCascade, kCloseAll, kCloseWindow, kNextWindow};

// The items of every popup of the menu bar, in menu order.
QList<QAction*> MenuItems(const KVWindow& window) {
  QList<QAction*> items;
  for (const QAction* popup : window.menuBar()->actions()) items << popup->menu()->actions();
  return items;
}

// What a command shows first in a club without data, with the print preview
// switched on: a dialog or window (class and title), a message (its caption),
// or the file or folder dialog of the services (its filter or caption).
const std::map<int, QString>& FirstSight() {
  static const std::map<int, QString> sights = {
      {kAbout, "kelvaro::AboutDialog \"About\""},
      {kSelectPrinter, "kelvaro::SelectPrinterDialog \"Select Printer\""},
      {kPageFormat, "kelvaro::PageFormatDialog \"Pageformat\""},
      {kValidateDatabase, "message \"Info\""},
      {kRestoreBackup, "kelvaro::RestoreBackupDialog \"Restore Backup\""},
      {kExportCompDays, "kelvaro::SelectDialog \"Select Competition Day\""},
      {kImportCompDays, "file dialog \"*.kvf\""},
      {kExportCsv, "kelvaro::CsvExportDialog \"Export as CSV\""},
      {kPublishWebsite, "kelvaro::PublishDialog \"Publish Website\""},
      {kOpenClubFolder, "folder dialog \"Open Club Folder\""},
      {kNewPlayer, "kelvaro::PlayerDialog \"Player\""},
      {kEditPlayer, "kelvaro::PlayerBrowserDialog \"Edit Player\""},
      {kNewCompDay, "kelvaro::CompDayDialog \"Competition Day\""},
      {kEditCompDay, "kelvaro::CompDayBrowserDialog \"Competition Day\""},
      {kDisplayGames, "kelvaro::SelectDialog \"Select Competition Day\""},
      {kNewGame, "kelvaro::GameDialog \"Game\""},
      {kEditGames, "kelvaro::GameBrowserDialog \"Games\""},
      {kShowGames, "kelvaro::GameListDialog \"Games\""},
      {kPlayerStatistics, "kelvaro::PlayerStatsDialog \"Player Statistics\""},
      {kPlayerRanking, "kelvaro::RankingDialog \"Ranking of all Players\""},
      {kComparePlayers, "child kelvaro::CompareWindow"},
      {kCompDayChart, "kelvaro::SelectDialog \"Select Competition Day\""},
      {kPlayerDevelopment, "kelvaro::SelectDialog \"Select Player\""},
      {kTop20, "kelvaro::Top20Dialog \"Top 20\""},
      {kPrintPlayerStatistics, "kelvaro::SelectDialog \"Select Player\""},
      {kPrintCompDay, "kelvaro::SelectDialog \"Select Competition Day\""},
      {kPrintTop20, "QPrintPreviewDialog \"Top 20\""},
      {kPrintRanking, "QPrintPreviewDialog \"Playerranking\""},
      {kPrintReport, "kelvaro::SelectDialog \"Select Competition Day\""},
      {kManual, "kelvaro::ManualWindow \"Kelvaro Manual\""},
      {kHelpAbout, "kelvaro::AboutDialog \"About\""},
  };
  return sights;
}

// A dialog or window as FirstSight() names it.
QString SightOf(const QWidget& shown) {
  return QString("%1 \"%2\"").arg(shown.metaObject()->className(), shown.windowTitle());
}

// What triggering the action shows, as FirstSight() says it; every modal
// dialog it opens is cancelled, every window it opens is closed again.
QString SightOf(KVWindow& window, FakeServices& services, QAction* action) {
  const auto messages = services.messages.size();
  const auto filters = services.fileFilters.size();
  const auto folders = services.folderCaptions.size();
  const QWidgetList before = QApplication::topLevelWidgets();
  QStringList seen;
  const auto closeModal = [&seen] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      seen << SightOf(*modal);
      modal->close();
    }
  };
  // A dialog that runs its own loop is closed from within that loop, one
  // that is only shown once the command has returned.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, closeModal);
  closer.start(0);
  action->trigger();
  closer.stop();
  closeModal();
  for (auto i = messages; i < services.messages.size(); ++i) seen << "message \"" + services.messages[i].caption + '"';
  if (services.fileFilters.size() > filters) seen << "file dialog \"" + services.fileFilters.last() + '"';
  if (services.folderCaptions.size() > folders) seen << "folder dialog \"" + services.folderCaptions.last() + '"';
  for (QMdiSubWindow* child : window.MdiArea()->subWindowList())
    seen << QString("child ") + child->widget()->metaObject()->className();
  for (QWidget* shown : QApplication::topLevelWidgets()) {
    if (!before.contains(shown) && shown->isVisible()) seen << SightOf(*shown);
  }
  for (QWidget* shown : QApplication::topLevelWidgets()) {
    if (!before.contains(shown)) shown->close();
  }
  window.CloseChildWindows();
  return seen.join("; ");
}

// The keys shown after the tab of an item's text ("E&xit\tAlt-X, Ctrl-Q").
QList<QKeySequence> ShownKeys(const QString& text) {
  QList<QKeySequence> keys;
  const qsizetype tab = text.indexOf('\t');
  if (tab < 0) return keys;
  for (const QString& key : text.mid(tab + 1).split(", "))
    keys << QKeySequence::fromString(QString(key).replace('-', '+'));
  return keys;
}

// The mnemonic letter of a text, in lower case, or 0 when it has none.
QChar Mnemonic(const QString& text) {
  const qsizetype at = text.indexOf('&');
  return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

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

QAction* Command(const KVWindow& window, int command) { return testing::CommandAction(window, command); }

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
    // The program's title, then the club's folder.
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

  // The menu bar shows the menu table: each popup's title, then its items
  // with their texts and commands (as data and in the object name) and the
  // separators between them; "&Print" ends with the print preview switch,
  // which is off at start.
  void theMenuBarShowsTheMenuTable() {
    Fixture fixture;
    KVWindow window(fixture.services);
    const QList<QAction*> popups = window.menuBar()->actions();
    const std::vector<MenuPopup>& table = MainMenu();
    QCOMPARE(popups.size(), qsizetype(table.size()));
    for (std::size_t p = 0; p < table.size(); ++p) {
      QCOMPARE(popups[p]->text(), QString(table[p].title));
      QList<QAction*> items = popups[p]->menu()->actions();
      if (p == kPrintMenuPosition) {
        QVERIFY(items.size() >= 2);
        QAction* preview = items.takeLast();
        QVERIFY(items.takeLast()->isSeparator());
        QCOMPARE(preview->text(), QString(kPrintPreviewText));
        QVERIFY(preview->isCheckable());
        QVERIFY(!preview->isChecked());
        QVERIFY(preview->isEnabled());
      }
      QCOMPARE(items.size(), qsizetype(table[p].items.size()));
      for (qsizetype i = 0; i < items.size(); ++i) {
        const MenuItem& item = table[p].items[static_cast<std::size_t>(i)];
        QCOMPARE(items[i]->isSeparator(), item.IsSeparator());
        if (item.IsSeparator()) continue;
        QCOMPARE(items[i]->text(), QString(item.text));
        QCOMPARE(items[i]->data().toInt(), item.command);
        QCOMPARE(items[i]->objectName(), QString("command%1").arg(item.command));
      }
    }
  }

  // Every item runs a command that exists and is enabled (those of the
  // window popup once there are child windows), every command is on the
  // menu once, and "&Recent Clubs" opens its own popup.
  void everyItemHasACommandThatExists() {
    Fixture fixture;
    KVWindow window(fixture.services);
    std::set<int> onTheMenu;
    for (QAction* action : MenuItems(window)) {
      if (action->isSeparator() || action->objectName() == "printPreview") continue;
      const int command = action->data().toInt();
      QVERIFY2(onTheMenu.insert(command).second, qPrintable(action->text()));
      if (command == kRecentClubs) {
        QVERIFY(action->menu() != nullptr);
        continue;
      }
      QVERIFY2(FindCommand(command) != nullptr, qPrintable(action->text()));
      QCOMPARE(action->isEnabled(), !kWindowCommands.contains(command));
    }
    for (const auto& [command, handler] : CommandTable())
      QVERIFY2(onTheMenu.count(command) == 1, qPrintable(QString::number(command)));
  }

  // Each item outside the window popup does what its command does: what it
  // shows first in a club without data. Exit and the window popup have
  // tests of their own.
  void everyItemRunsItsCommand() {
    Fixture fixture;
    KVWindow window(fixture.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction*>("printPreview")->setChecked(true);
    std::set<int> tried;
    for (QAction* action : MenuItems(window)) {
      const int command = action->data().toInt();
      if (action->isSeparator() || action->menu() != nullptr || !action->isEnabled() || command == kExit) continue;
      if (action->objectName() == "printPreview") continue;
      const auto sight = FirstSight().find(command);
      QVERIFY2(sight != FirstSight().end(), qPrintable(action->text()));
      QCOMPARE(SightOf(window, fixture.services, action), sight->second);
      tried.insert(command);
    }
    QCOMPARE(tried.size(), FirstSight().size());
  }

  // The keys shown beside an item are the keys of its command; those of
  // "Cl&ose" belong to the child windows themselves (see
  // ctrlTabGoesToTheNextChildAndCtrlWOrCtrlF4ClosesIt). Within each popup,
  // and among the popups, every mnemonic letter is another.
  void theShownKeysAndMnemonicsWork() {
    Fixture fixture;
    KVWindow window(fixture.services);
    std::set<QChar> titles;
    for (QAction* popup : window.menuBar()->actions()) {
      QVERIFY2(titles.insert(Mnemonic(popup->text())).second, qPrintable(popup->text()));
      std::set<QChar> letters;
      for (QAction* action : popup->menu()->actions()) {
        if (action->isSeparator()) continue;
        QVERIFY2(!Mnemonic(action->text()).isNull() && letters.insert(Mnemonic(action->text())).second,
                 qPrintable(action->text()));
        if (action->data().toInt() == kCloseWindow) {
          QVERIFY(action->shortcuts().isEmpty());
          continue;
        }
        QCOMPARE(action->shortcuts(), ShownKeys(action->text()));
      }
    }
    QCOMPARE(Command(window, kExit)->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)}));
    QCOMPARE(Command(window, kManual)->shortcut(), QKeySequence(Qt::Key_F1));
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

    Command(window, kTile)->trigger();
    QVERIFY(!first->geometry().intersects(second->geometry()));
    const QRect space = window.MdiArea()->viewport()->rect();
    QCOMPARE(first->geometry().united(second->geometry()), space);

    Command(window, kCascade)->trigger();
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

    Command(window, kTile)->trigger();
    QVERIFY(!second->isMaximized());
    QCOMPARE(icon->geometry().bottom(), space.bottom());
    QVERIFY(!first->geometry().intersects(icon->geometry()));
    QVERIFY(!second->geometry().intersects(icon->geometry()));
    QCOMPARE(first->geometry().united(second->geometry()), space.adjusted(0, 0, 0, -icon->height()));

    Command(window, kCascade)->trigger();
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
    Command(window, kCascade)->trigger();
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

    Command(window, kArrangeIcons)->trigger();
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
    Command(window, kCloseAll)->trigger();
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
      Command(window, kExit)->trigger();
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
    QCOMPARE(Command(window, kNextWindow)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Tab));
  }

  // From the window popup, "&Next" activates the next child window and
  // "Cl&ose" closes the active one.
  void nextAndCloseWorkFromTheMenu() {
    Fixture fixture;
    KVWindow window(fixture.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QMdiSubWindow* first = AddChild(window, "First");
    QMdiSubWindow* second = AddChild(window, "Second");
    window.MdiArea()->setActiveSubWindow(first);
    Command(window, kNextWindow)->trigger();
    QCOMPARE(window.MdiArea()->activeSubWindow(), second);
    Command(window, kCloseWindow)->trigger();
    QTRY_COMPARE(window.MdiArea()->subWindowList(), QList<QMdiSubWindow*>{first});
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

  void aboutShowsTheProductAndClosesWithOk() {
    Fixture fixture;
    FakeServices& services = fixture.services;
    KVWindow window(services);
    window.show();
    Command(window, kAbout)->trigger();
    auto* about = window.findChild<AboutDialog*>();
    QVERIFY(about != nullptr);
    QVERIFY(about->isVisible());
    QVERIFY(about->isModal());
    QCOMPARE(about->windowTitle(), QString("About"));
    auto* picture = FindControl<QLabel>(about, about_dialog::kPicture);
    QVERIFY(picture != nullptr);
    QVERIFY(!picture->pixmap().isNull());
    const QList<QLabel*> labels = about->findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
      return label->text().contains("Kelvaro") && label->text().contains("Version 1.1");
    }));
    auto* ok = FindControl<QPushButton>(about, kOk);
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
