#pragma once

#include <string>

#include "records/game_record.h"

namespace kelvaro {

// The frame notation, one character per ball: 'X' strike, '/' spare, '-' or
// '0' no pin, '1'..'9' that many pins, blank or '\0' no ball thrown.

// Pin value of a cell: digits their value, 'X' and '/' 10, anything else 0.
int Pins(char cell);
bool IsBlankCell(char cell);

// The frame (1..10) is complete and well-formed; third counts for frame 10.
bool FrameIsValid(int frame, char first, char second, char third);
// Points of frame i (1..10) of the game.
int FrameValue(const GameRecord& game, int frame);
// The sum of the frame values, written into the game's score.
void ComputeScore(GameRecord& game);
// Total up to frame n (1..10) as text; computed once per game and frame,
// later calls return the stored total.
std::string RunningTotal(GameRecord& game, int frame);

}  // namespace kelvaro
