#include "records/scoring.h"

namespace kelvaro {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNonZeroDigit(char c) { return c >= '1' && c <= '9'; }
bool IsNoPin(char c) { return c == '-' || c == '0'; }
// '-' or a digit: a first ball that left pins standing.
bool IsOpenBall(char c) { return c == '-' || IsDigit(c); }

// A second ball after `first` (which left pins standing) of a frame that
// must then be complete: '-', '0' or '/', or a digit within the pins left.
bool IsSecondBall(char first, char second) {
  if (IsNoPin(first)) return second == '-' || second == '/' || IsDigit(second);
  return second == '-' || second == '0' || second == '/' || (IsNonZeroDigit(second) && Pins(first) + Pins(second) <= 9);
}

// A bonus ball at a full rack: '-', a digit or 'X'.
bool IsFullRackBall(char c) { return c == '-' || IsDigit(c) || c == 'X'; }

// Points of a strike from the two balls after it.
int Bonus(char b1, char b2) {
  if (b1 == 'X') return 20 + Pins(b2);
  if (!IsOpenBall(b1)) return 0;
  if (IsNoPin(b2)) return 10 + Pins(b1);
  if (b2 == '/') return 20;
  if (IsNonZeroDigit(b2)) return 10 + Pins(b1) + Pins(b2);
  return 0;
}

// Points of a frame whose first ball a left pins standing.
int OpenFrame(char a, char b, char next) {
  if (IsNoPin(b)) return Pins(a);
  if (b == '/') return 10 + Pins(next);
  if (IsNonZeroDigit(b)) return Pins(a) + Pins(b);
  return 0;
}

}  // namespace

int Pins(char cell) {
  if (IsDigit(cell)) return cell - '0';
  return (cell == 'X' || cell == '/') ? 10 : 0;
}

bool IsBlankCell(char cell) { return cell == ' ' || cell == '\0'; }

bool FrameIsValid(int frame, char first, char second, char third) {
  if (frame != 10) {
    if (first == 'X') return IsBlankCell(second);
    return IsOpenBall(first) && IsSecondBall(first, second);
  }
  if (first == 'X') {
    if (second == 'X') return IsFullRackBall(third);
    return IsOpenBall(second) && IsSecondBall(second, third);
  }
  if (!IsOpenBall(first)) return false;
  if (second == '/') return IsFullRackBall(third);
  // An open tenth frame has no third ball.
  return IsSecondBall(first, second) && IsBlankCell(third);
}

int FrameValue(const GameRecord& game, int frame) {
  const char first = game.First(frame);
  if (frame == 10) {
    if (IsOpenBall(first)) return OpenFrame(first, game.Second(10), game.Third());
    return first == 'X' ? Bonus(game.Second(10), game.Third()) : 0;
  }
  if (IsOpenBall(first)) return OpenFrame(first, game.Second(frame), game.First(frame + 1));
  if (first != 'X') return 0;
  if (frame == 9) return Bonus(game.First(10), game.Second(10));
  if (game.First(frame + 1) == 'X') return 20 + Pins(game.First(frame + 2));
  return Bonus(game.First(frame + 1), game.Second(frame + 1));
}

void ComputeScore(GameRecord& game) {
  int score = 0;
  for (int frame = 1; frame <= 10; ++frame) score += FrameValue(game, frame);
  game.SetScore(std::to_string(score));
}

std::string RunningTotal(GameRecord& game, int frame) {
  if (frame < 1 || frame > 10) return {};
  if (game.CachedTotal(frame) < 0) {
    int total = 0;
    for (int i = 1; i <= frame; ++i) total += FrameValue(game, i);
    game.StoreTotal(frame, static_cast<std::int16_t>(total));
  }
  return std::to_string(game.CachedTotal(frame));
}

}  // namespace kelvaro
