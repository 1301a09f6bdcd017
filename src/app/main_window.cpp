/*
 * Builds the MDI frame and its menu, opens the tables and passes commands on to their handlers. A
 * triggered menu item calls RunCommand with its number, which finds the handler and lends it
 * tables, settings and services through a CommandContext. A command that changed games calls back
 * through that context, and RefreshNotice passes the news to the child windows. Which items are
 * enabled follows from the handlers present and from whether a child window is open.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

#include "app/chart_font.h"
#include "app/command_context.h"
#include "app/command_number.h"
#include "app/command_table.h"
#include "app/menu.h"
#include "app/refresh_notice.h"
#include "app/settings_file.h"
#include "app/svg_image.h"
#include "app/tables.h"
#include "stats/display_games_command.h"

namespace kelvaro {
namespace {

// These commands act on child windows, so UpdateActions disables them while there is none.
bool IsWindowCommand(int number) {
  return number == kTile || number == kCascade || number == kArrangeIcons || number == kCloseAll ||
         number == kCloseWindow || number == kNextWindow;
}

}  // namespace

KVWindow::KVWindow(Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services), mdiArea_(new QMdiArea(this)) {
  setObjectName("KVWindow");
  setWindowTitle(kTitle);
  setWindowIcon(SvgIcon(kProgramIcon));
  setCentralWidget(mdiArea_);
  CreateMenu();
  move(0, 0);
  resize(640, 480);

  // Throws TableError when a table cannot be used. The destructor does not run for a window whose
  // constructor threw, so no settings are written then.
  tables_ = std::make_unique<Tables>();
  settings_ = LoadSettings();
  font_ = std::make_unique<ChartFont>(services_, this,
                                      QStringList{QCoreApplication::applicationDirPath(), QDir::currentPath()});

  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &KVWindow::UpdateActions);
  // No child window has been activated yet, so the first state is set by hand.
  UpdateActions();
}

// Left to the base class, the child windows would be destroyed only after this class's members,
// the tables among them.
KVWindow::~KVWindow() {
  // The child windows borrow the tables, so they go before them.
  delete takeCentralWidget();
  tables_.reset();
  SaveSettings(settings_);
  font_.reset();
}

void KVWindow::SetUp() {
  CommandContext context = Context();
  OpenMostRecentDayWindow(context);
  RunCommand(kAbout);
}

void KVWindow::CreateMenu() {
  const auto& popups = MainMenu();
  for (std::size_t position = 0; position < popups.size(); ++position) {
    QMenu* menu = menuBar()->addMenu(popups[position].title);
    for (const MenuItem& item : popups[position].items) {
      if (item.IsSeparator()) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(item.text);
      // A copy for the lambda to capture by value, as the loop variable is gone when the item is
      // chosen.
      const int number = item.command;
      action->setObjectName(QString("command%1").arg(number));
      action->setData(number);
      connect(action, &QAction::triggered, this, [this, number] { RunCommand(number); });
      actions_[number] = action;
    }
    if (position == kPrintMenuPosition) {
      // Off at every start: while it is checked the print commands show
      // their pages in the print preview instead of printing.
      menu->addSeparator();
      printPreview_ = menu->addAction(kPrintPreviewText);
      printPreview_->setObjectName("printPreview");
      printPreview_->setCheckable(true);
    }
    if (position == kWindowMenuPosition) {
      windowMenu_ = menu;
      connect(menu, &QMenu::aboutToShow, this, &KVWindow::UpdateWindowList);
    }
  }
  for (const Accelerator& accelerator : Accelerators()) {
    // An accelerator needs a menu item with its command: at() throws std::out_of_range for a
    // number the loop above did not enter.
    QAction* action = actions_.at(accelerator.command);
    // Added to the keys already there, so two accelerators for one command both work.
    action->setShortcuts(action->shortcuts() << accelerator.key);
  }
}

void KVWindow::UpdateActions() {
  const bool hasChildren = !mdiArea_->subWindowList().isEmpty();
  for (const auto& [number, action] : actions_)
    action->setEnabled(FindCommand(number) != nullptr && (hasChildren || !IsWindowCommand(number)));
}

// The window popup ends with one item per open child window, the active
// one checked; choosing one activates it, and restores it when it lies
// minimised as an icon.
void KVWindow::UpdateWindowList() {
  UpdateActions();
  // Deleting an action also takes it out of the menu. The separator is in the list too, so
  // repeated openings do not pile up entries.
  qDeleteAll(windowList_);
  windowList_.clear();
  const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
  if (windows.isEmpty()) return;
  windowList_ << windowMenu_->addSeparator();
  for (qsizetype i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* window = windows[i];
    // A single & would mark a shortcut letter; doubled, it shows as itself: "A & B" becomes "A &&
    // B".
    const QString title = window->windowTitle().replace('&', "&&");
    // The first nine windows get a digit as shortcut: index 0 gives "&1 title", index 9 the title
    // alone. The title is filled in last, so a "%1" inside it stays as it is.
    QAction* action = windowMenu_->addAction(i < 9 ? QString("&%1 %2").arg(i + 1).arg(title) : title);
    action->setObjectName(QString("window%1").arg(i + 1));
    action->setCheckable(true);
    action->setChecked(window == mdiArea_->activeSubWindow());
    // The guarded pointer turns null if the window is destroyed before its item is chosen.
    connect(action, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
      if (!window) return;
      if (window->isMinimized()) window->showNormal();
      mdiArea_->setActiveSubWindow(window);
    });
    windowList_ << action;
  }
}

void KVWindow::RunCommand(int number) {
  const CommandHandler handler = FindCommand(number);
  if (handler == nullptr) return;
  CommandContext context = Context();
  handler(context);
}

// Built anew for each command, so the preview setting is the one checked at that moment. The
// context refers to this window and its tables and must not outlive them.
CommandContext KVWindow::Context() {
  return CommandContext{.parent = this,
                        .players = tables_->Players(),
                        .compDays = tables_->CompDays(),
                        .games = tables_->Games(),
                        .settings = settings_,
                        .services = services_,
                        .mdiArea = mdiArea_,
                        .gamesChanged = [this](std::int32_t compDayNumber) { RefreshNotice(compDayNumber); },
                        .print = PrintOptions{.preview = printPreview_->isChecked(), .pdfFolder = {}}};
}

void KVWindow::RefreshNotice(std::int32_t compDayNumber) {
  // A window may close while it reacts, so each is looked at through a guard.
  QList<QPointer<QMdiSubWindow>> windows;
  for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) windows << window;
  for (const QPointer<QMdiSubWindow>& window : windows) {
    if (!window) continue;
    // Child windows whose widget does not take the notice are passed over.
    if (auto* receiver = dynamic_cast<RefreshNoticeReceiver*>(window->widget()))
      receiver->ReceiveRefreshNotice(compDayNumber);
  }
}

void KVWindow::closeEvent(QCloseEvent* event) {
  mdiArea_->closeAllSubWindows();
  // A child window that refused to close is still there, and the frame then stays open as well.
  // currentSubWindow is asked because activeSubWindow can be null while the main window is not the
  // active one.
  if (mdiArea_->currentSubWindow() != nullptr) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace kelvaro
