#pragma once

#include <vector>

#include "charts/day_chart.h"
#include "charts/qt/chart_refresh.h"
#include "charts/qt/chart_window.h"
#include "dialogs/qt/dialog_runner.h"

namespace kelvaro {

struct CommandContext;

// The window "SCompDayWindow": the players of one competition day, one
// page each, against their earlier days. Page Up and Page Down leaf
// through the pages, wrapping around at either end.
class DayChartWindow : public ChartWindow, public RefreshNoticeReceiver {
  Q_OBJECT

 public:
  // Its size when it is not maximised: the whole drawing.
  static constexpr int kWidth = 620;
  static constexpr int kHeight = 430;

  // pages: one per player of the day; none for a day without games.
  DayChartWindow(const QString& caption, std::vector<DayChartPage> pages, Services& services,
                 ChartRefresh<std::vector<DayChartPage>> refresh = {}, QWidget* parent = nullptr);

  std::size_t Page() const { return page_; }
  // The window's own size, which the page was laid out for.
  QSize DrawingSize() const override { return {kWidth, kHeight}; }
  // Lays out the pages anew when the day's games or earlier games changed;
  // the page shown stays where it was, or goes to the last one.
  void ReceiveRefreshNotice(std::int32_t compDayNumber) override;
  std::size_t PageCount() const { return pages_.size(); }
  const std::vector<DayChartPage>& Pages() const { return pages_; }

 protected:
  void Draw(DeviceContext& dc, const QRect& area) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DescribePage();

  std::vector<DayChartPage> pages_;
  std::size_t page_ = 0;
  ChartRefresh<std::vector<DayChartPage>> refresh_;
};

// Every page of the day, laid out once.
std::vector<DayChartPage> LayOutDayChartPages(const DayChartData& data, const PlayerTable& players);

// "C&ompetition Day...": asks for competition days and opens the chart of
// each, captioned with the day's number and date.
void CompDayChartCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

}  // namespace kelvaro
