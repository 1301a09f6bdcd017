/*
 * Draws the score tables of a competition day as lines, fills and texts on a coarse page.
 * AddRoundHeader makes the heading row and AddScoreSheet one player's row; given the same x, their
 * columns line up: position from 0 to 20, name to 100, ten frames of 40 units to 500, then the
 * score. All positions are offsets from the x and y passed in, so the caller places the rows.
 */
#include "print/score_sheet.h"

#include <string>

#include "records/conventions.h"
#include "records/scoring.h"

namespace kelvaro {
namespace {

constexpr int kCentreBaseline = 30;
constexpr int kFrameWidth = 40;
constexpr int kFrames = 10;
constexpr int kHeaderHeight = 11;
constexpr int kCellHeight = 14;

const MarkFont kHeaderFont{"Times New Roman", 400, 11};
const MarkFont kFigureFont{"Courier New", 400, 16};
const MarkFont kTotalFont{"Courier New", 700, 16};
const MarkFont kNameFont{"Courier New", 400, 14};
// The names stand centred in the box between the position and frame 1
// (x + 20 … x + 100); longer ones are squeezed into it, a little inside its lines.
constexpr int kNameWidth = 76;

void AddText(CoarsePage& page, int x, int y, const MarkFont& font, std::string_view text, MarkColor color,
             int maxWidth = 0) {
  // An empty text adds no mark, so cells without a result leave nothing on the page.
  if (!text.empty()) page.Add(CoarseMark::Text(x, y, font, kCentreBaseline, text, color).Within(maxWidth));
}

}  // namespace

void AddRoundHeader(CoarsePage& page, int x, int y, int roundOrdinal) {
  page.Add(CoarseMark::Line(x, y, x + 540, y));
  for (int left : {x, x + 20, x + 540}) page.Add(CoarseMark::Line(left, y, left, y + kHeaderHeight));
  // Ten frames need eleven lines, from x + 100 to x + 500; the last one also opens the score
  // column.
  for (int k = 0; k <= kFrames; ++k) {
    const int left = x + 100 + kFrameWidth * k;
    page.Add(CoarseMark::Line(left, y, left, y + kHeaderHeight));
  }
  const int baseline = y + 10;
  for (int k = 0; k < kFrames; ++k) {
    // Numbers are centred in their frame: the first at x + 120, midway between the lines at 100
    // and 140.
    AddText(page, x + 120 + kFrameWidth * k, baseline, kHeaderFont, TwoDigits(k + 1), kMarkBlack);
  }
  AddText(page, x + 60, baseline, kHeaderFont, "Name", kMarkBlack);
  AddText(page, x + 520, baseline, kHeaderFont, "Score", kMarkBlack);
  AddText(page, x + 10, baseline, kHeaderFont, TwoDigits(roundOrdinal), kMarkBlack);
}

void AddScoreSheet(CoarsePage& page, int x, int y, const GameRecord& game, int position,
                   std::string_view firstname, std::string_view name, bool hatching) {
  page.Add(CoarseMark::Frame(x, y, x + 541, y + kSheetHeight));
  page.Add(CoarseMark::Line(x + 20, y, x + 20, y + kSheetHeight));
  // Without hatching the bands are still added, in white.
  const MarkColor band = hatching ? kMarkYellow : kMarkWhite;
  for (int k = 0; k < kFrames; ++k) {
    // The band starts one unit inside the small boxes: in frame 1 it runs from 111 to 140, while
    // the box lines stand at 110, 125 and 140.
    const int left = x + 111 + kFrameWidth * k;
    page.Add(CoarseMark::Fill(left, y + 1, left + 29, y + kCellHeight, band));
  }
  // The same band for the single extra box at the left of the score column.
  page.Add(CoarseMark::Fill(x + 501, y + 1, x + 515, y + kCellHeight, band));
  for (int k = 0; k <= kFrames; ++k) {
    const int left = x + 100 + kFrameWidth * k;
    page.Add(CoarseMark::Line(left, y, left, y + kSheetHeight));
  }
  for (int k = 0; k < kFrames; ++k) {
    const int left = x + 110 + kFrameWidth * k;
    page.Add(CoarseMark::Line(left, y + kCellHeight, left + 30, y + kCellHeight));
    page.Add(CoarseMark::Line(left, y, left, y + kCellHeight));
    // Splits the strip into two boxes of 15 units, one for each of the frame's two cells.
    page.Add(CoarseMark::Line(left + 15, y, left + 15, y + kCellHeight));
  }
  page.Add(CoarseMark::Line(x + 500, y + kCellHeight, x + 515, y + kCellHeight));
  page.Add(CoarseMark::Line(x + 515, y, x + 515, y + kCellHeight));

  AddText(page, x + 11, y + 20, kFigureFont, GroupedNumber(position), kMarkBlack);
  AddText(page, x + 60, y + 13, kNameFont, firstname, kMarkBlack, kNameWidth);
  AddText(page, x + 60, y + 26, kNameFont, name, kMarkBlack, kNameWidth);
  GameRecord scored = game;  // the running totals are computed on a copy
  // Frames count from 1 here, not from 0 as in the loops above, so the offsets are 40 smaller: the
  // cells of frame 1 are centred at 117 and 133, its running total at 120.
  for (int k = 1; k <= kFrames; ++k) {
    AddText(page, x + 77 + kFrameWidth * k, y + 12, kFigureFont, scored.CellText(k, 0), kMarkNavy);
    AddText(page, x + 93 + kFrameWidth * k, y + 12, kFigureFont, scored.CellText(k, 1), kMarkNavy);
    AddText(page, x + 80 + kFrameWidth * k, y + 27, kFigureFont, RunningTotal(scored, k), kMarkNavy);
  }
  // Index 11 lies past the ten frames; its first cell goes into the extra box between 500 and 515.
  AddText(page, x + 509, y + 11, kFigureFont, scored.CellText(11, 0), kMarkNavy);
  // Repeats the total already printed under frame 10, in bold, as the score of the game.
  AddText(page, x + 520, y + 27, kTotalFont, RunningTotal(scored, kFrames), kMarkNavy);
}

}  // namespace kelvaro
