#include "shell/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

#include "base/ansi_text.h"
#include "base/data_folder.h"
#include "base/qt/command_context.h"
#include "base/qt/fatal_error.h"
#include "base/qt/refresh_notice.h"
#include "base/qt/services.h"
#include "base/qt/svg_image.h"
#include "base/settings_file.h"
#include "charts/qt/display_games_command.h"
#include "records/tables.h"
#include "shell/chart_font.h"
#include "shell/club_folder.h"
#include "shell/command_number.h"
#include "shell/command_table.h"
#include "shell/help_key.h"
#include "shell/menu.h"
#include "shell/window_placement.h"
#include "storage/dbf_table.h"
#include "storage/file_path.h"

namespace kelvaro {
namespace {

bool IsWindowCommand(int number) {
  return number == kTile || number == kCascade || number == kArrangeIcons || number == kCloseAll ||
         number == kCloseWindow || number == kNextWindow;
}

QString Title(const QString& clubFolder) {
  return QString("%1 - %2").arg(KVWindow::kTitle, QDir::toNativeSeparators(clubFolder));
}

// The tables are built over the absolute path of their folder, so that
// they stay where they are when the working directory changes.
std::filesystem::path TablePath(const QString& dataFolder) {
  return std::filesystem::path(QFile::encodeName(dataFolder).toStdString());
}

QList<QRect> ScreenAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
  return areas;
}

}  // namespace

KVWindow::KVWindow(Services& services, std::unique_ptr<DataFolder> folder, QWidget* parent)
    : QMainWindow(parent), services_(services), folder_(std::move(folder)), mdiArea_(new QMdiArea(this)) {
  setObjectName("KVWindow");
  setWindowIcon(SvgIcon(kProgramIcon));
  setCentralWidget(mdiArea_);
  CreateMenu();
  Place(*this, FitToScreens(LoadWindowPlacement().value_or(WindowPlacement{}), ScreenAreas()));

  const QString dataFolder =
      folder_ ? folder_->Path()
              : QDir::current().absoluteFilePath(QFile::decodeName(ResolvePath(DataFolder::kName).c_str()));
  tables_ = std::make_unique<Tables>(TablePath(dataFolder));
  recent_ = LoadRecentClubs();
  ShowClub(ClubFolderPath(QDir::currentPath()));
  settings_ = LoadSettings();
  font_ = std::make_unique<ChartFont>(services_, this,
                                      QStringList{QCoreApplication::applicationDirPath(), QDir::currentPath()});

  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &KVWindow::UpdateActions);
  UpdateActions();
  QCoreApplication::instance()->installEventFilter(new HelpKey(this));
}

KVWindow::~KVWindow() {
  const WindowPlacement placement = PlacementOf(*this);
  // The child windows borrow the tables, so they go before them.
  delete takeCentralWidget();
  tables_.reset();
  folder_.reset();
  // A window that ends without being closed (the program stops) keeps them too.
  if (!choicesSaved_) SaveChoices(placement);
  font_.reset();
}

bool KVWindow::SaveChoices(const WindowPlacement& placement) {
  const bool settings = SaveSettings(settings_);
  const bool recent = SaveRecentClubs(recent_);
  return SaveWindowPlacement(placement) && settings && recent;
}

void KVWindow::ShowClub(const QString& clubFolder) {
  clubFolder_ = clubFolder;
  recent_.Add(clubFolder);
  setWindowTitle(Title(clubFolder));
}

bool KVWindow::CloseChildWindows() {
  mdiArea_->closeAllSubWindows();
  // A closed window would go only on the next turn of the event loop; it
  // borrows the tables, so it goes now. A window that refused stays shown.
  bool allClosed = true;
  for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
    if (window->isHidden())
      delete window;
    else
      allClosed = false;
  }
  return allClosed;
}

bool KVWindow::OpenClub(const QString& folder) {
  const QString club = ClubFolderOf(ClubFolderPath(folder));
  if (club == clubFolder_) return true;
  const QString staysOpen = QString("\n\nThe club in %1 stays open.").arg(QDir::toNativeSeparators(clubFolder_));
  const auto refuse = [&](const QString& text, const QString& caption, Services::Icon icon) {
    services_.Message(this, text + staysOpen, caption, icon);
    return false;
  };
  if (!QFileInfo(club).isDir()) {
    recent_.Remove(club);
    return refuse(QString("There is no club folder %1.").arg(QDir::toNativeSeparators(club)), "Kelvaro",
                  Services::Icon::Exclamation);
  }
  QString dataFolder = FindDataFolder(club);
  if (dataFolder.isEmpty()) {
    const QString question = QString("The folder %1 holds no data folder %2.\n\nSet up a new club there?")
                                 .arg(QDir::toNativeSeparators(club), DataFolder::kName);
    if (services_.Message(this, question, "Kelvaro", Services::Icon::Question, Services::Buttons::YesNo) !=
        Services::Answer::Yes)
      return false;
    dataFolder = QDir(club).filePath(DataFolder::kName);
  }
  if (!CloseChildWindows()) return false;

  auto next = std::make_unique<DataFolder>(dataFolder, DataFolder::Missing::Create);
  if (!TellIfNotTaken(*next, services_, this, staysOpen)) return false;
  std::unique_ptr<Tables> tables;
  try {
    tables = std::make_unique<Tables>(TablePath(next->Path()));
  } catch (const TableError& error) {
    return refuse(QString::fromLocal8Bit(error.what()), "Data Error", Services::Icon::Stop);
  }
  if (!QDir::setCurrent(club))
    return refuse(QString("The club folder %1 cannot be opened.").arg(QDir::toNativeSeparators(club)), "Kelvaro",
                  Services::Icon::Exclamation);

  // The old club goes as at the end of a run: its tables, then its lock.
  tables_ = std::move(tables);
  folder_ = std::move(next);
  ShowClub(club);
  ShowTables();
  return true;
}

