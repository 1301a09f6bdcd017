/*
 * Shows a player's development in a window that owns its data and lays the chart out once, on
 * construction. Painting and double-clicks then work from that one layout, so a click is matched
 * against the same point distances the layout computed. A hit opens a dialog with the point's
 * figures.
 */
#include "charts/develop_window.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "app/ansi_text.h"
#include "app/command_context.h"
#include "charts/chart_texts.h"
#include "charts/child_windows.h"
#include "charts/development_drawing.h"
#include "charts/point_dialog.h"
#include "dialogs/select_numbers.h"
#include "paint/colors.h"
#include "records/player_table.h"

namespace kelvaro {
// chart_ is laid out from data_ because development has already been moved from. This needs data_
// to be declared before chart_, as members are initialised in the order of their declaration.
DevelopWindow::DevelopWindow(const QString& caption, DevelopmentData development, Services& services, DialogRunner& runner,
                             QWidget* parent)
    : ChartWindow("DevelopWindow", caption, services, parent),
      data_(std::move(development)),
      chart_(LayOutDevelopmentChart(data_)),
      runner_(runner) {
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
    // Without a chart there are fewer than two points, so a count other than 1 means none.
    DrawDevelopmentNote(dc, data_.Count() == 1 ? kOneDateNote : kNoDateNote);
  }
}

void DevelopWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !chart_) return;
  const auto point = PointAtClick(event->position().toPoint().x(), chart_->pointStep, data_.Count());
  if (!point) return;
  PointDialog dialog(FiguresOf(data_, *point), this);
  runner_.Run(dialog);
}

// Accepts each key without acting on it, so keys reach neither ChartWindow's handler nor the
// parent widget.
void DevelopWindow::keyPressEvent(QKeyEvent* event) { event->accept(); }

void PlayerDevelopmentCommand(CommandContext& context, DialogRunner& runner) {
  const std::vector<std::string> numbers = SelectNumbers(context, SelectionKind::Players, runner);
  OpenChildWindows(context, numbers, [&](const std::string& number) {
    const QString caption = FromAnsi(number + " - " + context.players.PlayerFirstname(number));
    return new DevelopWindow(caption, DevelopmentData::Build(context.games, context.compDays, number),
                             context.services, runner);
  });
}

}  // namespace kelvaro
