/*
 * Opens a chart window for each chosen competition day and lets Page Up and Page Down leaf through
 * its pages. The pages are laid out in full before the window opens, so drawing and describing
 * just pick one by page_, which must stay below the page count unless there are no pages. A notice
 * about the day itself or an earlier one rebuilds them all.
 */
#include "charts/qt/day_chart_window.h"

#include <QKeyEvent>
#include <algorithm>

#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "base/qt/work_progress.h"
#include "charts/chart_texts.h"
#include "charts/qt/child_windows.h"
#include "charts/qt/day_chart_drawing.h"
#include "dialogs/qt/select_numbers.h"
#include "paint/colors.h"
#include "records/comp_day_table.h"
#include "records/conventions.h"
#include "records/player_table.h"

namespace kelvaro {
DayChartWindow::DayChartWindow(const QString& caption, std::vector<DayChartPage> pages, Services& services,
                               ChartRefresh<std::vector<DayChartPage>> refresh, QWidget* parent)
    : ChartWindow("SCompDayWindow", caption, services, parent), pages_(std::move(pages)), refresh_(std::move(refresh)) {
  SetBackground(kLightGray);
  resize(kWidth, kHeight);
  DescribePage();
}

void DayChartWindow::DescribePage() {
  Describe("Competition day chart " + windowTitle(),
           pages_.empty() ? kNoGamesText : DescribeDayChartPage(pages_[page_]));
}

void DayChartWindow::Draw(DeviceContext& dc, const QRect& area) {
  if (pages_.empty()) {
    DrawDayWithoutGames(dc, area);
  } else {
    DrawDayChartPage(dc, area, pages_[page_]);
  }
}

void DayChartWindow::ReceiveRefreshNotice(std::int32_t compDayNumber) {
  if (!RefreshFigures(refresh_, compDayNumber, pages_)) return;
  // A rebuilt chart can have fewer pages: a page_ of 3 becomes 1 when two pages are left. The test
  // for empty keeps 0 - 1 from wrapping to a huge unsigned number.
  page_ = std::min(page_, pages_.empty() ? 0 : pages_.size() - 1);
  DescribePage();
  update();
}

void DayChartWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    page_ = TurnPage(page_, event->key() == Qt::Key_PageUp ? -1 : +1, pages_.size());
    DescribePage();
    update();  // the whole window, erased first
  } else {
    ChartWindow::keyPressEvent(event);
  }
}

std::vector<DayChartPage> LayOutDayChartPages(const DayChartData& data, const PlayerTable& players) {
  std::vector<DayChartPage> pages;
  pages.reserve(data.PageCount());
  for (std::size_t page = 0; page < data.PageCount(); ++page) pages.push_back(LayOutDayChartPage(data, page, players));
  return pages;
}

void CompDayChartCommand(CommandContext& context, DialogRunner& runner) {
  // An empty list opens no window.
  const std::vector<std::string> numbers = SelectNumbers(context, SelectionKind::CompDays, runner);
  GameTable& games = context.games;
  CompDayTable& days = context.compDays;
  const PlayerTable& players = context.players;
  OpenChildWindows(context, numbers, [&](const std::string& number) {
    const std::string date = days.CompDayDate(number);
    QWidget* parent = context.parent;
    // The window keeps this for later refreshes, so number and date are copied, while the tables
    // are held by reference and must outlive the window.
    const auto build = [&games, &days, &players, number, date, parent] {
      WorkProgress progress(QStringLiteral("Comparing the day's players with their earlier days"), parent);
      return LayOutDayChartPages(BuildDayChart(games, days, number, date, progress.Reporter()), players);
    };
    // The day's own games count, and every game of an earlier day.
    const auto refresh = [build, &days, number,
                          date](std::int32_t changed) -> std::optional<std::vector<DayChartPage>> {
      const std::string changedNumber = CompDayNumberText(changed);
      // The day itself is tested by number, since its own date would not compare as -1. For a
      // chart of 12.03.1995 a change on 05.03.1995 rebuilds the pages, and one on 19.03.1995
      // leaves them alone.
      if (changedNumber != number && CompareDates(days.CompDayDate(changedNumber), date) != -1) return std::nullopt;
      return build();
    };
    return new DayChartWindow(FromAnsi(number + " - " + date), build(), context.services, refresh);
  });
}

}  // namespace kelvaro
