/*
 * Lays out every page of a day's chart before its window opens, so the window holds only finished
 * pages and the index of the current one. Page Up and Page Down change that index, and both the
 * painting and the spoken description read the same page. The command asks for the days first,
 * then sums and lays out each chosen day on its own.
 */
#include "charts/day_chart_window.h"

#include <QKeyEvent>

#include "app/ansi_text.h"
#include "app/command_context.h"
#include "charts/chart_texts.h"
#include "charts/child_windows.h"
#include "charts/day_chart_drawing.h"
#include "dialogs/select_numbers.h"
#include "paint/colors.h"
#include "records/comp_day_table.h"
#include "records/player_table.h"

namespace kelvaro {
DayChartWindow::DayChartWindow(const QString& caption, std::vector<DayChartPage> pages, Services& services,
                               QWidget* parent)
    : ChartWindow("SCompDayWindow", caption, services, parent), pages_(std::move(pages)) {
  SetBackground(kLightGray);
  resize(kWidth, kHeight);
  DescribePage();
}

void DayChartWindow::DescribePage() {
  // A day without games has no pages, so page_ may index pages_ only after this test; Draw makes
  // the same one.
  Describe("Competition day chart " + windowTitle(), pages_.empty() ? kNoGamesText : DescribeDayChartPage(pages_[page_]));
}

void DayChartWindow::Draw(DeviceContext& dc, const QRect& area) {
  if (pages_.empty()) {
    DrawDayWithoutGames(dc, area);
  } else {
    DrawDayChartPage(dc, area, pages_[page_]);
  }
}

void DayChartWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    // The page wraps around: with 5 pages, Page Down on index 4 leads to 0. Without pages the
    // result is 0, so page_ keeps its starting value.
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
  const std::vector<std::string> numbers = SelectNumbers(context, SelectionKind::CompDays, runner);
  OpenChildWindows(context, numbers, [&](const std::string& number) {
    // The date serves twice: in the caption, and as the limit before which games count as earlier.
    const std::string date = context.compDays.CompDayDate(number);
    const DayChartData data = BuildDayChart(context.games, context.compDays, number, date);
    return new DayChartWindow(FromAnsi(number + " - " + date), LayOutDayChartPages(data, context.players),
                              context.services);
  });
}

}  // namespace kelvaro
