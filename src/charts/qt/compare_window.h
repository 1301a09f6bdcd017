#pragma once

#include "charts/player_comparison.h"
#include "charts/qt/chart_refresh.h"
#include "charts/qt/chart_window.h"

namespace kelvaro {

struct CommandContext;

// The window "CompareWindow": every player who has games, with average,
// best and worst game and the strike, spare and gutterball rates side by
// side, scrolled by 50 pixels a unit.
class CompareWindow : public ChartWindow, public RefreshNoticeReceiver {
  Q_OBJECT

 public:
  static constexpr int kScrollUnit = 50;
  // Its size when it is not maximised, the competition-day chart's.
  static constexpr int kWidth = 620;
  static constexpr int kHeight = 430;
  // The heading's line ends at x 590.
  static constexpr int kDrawingWidth = 610;
  static constexpr int kBottomMargin = 10;

  CompareWindow(ComparisonTable table, Services& services, ChartRefresh<ComparisonTable> refresh = {},
                QWidget* parent = nullptr);

  const ComparisonTable& Table() const { return table_; }
  // Down to the last row.
  QSize DrawingSize() const override;
  // Every changed game counts in the comparison: the table is built anew.
  void ReceiveRefreshNotice(std::int32_t compDayNumber) override;

 protected:
  void Draw(DeviceContext& dc, const QRect& area) override;

 private:
  ComparisonTable table_;
  ChartRefresh<ComparisonTable> refresh_;
};

// "&Compare Player...": builds the table of all players, with the wait
// cursor showing, and opens it maximised at 0,0 in its size.
void ComparePlayersCommand(CommandContext& context);

}  // namespace kelvaro
