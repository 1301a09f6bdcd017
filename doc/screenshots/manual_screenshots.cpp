// Takes the pictures of the manual from the program's real windows over a
// generated league, one PNG file each in the folder given:
//   xvfb-run -a -s "-screen 0 1280x900x24" build/doc/screenshots/kelvaro-manual-screenshots doc/manual/images
// (scripts/manual-screenshots does this). The league lives in a temporary
// folder that is removed again; the settings go to a temporary folder too.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "base/data_folder.h"
#include "base/qt/control_id.h"
#include "dialogs/qt/game_dialog_controls.h"
#include "generator/league_generator.h"
#include "shell/application.h"
#include "shell/command_number.h"
#include "shell/main_window.h"
#include "shell/manual_window.h"
#include "shell/qt_services.h"

using namespace kelvaro;

namespace {

QString outputFolder;

void Save(const QPixmap& picture, const QString& name) {
  const QString path = QDir(outputFolder).filePath(name + ".png");
  if (!picture.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  std::printf("%s %dx%d\n", qPrintable(path), picture.width(), picture.height());
}

void Settle() {
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

// What the screen shows where the widget's window is, frame and popups included.
QPixmap ScreenOf(QWidget& widget) {
  Settle();
  const QRect area = widget.window()->frameGeometry();
  return widget.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

// Types into the focused field, as the keyboard does ('\r' is Enter).
void Type(const QString& keys) {
  for (QChar key : keys) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return;
    const int code = key == '\r' ? Qt::Key_Return : key.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(key));
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(key));
    QApplication::sendEvent(focus, &press);
    QApplication::sendEvent(focus, &release);
    Settle();
  }
}

void TypeInto(QDialog& dialog, int control, const QString& keys) {
  QWidget* field = FindControl(&dialog, control);
  if (field == nullptr) return;
  field->setFocus();
  Settle();
  Type(keys);
}

// The dialog shows in its full size and has done its work. A dialog that
// counts while it opens (Player Statistics) now and then stays at the size
// it had before its layout sized it; it is given its size here.
bool IsReady(QDialog* dialog) {
  if (dialog == nullptr || !dialog->isVisible() || QApplication::overrideCursor() != nullptr) return false;
  if (dialog->layout() != nullptr && dialog->size().expandedTo(dialog->layout()->minimumSize()) != dialog->size()) {
    dialog->adjustSize();
    return false;
  }
  return true;
}

// Gives the modal dialog to `look` once it is ready at two looks in a row;
// it is closed with Cancel unless `look` accepted it.
void LookWhenReady(const std::function<void(QDialog&)>& look, int readyLooks = 0) {
  QTimer::singleShot(300, [look, readyLooks] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const bool ready = IsReady(dialog);
    if (!ready || readyLooks == 0) {
      LookWhenReady(look, ready ? 1 : 0);
      return;
    }
    Settle();
    look(*dialog);
    if (dialog->result() != QDialog::Accepted) dialog->reject();
  });
}

// The selection dialog of players or days: the first line chosen, Ok.
void ChooseFirst(QDialog& dialog) {
  if (auto* list = dialog.findChild<QListWidget*>()) list->item(0)->setSelected(true);
  dialog.accept();
}

// The chart the command opens (for the first player or day, when it asks
// for them first), as a picture.
void SaveChartOf(KVWindow& window, int command, const QString& name, bool asks = true) {
  if (asks) LookWhenReady(ChooseFirst);
  window.RunCommand(command);
  Settle();
  if (QMdiSubWindow* chart = window.MdiArea()->activeSubWindow()) {
    chart->showNormal();
    chart->resize(640, 480);
    Save(chart->grab(), name);
    chart->close();
  }
}

// Runs the command and looks at the modal dialog it opens.
void WithDialogOf(KVWindow& window, int command, const std::function<void(QDialog&)>& look) {
  LookWhenReady(look);
  window.RunCommand(command);
}

// The popup of the menu bar at `position`, open over the window's corner.
void SaveMenu(KVWindow& window, int position, const QString& name) {
  QMenuBar* bar = window.menuBar();
  QMenu* menu = bar->actions().at(position)->menu();
  menu->popup(bar->mapToGlobal(bar->actionGeometry(bar->actions().at(position)).bottomLeft()));
  const QPixmap screen = ScreenOf(window);
  const QPoint corner = window.frameGeometry().topLeft();
  const QRect shown = menu->geometry().translated(-corner);
  Save(screen.copy(0, 0, shown.right() + 60, shown.bottom() + 40), name);
  menu->close();
}

void TakeAll(KVWindow& window) {
  window.SetUp();
  Settle();
  if (QWidget* about = QApplication::activeModalWidget()) about->close();
  // The most recent day's games, opened from its icon.
  if (QMdiSubWindow* day = window.MdiArea()->subWindowList().value(0)) {
    day->showNormal();
    day->resize(630, 470);
  }
  Save(ScreenOf(window), "main-window");

  SaveMenu(window, window.menuBar()->actions().size() - 1, "help-menu");
  SaveMenu(window, 1, "file-menu");

  const QString dayNumber = window.MdiArea()->subWindowList().value(0)->windowTitle().left(8);
  WithDialogOf(window, kNewGame, [&dayNumber](QDialog& dialog) {
    // The day's number, the round, the player's last digits, then the
    // balls; Enter shows the score.
    TypeInto(dialog, game_dialog::kCompDayNumber, dayNumber);
    TypeInto(dialog, game_dialog::kRound, "1");
    TypeInto(dialog, game_dialog::kPlayerNumber, "3");
    TypeInto(dialog, game_dialog::kFirstCell, "X7/9-X-88/-6XXX81\r");
    Save(dialog.grab(), "game-dialog");
  });
  WithDialogOf(window, kDisplayGames, [](QDialog& dialog) { Save(dialog.grab(), "select-dialog"); });
  WithDialogOf(window, kPlayerStatistics, [](QDialog& dialog) { Save(dialog.grab(), "player-statistics"); });
  WithDialogOf(window, kTop20, [](QDialog& dialog) { Save(dialog.grab(), "top-20"); });
  WithDialogOf(window, kPlayerRanking, [](QDialog& dialog) { Save(dialog.grab(), "ranking"); });
  WithDialogOf(window, kEditGames, [](QDialog& dialog) { Save(dialog.grab(), "edit-games"); });

  SaveChartOf(window, kComparePlayers, "compare-players", false);
  SaveChartOf(window, kPlayerDevelopment, "development-chart");
  SaveChartOf(window, kCompDayChart, "day-chart");

  ManualWindow* manual = ShowManual(&window, "entering-games");
  Save(ScreenOf(*manual), "manual-window");
  manual->close();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelvaro-manual-screenshots FOLDER\n");
    return 2;
  }
  QTemporaryDir work;
  qputenv("XDG_CONFIG_HOME", QDir(work.path()).filePath("config").toLocal8Bit());
  qputenv("KELVARO_TODAY", "20240630");
  outputFolder = QDir().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(outputFolder);

  LeagueParameters league;
  league.folder = QDir(work.path()).filePath("club").toStdString();
  league.players = 12;
  league.games = 400;
  league.rounds = 3;
  QDir().mkpath(QString::fromStdString(league.folder));
  WriteLeague(league);
  QDir::setCurrent(QString::fromStdString(league.folder));

  QtServices services;
  Application application(argc, argv, services);
  KVWindow window(services, std::make_unique<DataFolder>());
  window.resize(900, 640);
  window.show();
  Settle();
  TakeAll(window);
  return 0;
}
