// Times the program's commands end to end, as a club secretary meets them
// on a large league: the real main window runs each command through its
// command table, with the real dialogs, message boxes and print preview,
// over a copy of the league's tables; a script answers every dialog at
// once. For each command it prints how long the user waits after each
// answer until the next dialog or the result shows, the longest stretch in
// which the program handled no event at all (nothing could repaint, a
// closed menu or dialog stays drawn), and whether a progress window showed.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/kelvaro-command-timing LEAGUE [--runs N] [--shots FOLDER] [COMMAND...]
//
// LEAGUE is a folder with DATEN, for example the benchmarks' league written
// by `kelvaro-generate LEAGUE --games 1000000 --players 1000`; it is only
// read. Today is the league's last day (KELVARO_TODAY, 20240630 unless set).
// With --shots, the screen is saved as FOLDER/<command>.png while the
// command's progress window shows. Without COMMANDs all of them run, each
// --runs times (1 unless given), and the medians close the output.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/data_folder.h"
#include "dialogs/qt/game_browser_dialog.h"
#include "dialogs/qt/select_dialog.h"
#include "print/qt/print_comp_day_dialog.h"
#include "print/qt/print_progress_dialog.h"
#include "ranking/qt/ranking_progress_window.h"
#include "shell/application.h"
#include "shell/command_number.h"
#include "shell/main_window.h"
#include "shell/qt_services.h"

using namespace kelvaro;

namespace {

// Which lines of a selection dialog the script chooses: the first player,
// the most recent day (the last line), or every line.
enum class Choose { First, Last, All };

struct Command {
  const char* name;
  int number;
  Choose choose = Choose::First;
  bool preview = false;
};

const std::vector<Command> kCommands = {
    {"stats", kPlayerStatistics},
    {"ranking", kPlayerRanking},
    {"top20", kTop20},
    {"games", kDisplayGames, Choose::Last},
    {"develop", kPlayerDevelopment},
    {"compare", kComparePlayers},
    {"daychart", kCompDayChart, Choose::Last},
    {"editgame", kEditGames},
    {"newgame", kNewGame},
    {"validate", kValidateDatabase},
    {"export", kExportCompDays, Choose::Last},
    {"print-day", kPrintCompDay, Choose::Last, true},
    {"print-report", kPrintReport, Choose::Last, true},
    {"print-ranking", kPrintRanking, Choose::First, true},
    {"print-stats", kPrintPlayerStatistics, Choose::First, true},
    {"print-stats-all", kPrintPlayerStatistics, Choose::All, true},
    {"print-top20", kPrintTop20, Choose::First, true},
};

// The search of the game browser that finds the league's year 2023.
constexpr const char* kDateSearch = "*.*.2023";
constexpr int kTickMs = 5;
constexpr const char* kShownAtLevel = "timingShownAtLevel";
// A progress window is saved once it has shown for this long (painted).
constexpr qint64 kShotAfterMs = 150;

bool IsProgressWindow(const QWidget* widget) {
  return widget->objectName() == QLatin1String("WorkProgress") || qobject_cast<const RankingProgressWindow*>(widget) ||
         qobject_cast<const PrintProgressDialog*>(widget);
}

void Settle() {
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
}

// What one run of a command measured: the longest wait after an answer
// (or the menu choice) until the next dialog or the result showed, the
// longest stretch without a handled event, whether a progress window
// showed, and each wait by the dialog it ended with.
struct Figures {
  qint64 wait = 0;
  qint64 stall = 0;
  bool progress = false;
  QString steps;
};

void PrintLine(const char* name, const Figures& figures) {
  std::printf("%-16s longest wait %5lld ms, longest without events %5lld ms, progress %-3s |%s\n", name,
              static_cast<long long>(figures.wait), static_cast<long long>(figures.stall),
              figures.progress ? "yes" : "no", qPrintable(figures.steps));
  std::fflush(stdout);
}

qint64 Median(std::vector<qint64> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Runs the commands one after the other and measures each.
class Timing : public QObject {
 public:
  Timing(KVWindow& window, QString shots) : window_(window), shots_(std::move(shots)) {
    qApp->installEventFilter(this);
    ticks_.setTimerType(Qt::PreciseTimer);
    connect(&ticks_, &QTimer::timeout, this, [this] { Tick(); });
    ticks_.start(kTickMs);
    clock_.start();
  }

  // One run of the command, its figures printed on one line.
  Figures Run(const Command& command) {
    command_ = &command;
    waits_.clear();
    longestGap_ = 0;
    progressSince_ = -1;
    progressShown_ = false;
    shot_ = false;
    window_.findChild<QAction*>("printPreview")->setChecked(command.preview);
    Settle();
    lastTick_ = lastAnswer_ = clock_.elapsed();
    window_.RunCommand(command.number);
    Settle();
    Record(QStringLiteral("done"));
    const Figures figures = Measured();
    command_ = nullptr;
    window_.MdiArea()->closeAllSubWindows();
    Settle();
    return figures;
  }

  // Every dialog that waits for the user is answered once it is up.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && dialog != nullptr && dialog->isWindow() && !IsProgressWindow(dialog)) {
      dialog->setProperty(kShownAtLevel, QThread::currentThread()->loopLevel());
      QTimer::singleShot(0, dialog, [this, dialog] { Answer(*dialog); });
    }
    return false;
  }

