/*
 * Turns the cells of one bowling game into its counts. A loop goes over all ten frames, then the
 * tenth is read again, because its bonus balls and its pins follow rules of their own. The score
 * is taken from the record and not worked out from the cells. Asking for a single count still
 * works out the whole set and then picks one by kind.
 */
#include "stats/game_counts.h"

#include "records/scoring.h"

namespace kelvaro {

std::int16_t GameCounts::Of(GameCountKind kind) const {
  switch (kind) {
    case GameCountKind::Strikes: return strikes;
    case GameCountKind::StrikeChances: return strikeChances;
    case GameCountKind::Spares: return spares;
    case GameCountKind::SpareChances: return spareChances;
    case GameCountKind::Shots: return shots;
    case GameCountKind::Score: return score;
    case GameCountKind::ThirdBall: return thirdBall;
    case GameCountKind::GutterFirst: return gutterFirst;
    case GameCountKind::GutterSecond: return gutterSecond;
    case GameCountKind::Gutterballs: return gutterballs;
    case GameCountKind::SparePins: return sparePins;
    case GameCountKind::FirstShotPins: return firstShotPins;
    case GameCountKind::FramePins: return framePins;
    case GameCountKind::Frames: return frames;
  }
  return 0;
}

GameCounts CountGame(const GameRecord& game) {
  GameCounts c;
  for (int i = 1; i <= 10; ++i) {
    const char first = game.First(i), second = game.Second(i);
    c.strikes += first == 'X';
    c.spares += second == '/';
    // A first ball that is no strike leaves pins standing, so it counts as a chance whether or not
    // the second ball clears them.
    c.spareChances += first != 'X';
    c.shots += IsBlankCell(second) ? 1 : 2;
    c.gutterFirst += first == '-';
    c.gutterballs += (first == '-') + (second == '-');
    c.firstShotPins += Pins(first);
    if (second == '/') c.sparePins += 10 - Pins(first);
    // The tenth frame waits until after the loop: its second ball after a strike meets a full
    // rack, so X then 7 would give 17 frame pins here, and X then '-' a gutter on a second ball.
    if (i < 10) {
      c.gutterSecond += second == '-';
      c.framePins += second == '/' ? 10 : Pins(first) + Pins(second);
    }
  }

  // The tenth frame's bonus balls count as strike or spare balls by what
  // came before them.
  const char first = game.First(10), second = game.Second(10), third = game.Third();
  c.strikes += (second == 'X') + (third == 'X');
  c.spares += third == '/';
  c.spareChances += first == 'X' && second != 'X';
  c.shots += !IsBlankCell(third);
  c.thirdBall = !IsBlankCell(third);
  c.gutterFirst += (first == 'X' && second == '-') + (second == 'X' && third == '-') + (second == '/' && third == '-');
  c.gutterSecond += (first != 'X' && second == '-') + (first == 'X' && second != 'X' && third == '-');
  c.gutterballs += third == '-';
  if (third == '/') c.sparePins += 10 - Pins(second);
  if (first == 'X') c.firstShotPins += Pins(second);
  if (second == 'X' || second == '/') c.firstShotPins += Pins(third);
  c.framePins += (first == 'X' || second == '/') ? 10 : Pins(first) + Pins(second);

  // One full rack for each frame, plus those the tenth frame adds. Later tests overwrite earlier
  // ones: X X sets 11 and then 12, X 7 stays at 11, and 7 / gets 11 from the last test.
  c.strikeChances = 10;
  if (first == 'X') c.strikeChances = 11;
  if (second == 'X') c.strikeChances = 12;
  if (second == '/') c.strikeChances = 11;

  c.score = game.ScoreValue();
  return c;
}

std::int16_t GameCount(const GameRecord& game, GameCountKind kind) { return CountGame(game).Of(kind); }

}  // namespace kelvaro
