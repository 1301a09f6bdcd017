// Shows one of the drawing windows, maximised inside a frame of the main
// window's size, or the ranking or statistics dialog, over the tables in
// DATEN of the working directory (a real installation's or a generated
// league), for looking at it on a desktop or under Xvfb:
//   window_preview <games DAY|develop PLAYER|compare|daychart DAY|ranking|stats> [IMAGE]
// With IMAGE the window's whole drawing is written to that file instead,
// as "Save as Image..." writes it. Nothing is written to the tables.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstring>
#include <iostream>
#include <memory>

#include "base/ansi_text.h"
#include "charts/development_data.h"
#include "charts/player_comparison.h"
#include "charts/qt/child_windows.h"
#include "charts/qt/comp_day_window.h"
#include "charts/qt/compare_window.h"
#include "charts/qt/day_chart_window.h"
#include "charts/qt/develop_window.h"
#include "ranking/qt/ranking_dialog.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "records/tables.h"
#include "shell/qt_services.h"
#include "stats/qt/player_stats_dialog.h"

using namespace kelvaro;

namespace {

QWidget* MakeWindow(const std::string& which, const std::string& number, Tables& tables, Services& services) {
  PlayerTable& players = tables.Players();
  CompDayTable& days = tables.CompDays();
  GameTable& games = tables.Games();
  if (which == "games") return new CompDayWindow(number, days.CompDayDate(number), players, games, services);
  if (which == "develop") {
    return new DevelopWindow(FromAnsi(number + " - " + players.PlayerFirstname(number)),
                             DevelopmentData::Build(games, days, number), services, ModalRunner());
  }
  if (which == "compare") return new CompareWindow(LayOutComparison(BuildComparisonRows(games), players), services);
  if (which == "daychart") {
    const std::string date = days.CompDayDate(number);
    return new DayChartWindow(FromAnsi(number + " - " + date),
                              LayOutDayChartPages(BuildDayChart(games, days, number, date), players), services);
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::string which = argc > 1 ? argv[1] : "";
  const std::string number = argc > 2 ? argv[2] : "";
  const QString image = argc > 3 ? argv[3] : argc > 2 && which == "compare" ? argv[2] : "";
  Tables tables;
  QtServices services;

  std::unique_ptr<QDialog> dialog;
  if (which == "ranking") dialog = std::make_unique<RankingDialog>(tables.Games(), tables.CompDays(), tables.Players(), services);
  if (which == "stats") dialog = std::make_unique<PlayerStatsDialog>(tables.Players(), tables.Games(), services);
  if (dialog) {
    dialog->show();
    return app.exec();
  }

  QMainWindow frame;
  auto* area = new QMdiArea(&frame);
  frame.setCentralWidget(area);
  frame.resize(640, 480);
  frame.show();
  QWidget* window = MakeWindow(which, number, tables, services);
  if (window == nullptr) {
    std::cerr << "usage: window_preview <games DAY|develop PLAYER|compare|daychart DAY|ranking|stats>\n";
    return 2;
  }
  AddChildWindow(*area, window)->showMaximized();
  const int result = image.isEmpty() ? app.exec() : !static_cast<ChartWindow*>(window)->RenderDrawing().save(image);
  delete frame.takeCentralWidget();  // the windows go before the tables
  return result;
}