 private:
  void Record(const QString& what) {
    const qint64 now = clock_.elapsed();
    waits_.emplace_back(what, now - lastAnswer_);
    lastAnswer_ = now;
  }

  void Answer(QDialog& dialog) {
    if (!dialog.isVisible()) return;
    if (command_ == nullptr) {
      dialog.reject();  // the About dialog of the start (modeless)
      return;
    }
    // A dialog that still works while it opens (and lets the window system
    // paint meanwhile) is not yet waiting for the user: its modal loop,
    // one level deeper than where it was shown, has not started. Nor is
    // one that is not on the screen yet.
    const bool waiting = QThread::currentThread()->loopLevel() > dialog.property(kShownAtLevel).toInt() &&
                         dialog.windowHandle() != nullptr && dialog.windowHandle()->isExposed();
    if (!waiting) {
      QTimer::singleShot(1, &dialog, [this, &dialog] { Answer(dialog); });
      return;
    }
    Record(dialog.windowTitle());
    if (auto* select = qobject_cast<SelectDialog*>(&dialog)) {
      ChooseLines(*select);
    } else if (qobject_cast<GameBrowserDialog*>(&dialog) != nullptr) {
      SearchByDate(dialog);
    } else if (qobject_cast<PrintCompDayDialog*>(&dialog) != nullptr) {
      dialog.accept();
    } else {
      dialog.reject();  // a result: seen, closed
    }
    lastAnswer_ = clock_.elapsed();
  }

  void ChooseLines(SelectDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>();
    list->clearSelection();
    switch (command_->choose) {
      case Choose::First: list->item(0)->setSelected(true); break;
      case Choose::Last: list->item(list->count() - 1)->setSelected(true); break;
      case Choose::All: list->selectAll(); break;
    }
    dialog.accept();
  }

  void SearchByDate(QDialog& dialog) {
    dialog.findChild<QLineEdit*>("datePattern")->setText(QString::fromLatin1(kDateSearch));
    lastAnswer_ = clock_.elapsed();
    dialog.findChild<QPushButton*>("search")->click();
    Settle();  // the list laid out and painted, as the user sees it
    Record(QStringLiteral("search ") + kDateSearch);
    dialog.accept();
  }

