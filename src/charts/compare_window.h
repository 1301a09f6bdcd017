#pragma once

#include "charts/chart_window.h"
#include "charts/player_comparison.h"

namespace kelvaro {

struct CommandContext;

// The window "CompareWindow": every player who has games, with average,
// best and worst game and the strike, spare and gutterball rates side by
// side, scrolled by 50 pixels a unit.
class CompareWindow : public ChartWindow {
  Q_OBJECT

 public:
  static constexpr int kScrollUnit = 50;

  CompareWindow(ComparisonTable table, Services& services, QWidget* parent = nullptr);

  const ComparisonTable& Table() const { return table_; }

 protected:
  void Draw(DeviceContext& dc, const QRect& area) override;

 private:
  ComparisonTable table_;
};

// "&Compare Player...": builds the table of all players, with the wait
// cursor showing, and opens it maximised.
void ComparePlayersCommand(CommandContext& context);

}  // namespace kelvaro
