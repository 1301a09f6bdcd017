#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <string>

#include "command_fixture.h"
#include "core/game_fixture.h"
#include "paint/canvas.h"
#include "paint/device_context.h"

namespace kelvaro::testing {

// Tables for the games window in a fresh working directory: three players
// and two competition days, to which a test adds the games it needs.
struct DayGamesFixture : CommandFixture {
  static constexpr const char* kDay = "95030001";
  static constexpr const char* kOtherDay = "95030002";
  static constexpr const char* kAnna = "94030001";
  static constexpr const char* kKarl = "94030002";
  static constexpr const char* kEva = "94030003";

  DayGamesFixture() {
    SubstituteChartFace();
    AddPlayer(kAnna, "Anna", "Berger");
    AddPlayer(kKarl, "Karl", "Huber");
    AddPlayer(kEva, "Eva", "Moser");
    AddCompDay(kDay, "05.03.1995");
    AddCompDay(kOtherDay, "12.03.1995");
  }

  // Appends a game of the day from its 21 cells (GameOf).
  void AddGame(const std::string& cells, const char* player, const char* round, const char* day = kDay) {
    AppendGame(games, GameOf(cells, player, day, round));
  }
};

// Ten strikes and two more: 300.
inline const std::string kPerfectGame = Frames("X ", 9) + "XXX";
// Ten frames of 8 and 1: 90.
inline const std::string kOpenGame = Frames("81", 10);
// Ten spares of 9 and one more 9: 190.
inline const std::string kSpareGame = Frames("9/", 10) + "9";

// What a drawing gives on a white image of that size, drawn through a
// device context with a transparent text background.
inline QImage Painted(QSize size, const std::function<void(DeviceContext&)>& draw) {
  QImage image = Canvas(size.width(), size.height());
  QPainter painter(&image);
  DeviceContext dc(painter);
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  draw(dc);
  return image;
}

// The two images have the same pixels inside the rectangle.
inline bool SameIn(const QImage& actual, const QImage& expected, const QRect& region) {
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      if (actual.pixel(x, y) != expected.pixel(x, y)) {
        qWarning("first difference at %d,%d", x, y);
        return false;
      }
    }
  }
  return true;
}

inline int CountIn(const QImage& image, const QRect& region, QColor color) {
  return CountPixels(image.copy(region), color);
}

}  // namespace kelvaro::testing
