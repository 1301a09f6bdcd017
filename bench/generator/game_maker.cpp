#include "generator/game_maker.h"

#include "records/scoring.h"

namespace kelvaro {
namespace {

constexpr char kNoBall = '\0';

char DigitCell(int pins) { return static_cast<char>('0' + pins); }

// A ball that hit no pin: mostly into the gutter ('-'), sometimes past the
// pins left standing ('0').
char NoPinCell(SyntheticRandom& random) { return random.Chance(0.7) ? '-' : '0'; }

// The first ball at a full rack: 'X', '-' or '1' .. '9'.
char FirstBall(SyntheticRandom& random, const BowlingSkill& skill, int& pins) {
  pins = 0;
  if (random.Chance(skill.strike)) {
    pins = 10;
    return 'X';
  }
  if (random.Chance(skill.gutter)) return '-';
  int standing = 1;
  while (standing < 10 && random.Chance(skill.leave)) ++standing;
  pins = 10 - standing;
  return pins == 0 ? '-' : DigitCell(pins);
}

// The second ball at `standing` pins (1 .. 10): '/', a miss or fewer pins.
char SecondBall(SyntheticRandom& random, const BowlingSkill& skill, int standing) {
  const double spare = standing <= 2 ? skill.spare : standing >= 5 ? skill.spare * 0.5 : skill.spare * 0.8;
  if (random.Chance(spare)) return '/';
  const int pins = static_cast<int>(random.Below(static_cast<std::uint32_t>(standing)));
  return pins == 0 ? NoPinCell(random) : DigitCell(pins);
}

// Frame 10: after a strike two more balls, after a spare one more.
void TenthFrame(SyntheticRandom& random, const BowlingSkill& skill, GameRecord& game) {
  int pins = 0;
  const char first = FirstBall(random, skill, pins);
  char second = kNoBall;
  char third = kNoBall;
  if (first == 'X') {
    second = FirstBall(random, skill, pins);
    third = second == 'X' ? FirstBall(random, skill, pins) : SecondBall(random, skill, 10 - pins);
  } else {
    second = SecondBall(random, skill, 10 - pins);
    if (second == '/') third = FirstBall(random, skill, pins);
  }
  game.SetFrame(10, first, second);
  game.SetThird(third);
}

}  // namespace

BowlingSkill RandomSkill(SyntheticRandom& random) {
  const double level = (random.Unit() + random.Unit()) / 2;  // most players in the middle
  BowlingSkill skill;
  skill.strike = 0.05 + 0.40 * level;
  skill.spare = 0.20 + 0.55 * level;
  skill.leave = 0.65 - 0.35 * level;
  skill.gutter = 0.04 * (1 - level);
  return skill;
}

void BowlGame(SyntheticRandom& random, const BowlingSkill& skill, GameRecord& game) {
  // The form of the day: some evenings go better than others.
  BowlingSkill today = skill;
  today.strike *= 0.85 + 0.3 * random.Unit();
  for (int frame = 1; frame <= 9; ++frame) {
    int pins = 0;
    const char first = FirstBall(random, today, pins);
    game.SetFrame(frame, first, first == 'X' ? kNoBall : SecondBall(random, today, 10 - pins));
  }
  TenthFrame(random, today, game);
  ComputeScore(game);
}

}  // namespace kelvaro
