#pragma once

#include <optional>

#include "charts/development_chart.h"
#include "charts/development_data.h"
#include "charts/qt/chart_refresh.h"
#include "charts/qt/chart_window.h"
#include "dialogs/qt/dialog_runner.h"

namespace kelvaro {

struct CommandContext;

// The window "DevelopWindow": one player's development chart. A
// double-click shows the figures of the point at or to the right of it in
// the point dialog; keys are taken and do nothing.
class DevelopWindow : public ChartWindow, public RefreshNoticeReceiver {
  Q_OBJECT

 public:
  static constexpr int kWidth = 610;
  static constexpr int kHeight = 450;

  // runner: where the point dialog runs.
  DevelopWindow(const QString& caption, DevelopmentData development, Services& services, DialogRunner& runner,
                ChartRefresh<DevelopmentData> refresh = {}, QWidget* parent = nullptr);

  const DevelopmentData& Data() const { return data_; }
  // The window's own size, which the chart was laid out for.
  QSize DrawingSize() const override { return {kWidth, kHeight}; }
  // nullopt while there are fewer than two points.
  const std::optional<DevelopmentChart>& Chart() const { return chart_; }
  // Builds the chart anew when the player's games on that day changed.
  void ReceiveRefreshNotice(std::int32_t compDayNumber) override;

 protected:
  void Draw(DeviceContext& dc, const QRect& area) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  DevelopmentData data_;
  std::optional<DevelopmentChart> chart_;
  DialogRunner& runner_;
  ChartRefresh<DevelopmentData> refresh_;
};

// "Player&development...": asks for players and opens a development chart
// for each, captioned with the player's number and first name.
void PlayerDevelopmentCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

}  // namespace kelvaro
