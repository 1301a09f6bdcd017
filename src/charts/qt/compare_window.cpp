/*
 * Opens a chart comparing the players and keeps it current: the command builds and lays out the
 * table, the window holds it, and a refresh notice runs the same build again and replaces it.
 */
#include "charts/qt/compare_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "base/qt/command_context.h"
#include "base/qt/services.h"
#include "base/qt/work_progress.h"
#include "charts/chart_texts.h"
#include "charts/qt/child_windows.h"
#include "charts/qt/comparison_drawing.h"
#include "paint/colors.h"

namespace kelvaro {
CompareWindow::CompareWindow(ComparisonTable table, Services& services, ChartRefresh<ComparisonTable> refresh,
                             QWidget* parent)
    : ChartWindow("CompareWindow", "Compare Players", services, parent),
      table_(std::move(table)),
      refresh_(std::move(refresh)) {
  SetBackground(kWhite);
  SetScroller(kScrollUnit, table_.scrollRange);
  resize(kWidth, kHeight);
  Describe(windowTitle(), DescribeComparison(table_));
}

QSize CompareWindow::DrawingSize() const { return {kDrawingWidth, table_.lineBottom + kBottomMargin}; }

void CompareWindow::ReceiveRefreshNotice(std::int32_t compDayNumber) {
  if (!RefreshFigures(refresh_, compDayNumber, table_)) return;
  // The new table may have more or fewer rows; the existing bar is reused and its position kept as
  // far as the new range allows.
  SetScroller(kScrollUnit, table_.scrollRange);
  Describe(windowTitle(), DescribeComparison(table_));
  update();
}

void CompareWindow::Draw(DeviceContext& dc, const QRect& area) { DrawComparisonTable(dc, table_, area); }

void ComparePlayersCommand(CommandContext& context) {
  if (context.mdiArea == nullptr) return;
  CompareWindow* window = nullptr;
  {
    // Ends with this block, before the window is shown.
    WaitCursor wait(context.services);
    GameTable& games = context.games;
    const PlayerTable& players = context.players;
    QWidget* parent = context.parent;
    // The window keeps this function after the command has returned, so it captures the tables and
    // the parent rather than the context; they must outlive the window.
    const auto build = [&games, &players, parent] {
      WorkProgress progress(QStringLiteral("Comparing the players"), parent);
      return LayOutComparison(BuildComparisonRows(games, progress.Reporter()), players);
    };
    window = new CompareWindow(build(), context.services, [build](std::int32_t) { return build(); });
  }
  AddChildWindow(*context.mdiArea, window)->showMaximized();
}

}  // namespace kelvaro