void KVWindow::ReopenTables() {
  // The child windows borrow the tables; after the files were replaced none
  // of them may stay, not even one that would rather.
  if (!CloseChildWindows()) qDeleteAll(mdiArea_->subWindowList());
  const std::filesystem::path folder = tables_->Folder();
  tables_.reset();
  tables_ = std::make_unique<Tables>(folder);
  ShowTables();
}

void KVWindow::ShowTables() {
  UpdateActions();
  if (const auto& undone = tables_->Undone())
    services_.Message(this, FromAnsi(UndoneMessage(*undone)), "Kelvaro", Services::Icon::Information);
  CommandContext context = Context();
  OpenMostRecentDayWindow(context);
}

void KVWindow::SetUp() {
  ShowTables();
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
      if (item.command == kRecentClubs) {
        recentMenu_ = menu->addMenu(item.text);
        recentMenu_->menuAction()->setObjectName(QString("command%1").arg(item.command));
        recentMenu_->menuAction()->setData(item.command);
        connect(recentMenu_, &QMenu::aboutToShow, this, &KVWindow::UpdateRecentClubs);
        continue;
      }
      QAction* action = menu->addAction(item.text);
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
    QAction* action = actions_.at(accelerator.command);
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
  qDeleteAll(windowList_);
  windowList_.clear();
  const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
  if (windows.isEmpty()) return;
  windowList_ << windowMenu_->addSeparator();
  for (qsizetype i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* window = windows[i];
    const QString title = window->windowTitle().replace('&', "&&");
    QAction* action = windowMenu_->addAction(i < 9 ? QString("&%1 %2").arg(i + 1).arg(title) : title);
    action->setObjectName(QString("window%1").arg(i + 1));
    action->setCheckable(true);
    action->setChecked(window == mdiArea_->activeSubWindow());
    connect(action, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
      if (!window) return;
      if (window->isMinimized()) window->showNormal();
      mdiArea_->setActiveSubWindow(window);
    });
    windowList_ << action;
  }
}

// "&Recent Clubs" lists the last clubs, this one first and checked;
// choosing another one opens it.
void KVWindow::UpdateRecentClubs() {
  recentMenu_->clear();
  const QStringList& folders = recent_.Folders();
  for (qsizetype i = 0; i < folders.size(); ++i) {
    const QString folder = folders[i];
    QAction* action =
        recentMenu_->addAction(QString("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(folder).replace('&', "&&")));
    action->setObjectName(QString("recentClub%1").arg(i + 1));
    action->setCheckable(true);
    action->setChecked(folder == clubFolder_);
    // The list is built again when it next opens, not while its item runs.
    connect(action, &QAction::triggered, this, [this, folder] { OpenClub(folder); });
  }
}

void KVWindow::RunCommand(int number) {
  const CommandHandler handler = FindCommand(number);
  if (handler == nullptr) return;
  CommandContext context = Context();
  RunGuarded([&] { handler(context); });
}

CommandContext KVWindow::Context() {
  return CommandContext{.parent = this,
                        .players = tables_->Players(),
                        .compDays = tables_->CompDays(),
                        .games = tables_->Games(),
                        .settings = settings_,
                        .services = services_,
                        .mdiArea = mdiArea_,
                        .gamesChanged = [this](std::int32_t compDayNumber) { RefreshNotice(compDayNumber); },
                        .print = PrintOptions{.preview = printPreview_->isChecked(), .pdfFolder = {}},
                        .dataFolder = tables_->Folder(),
                        .reopenTables = [this] { ReopenTables(); }};
}

void KVWindow::RefreshNotice(std::int32_t compDayNumber) {
  // A window may close while it reacts, so each is looked at through a guard.
  QList<QPointer<QMdiSubWindow>> windows;
  for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) windows << window;
  for (const QPointer<QMdiSubWindow>& window : windows) {
    if (!window) continue;
    if (auto* receiver = dynamic_cast<RefreshNoticeReceiver*>(window->widget()))
      receiver->ReceiveRefreshNotice(compDayNumber);
  }
}

void KVWindow::closeEvent(QCloseEvent* event) {
  if (!CloseChildWindows()) return event->ignore();
  // Written while the window can still tell that they cannot be.
  if (!SaveChoices(PlacementOf(*this))) {
    const QString text = SettingsFile().fileName() +
                         " cannot be written: the page format, the printer and the recent clubs of this session "
                         "would be lost. Exit anyway?";
    if (services_.Message(this, text, QStringLiteral("Exit"), Services::Icon::Exclamation, Services::Buttons::YesNo) !=
        Services::Answer::Yes)
      return event->ignore();
  }
  choicesSaved_ = true;
  event->accept();
}

}  // namespace kelvaro
