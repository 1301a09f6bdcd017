#pragma once

#include "generator/synthetic_random.h"
#include "records/game_record.h"

namespace kelvaro {

// How well one player bowls: the chances from which that player's
// synthetic games are drawn ball by ball.
struct BowlingSkill {
  double strike = 0.2;  // all ten pins with the first ball at a full rack
  double spare = 0.4;   // the pins left standing with the second ball
  double leave = 0.5;   // a first ball that is no strike leaves one pin more
  double gutter = 0.02; // a first ball into the gutter
};

// A player between a beginner (about 100 a game) and a strong league
// bowler (about 200).
BowlingSkill RandomSkill(SyntheticRandom& random);

// Bowls one game: sets the ten frames and the third ball of `game` (every
// frame valid by FrameIsValid, the third ball only after a strike or a spare
// in frame 10) and computes its score. Numbers and round stay as they are.
void BowlGame(SyntheticRandom& random, const BowlingSkill& skill, GameRecord& game);

}  // namespace kelvaro
