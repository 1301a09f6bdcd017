/*
 * Shows one competition day's games on a white, scrollable sheet. Load fetches them from the
 * borrowed table into day_, from which the height, the picture and the spoken description are
 * taken; it runs at construction and again when a notice names this day.
 */
#include "charts/qt/comp_day_window.h"

#include <QKeyEvent>
#include <charconv>

#include "base/ansi_text.h"
#include "charts/day_games_text.h"
#include "charts/qt/game_sheet_drawing.h"
#include "paint/colors.h"

namespace kelvaro {
namespace {

// The whole text must be a number that fits: "95030002" gives 95030002, while an empty text, a
// trailing letter or an overflow gives nothing.
std::optional<std::int32_t> NumberValue(const std::string& text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || last != end) return std::nullopt;
  return value;
}

}  // namespace

QString CompDayCaption(const std::string& dayNumber, const std::string& date) {
  return FromAnsi(dayNumber + " (" + date + ")");
}

// The caption is made before dayNumber is moved from, since the base class is initialised first;
// dayValue_ then reads the member, not the parameter.
CompDayWindow::CompDayWindow(std::string dayNumber, const std::string& date, const PlayerTable& players,
                             GameTable& games, Services& services, QWidget* parent)
    : ChartWindow(kClassName, CompDayCaption(dayNumber, date), services, parent),
      dayNumber_(std::move(dayNumber)),
      dayValue_(NumberValue(dayNumber_)),
      players_(players),
      games_(games) {
  // The sheets are drawn on white paper whatever the desktop's colours.
  SetBackground(kWhite);
  resize(kWidth, kHeight);
  Load();
  SetScrollerOverDrawing(kScrollUnit);
}

void CompDayWindow::Load() {
  day_ = LoadDayGames(games_, dayNumber_);
  // The games decide the height, so the scroll range is renewed; the first call, from the
  // constructor, finds no scroller and changes nothing.
  UpdateScroller();
  Describe("Games of competition day " + windowTitle(), DescribeDayGames(day_, players_));
}

QSize CompDayWindow::DrawingSize() const { return {kDrawingWidth, DayGamesHeight(day_)}; }

void CompDayWindow::ReceiveRefreshNotice(std::int32_t compDayNumber) {
  if (dayValue_ != compDayNumber) return;
  Load();
  update();
}

void CompDayWindow::Draw(DeviceContext& dc, const QRect& area) { DrawDayGames(dc, day_, area, players_); }

void CompDayWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up: ScrollBy(-1); break;
    case Qt::Key_Down: ScrollBy(1); break;
    case Qt::Key_PageUp: ScrollBy(-kPageUnits); break;
    case Qt::Key_PageDown: ScrollBy(kPageUnits); break;
    default: ChartWindow::keyPressEvent(event); return;
  }
  event->accept();
}

}  // namespace kelvaro
