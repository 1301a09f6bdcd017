// Shows one of the statistics or ranking dialogs over a small sample league,
// for looking at it on a desktop or under Xvfb:
//   stats_preview <stats|top20|ranking|rankprogress>
// The sample tables live in a temporary DATEN folder that is removed again.
#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <cstring>
#include <memory>

#include "base/qt/control_id.h"
#include "core/game_fixture.h"
#include "core/temp_dir.h"
#include "ranking/qt/ranking_dialog.h"
#include "ranking/qt/ranking_dialog_controls.h"
#include "ranking/qt/ranking_progress_window.h"
#include "shell/qt_services.h"
#include "stats/player_stats_dialog_controls.h"
#include "stats/qt/player_stats_dialog.h"
#include "stats/qt/top20_dialog.h"
#include "stats/top20.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// Four players, three days of three rounds; every player plays every round.
void AddSampleLeague(PlayerTable& players, CompDayTable& compDays, GameTable& games) {
  AddPlayer(players, "94030017", "Anna", "Berger");
  AddPlayer(players, "94030018", "Jan", "Cerny");
  // The escape \xE1 stands for one byte, not a UTF-8 sequence; it ends before the k because k is
  // no hex digit.
  AddPlayer(players, "94030019", "Eva", "Dvor\xE1k");
  AddPlayer(players, "94040001", "Petr", "Nov\xE1k");
  AddDay(compDays, "94030001", "05.03.1994");
  AddDay(compDays, "94030002", "12.03.1994");
  AddDay(compDays, "94030003", "19.03.1994");
  const char* lines[] = {"X 7/9-X -88/-6X X X81", "9-8/X X 7-9/8-X 9/X7/", "X X X X X X X X X XX9",
                         "7-8-9-6/X 8-7/9-X 8-",  "-99/X 81X 7/9-X X X9-", "8/9/X X -7X 8-9/X X8/"};
  int next = 0;
  for (const char* day : {"94030001", "94030002", "94030003"}) {
    for (const char* round : {"1", "2", "3"}) {
      for (const PlayerEntry& player : players.Entries()) {
        AppendGame(games, GameOf(lines[next++ % 6], player.number, day, round));
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const char* which = argc > 1 ? argv[1] : "stats";
  TempDir dir;
  // The day after the last sample day, so the output does not depend on the real date.
  FixedToday today("19940320");
  PlayerTable players;
  CompDayTable compDays;
  GameTable games;
  AddSampleLeague(players, compDays, games);
  QtServices services;

  // Declared after the tables and services, so it is destroyed before them.
  std::unique_ptr<QDialog> dialog;
  if (std::strcmp(which, "rankprogress") == 0) {
    auto progress = std::make_unique<RankingProgressWindow>();
    // Fixed values, the second of three days; no ranking is computed here.
    progress->ShowProgress(2, 3, "12.03.1994");
    dialog = std::move(progress);
  } else if (std::strcmp(which, "ranking") == 0) {
    dialog = std::make_unique<RankingDialog>(games, compDays, players, services);
    // Runs once the event loop starts, after show() below; with the dialog as context, the call is
    // dropped if the dialog is gone by then.
    QTimer::singleShot(0, dialog.get(),
                       [d = dialog.get()] { FindControl<QListWidget>(d, ranking_dialog::kList)->setCurrentRow(0); });
  } else if (std::strcmp(which, "top20") == 0) {
    // This dialog gets finished text lines instead of the tables.
    std::vector<std::string> lines;
    const GameItemList top = SelectTop20(games, players, compDays);
    for (std::size_t i = 0; i < top.Count(); ++i) lines.push_back(Top20Line(i, top[i]));
    dialog = std::make_unique<Top20Dialog>(Top20Title(), lines);
  } else {
    // Also reached by an unknown name, not just by "stats".
    dialog = std::make_unique<PlayerStatsDialog>(players, games, services);
    QTimer::singleShot(0, dialog.get(), [d = dialog.get()] {
      FindControl<QListWidget>(d, player_stats_dialog::kList)->setCurrentRow(1);
    });
  }
  // show() does not block; the dialog lives until exec() returns.
  dialog->show();
  return app.exec();
}