  void Tick() {
    const qint64 now = clock_.elapsed();
    if (command_ == nullptr) {
      lastTick_ = now;
      return;
    }
    longestGap_ = std::max(longestGap_, now - lastTick_);
    lastTick_ = now;
    bool progress = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) progress = progress || (widget->isVisible() && IsProgressWindow(widget));
    if (!progress) {
      progressSince_ = -1;
      return;
    }
    progressShown_ = true;
    if (progressSince_ < 0) progressSince_ = now;
    if (!shots_.isEmpty() && !shot_ && now - progressSince_ >= kShotAfterMs) {
      shot_ = true;
      const QString path = QDir(shots_).filePath(QString::fromLatin1(command_->name) + ".png");
      if (!QApplication::primaryScreen()->grabWindow(0).save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      lastTick_ = clock_.elapsed();  // the picture is the tool's time, not the command's
    }
  }

  Figures Measured() const {
    Figures figures;
    figures.stall = longestGap_;
    figures.progress = progressShown_;
    for (const auto& [what, ms] : waits_) {
      figures.wait = std::max(figures.wait, ms);
      figures.steps += QStringLiteral(" %1 %2 ms;").arg(what).arg(ms);
    }
    return figures;
  }

  KVWindow& window_;
  QString shots_;
  QTimer ticks_;
  QElapsedTimer clock_;
  const Command* command_ = nullptr;
  std::vector<std::pair<QString, qint64>> waits_;
  qint64 lastAnswer_ = 0;
  qint64 lastTick_ = 0;
  qint64 longestGap_ = 0;
  qint64 progressSince_ = -1;
  bool progressShown_ = false;
  bool shot_ = false;
};

bool CopyTables(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QString& name : QDir(from).entryList({"*.DBF", "*.dbf"}, QDir::Files)) {
    if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name))) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  // The value of an option, taken out of the arguments.
  const auto option = [&args](const QString& name) {
    const qsizetype at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.size()) return QString();
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
  };
  const QString shotsOption = option("--shots");
  const QString shots = shotsOption.isEmpty() ? QString() : QDir().absoluteFilePath(shotsOption);
  const int runs = std::max(1, option("--runs").toInt());
  if (args.isEmpty()) {
    std::fprintf(stderr, "usage: kelvaro-command-timing LEAGUE [--runs N] [--shots FOLDER] [COMMAND...]\ncommands:");
    for (const Command& command : kCommands) std::fprintf(stderr, " %s", command.name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  std::vector<const Command*> chosen;
  for (const Command& command : kCommands) {
    if (args.size() == 1 || args.contains(QString::fromLatin1(command.name))) chosen.push_back(&command);
  }
  QTemporaryDir work;
  const QString club = QDir(work.path()).filePath("club");
  if (!CopyTables(QDir(args.first()).filePath(DataFolder::kName), QDir(club).filePath(DataFolder::kName))) {
    std::fprintf(stderr, "cannot copy the tables of %s\n", qPrintable(args.first()));
    return 1;
  }
  if (!shots.isEmpty()) QDir().mkpath(shots);
  qputenv("XDG_CONFIG_HOME", QDir(work.path()).filePath("config").toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("KELVARO_TODAY")) qputenv("KELVARO_TODAY", "20240630");
  QDir::setCurrent(club);

  QtServices services;
  Application application(argc, argv, services);
  KVWindow window(services, std::make_unique<DataFolder>());
  window.resize(QSize(1000, 740).boundedTo(window.screen()->availableSize()));
  window.show();
  Settle();
  Timing timing(window, shots);
  window.SetUp();
  Settle();
  std::vector<std::vector<Figures>> figures(chosen.size());
  for (int run = 1; run <= runs; ++run) {
    if (runs > 1) std::printf("run %d\n", run);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      figures[i].push_back(timing.Run(*chosen[i]));
      PrintLine(chosen[i]->name, figures[i].back());
    }
  }
  if (runs == 1) return 0;
  std::printf("median of %d runs\n", runs);
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    Figures median;
    std::vector<qint64> waits, stalls;
    for (const Figures& one : figures[i]) {
      waits.push_back(one.wait);
      stalls.push_back(one.stall);
      median.progress = median.progress || one.progress;
    }
    median.wait = Median(waits);
    median.stall = Median(stalls);
    PrintLine(chosen[i]->name, median);
  }
  return 0;
}
