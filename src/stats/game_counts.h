#pragma once

#include <cstdint>

#include "records/game_record.h"

namespace kelvaro {

// The kinds of per-game count the statistics sum up.
enum class GameCountKind {
  Strikes,
  StrikeChances,
  Spares,
  SpareChances,
  Shots,
  Score,
  ThirdBall,
  GutterFirst,
  GutterSecond,
  Gutterballs,
  SparePins,
  FirstShotPins,
  FramePins,
  Frames,
};

// Every count of one game, worked out in one pass over its cells.
struct GameCounts {
  std::int16_t strikes = 0;
  // Balls thrown at a full rack, and at a partly cleared one.
  std::int16_t strikeChances = 0;
  std::int16_t spares = 0;
  std::int16_t spareChances = 0;
  std::int16_t shots = 0;
  std::int16_t score = 0;
  std::int16_t thirdBall = 0;
  std::int16_t gutterFirst = 0;
  std::int16_t gutterSecond = 0;
  std::int16_t gutterballs = 0;
  std::int16_t sparePins = 0;
  std::int16_t firstShotPins = 0;
  std::int16_t framePins = 0;
  std::int16_t frames = 10;

  std::int16_t Of(GameCountKind kind) const;
};

GameCounts CountGame(const GameRecord& game);
std::int16_t GameCount(const GameRecord& game, GameCountKind kind);

}  // namespace kelvaro
