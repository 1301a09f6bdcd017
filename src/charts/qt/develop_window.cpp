/*
 * Holds one player's figures together with the chart laid out from them, and lays the chart out
 * again when a refresh notice brings new figures. Painting and double-clicks work from these
 * stored values and do not go back to the tables. The command at the end builds the figures for
 * each chosen player and gives the window a callback that can repeat the build later; it refers to
 * the tables by reference, so they must outlive the window.
 */
#include "charts/qt/develop_window.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "charts/chart_texts.h"
#include "charts/qt/child_windows.h"
#include "charts/qt/development_drawing.h"
#include "charts/qt/point_dialog.h"
#include "dialogs/qt/select_numbers.h"
#include "paint/colors.h"
#include "records/player_table.h"

namespace kelvaro {
// Members are initialised in the order the class declares them, so data_ has to stay declared
// before chart_, whose layout reads it.
DevelopWindow::DevelopWindow(const QString& caption, DevelopmentData development, Services& services,
                             DialogRunner& runner, ChartRefresh<DevelopmentData> refresh, QWidget* parent)
    : ChartWindow("DevelopWindow", caption, services, parent),
      data_(std::move(development)),
      chart_(LayOutDevelopmentChart(data_)),
      runner_(runner),
      refresh_(std::move(refresh)) {
  SetBackground(kWhite);
  // The window has always had a scroll bar, with nothing to scroll.
  SetScroller(1, 0);
  resize(kWidth, kHeight);
  Describe("Development of " + caption, DescribeDevelopment(data_));
}

void DevelopWindow::Draw(DeviceContext& dc, const QRect& /*area*/) {
  if (chart_) {
    DrawDevelopmentChart(dc, *chart_);
  } else {
    DrawDevelopmentNote(dc, data_.Count() == 1 ? kOneDateNote : kNoDateNote);
  }
}

void DevelopWindow::ReceiveRefreshNotice(std::int32_t compDayNumber) {
  if (!RefreshFigures(refresh_, compDayNumber, data_)) return;
  chart_ = LayOutDevelopmentChart(data_);
  Describe("Development of " + windowTitle(), DescribeDevelopment(data_));
  update();
}

void DevelopWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  // Without a chart there is no point spacing to measure the click against, so no dialog opens.
  if (event->button() != Qt::LeftButton || !chart_) return;
  const auto point = PointAtClick(event->position().toPoint().x(), chart_->pointStep, data_.Count());
  if (!point) return;
  PointDialog dialog(FiguresOf(data_, *point), this);
  runner_.Run(dialog);
}

void DevelopWindow::keyPressEvent(QKeyEvent* event) { event->accept(); }

void PlayerDevelopmentCommand(CommandContext& context, DialogRunner& runner) {
  const std::vector<std::string> numbers = SelectNumbers(context, SelectionKind::Players, runner);
  GameTable& games = context.games;
  CompDayTable& days = context.compDays;
  OpenChildWindows(context, numbers, [&](const std::string& number) {
    const QString caption = FromAnsi(number + " - " + context.players.PlayerFirstname(number));
    // A changed day counts when the player had a game on it or has one now.
    auto refresh = [&games, &days, number, played = PlayedDays(games, number)](
                       std::int32_t changed) mutable -> std::optional<DevelopmentData> {
      // The remembered set catches a day whose games are gone by now, the look into the table a
      // day that has just gained one. If the set is {3, 5} and the games of day 5 are deleted, the
      // notice for 5 still rebuilds; the set then becomes {3}, and a further notice for 5 gives
      // nullopt.
      const std::string changedNumber = CompDayNumberText(changed);
      if (!played.contains(changedNumber) && !PlayedOn(games, number, changedNumber)) return std::nullopt;
      played = PlayedDays(games, number);
      return DevelopmentData::Build(games, days, number);
    };
    return new DevelopWindow(caption, DevelopmentData::Build(games, days, number), context.services, runner,
                             std::move(refresh));
  });
}

}  // namespace kelvaro
