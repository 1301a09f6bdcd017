/*
 * Builds the export texts of frames, the third ball and dates from stored values.
 */
#include "export/game_fields.h"

#include <initializer_list>

namespace kelvaro {
namespace {

std::string StoredField(std::initializer_list<char> balls) {
  std::string text;
  for (char ball : balls) {
    // An empty ball ends the field: 'X' followed by '\0' gives "X". Leading blanks stay, so ' '
    // and '5' give " 5".
    if (ball == '\0') break;
    text += ball;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::string FrameField(const GameRecord& game, int frame) { return StoredField({game.First(frame), game.Second(frame)}); }

std::string ThirdBallField(const GameRecord& game) { return StoredField({game.Third()}); }

std::string IsoDate(std::string_view displayed) {
  // Only the length and the dots are checked, not the digits: "01.02.2024" becomes "2024-02-01".
  if (displayed.size() != 10 || displayed[2] != '.' || displayed[5] != '.') return std::string(displayed);
  return std::string(displayed.substr(6, 4)) + "-" + std::string(displayed.substr(3, 2)) + "-" +
         std::string(displayed.substr(0, 2));
}

}  // namespace kelvaro
