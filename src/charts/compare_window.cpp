/*
 * Builds the comparison of all players and shows it in a scrolling chart window. The command turns
 * the games into rows, has them laid out together with the player table, and moves the result into
 * the window. From then on the window uses its own copy for the drawing, the scroll range, the
 * size and the spoken description.
 */
#include "charts/compare_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/command_context.h"
#include "app/services.h"
#include "charts/chart_texts.h"
#include "charts/child_windows.h"
#include "charts/comparison_drawing.h"
#include "paint/colors.h"

namespace kelvaro {
CompareWindow::CompareWindow(ComparisonTable table, Services& services, QWidget* parent)
    : ChartWindow("CompareWindow", "Compare Players", services, parent), table_(std::move(table)) {
  SetBackground(kWhite);
  SetScroller(kScrollUnit, table_.scrollRange);
  resize(kWidth, kHeight);
  // The description is made from the member, since the parameter was moved from in the initialiser
  // list.
  Describe(windowTitle(), DescribeComparison(table_));
}

// The width is fixed, while the height follows the table's bottom line and so grows with its
// contents.
QSize CompareWindow::DrawingSize() const { return {kDrawingWidth, table_.lineBottom + kBottomMargin}; }

void CompareWindow::Draw(DeviceContext& dc, const QRect& area) { DrawComparisonTable(dc, table_, area); }

void ComparePlayersCommand(CommandContext& context) {
  if (context.mdiArea == nullptr) return;
  CompareWindow* window = nullptr;
  {
    // The inner block ends the wait cursor as soon as the window is built, before it is shown.
    WaitCursor wait(context.services);
    window = new CompareWindow(LayOutComparison(BuildComparisonRows(context.games), context.players),
                               context.services);
  }
  AddChildWindow(*context.mdiArea, window)->showMaximized();
}

}  // namespace kelvaro
