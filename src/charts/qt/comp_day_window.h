#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "base/qt/refresh_notice.h"
#include "charts/qt/chart_window.h"
#include "stats/day_games.h"

class QKeyEvent;

namespace kelvaro {

class GameTable;
class PlayerTable;

// The games window of one competition day: every game of the day as a
// score sheet, grouped by round, and the day's statistics per player below
// them. It scrolls by 90 pixels with the scroll bar and the arrow and page
// keys, and reloads when told that the games of its day changed.
class CompDayWindow : public ChartWindow, public RefreshNoticeReceiver {
  Q_OBJECT

 public:
  static constexpr const char* kClassName = "CompDayWindow";
  static constexpr int kScrollUnit = 90;
  static constexpr int kPageUnits = 5;
  static constexpr int kWidth = 610, kHeight = 450;
  static constexpr int kDrawingWidth = 600;

  // dayNumber: the day's 8-character number; date: DD.MM.YYYY. The tables
  // are borrowed and must outlive the window.
  CompDayWindow(std::string dayNumber, const std::string& date, const PlayerTable& players, GameTable& games,
                Services& services, QWidget* parent = nullptr);

  const std::string& DayNumber() const { return dayNumber_; }
  const DayGames& Games() const { return day_; }
  using ChartWindow::ScrollRange;
  // The sheets' width, and as high as the sheets and the statistics reach.
  QSize DrawingSize() const override;

  // Reloads the games and repaints when the number is this window's day.
  void ReceiveRefreshNotice(std::int32_t compDayNumber) override;

 protected:
  void Draw(DeviceContext& dc, const QRect& area) override;
  // Up and Down scroll one unit, Page Up and Page Down five.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Load();

  std::string dayNumber_;
  // The number as the refresh notice carries it; none when it is not a
  // number, so that no notice matches.
  std::optional<std::int32_t> dayValue_;
  const PlayerTable& players_;
  GameTable& games_;
  DayGames day_;
};

// The window's caption: the day number, " (", the date and ")", as in
// "95030002 (12.03.1995)".
QString CompDayCaption(const std::string& dayNumber, const std::string& date);

}  // namespace kelvaro
