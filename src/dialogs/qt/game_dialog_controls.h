#pragma once

// The numbers of the controls of dialog 1006 "Game", as game_dialog.ui gives
// them in the property "controlId". Ok, Cancel and the buttons that several
// dialogs share have theirs in base/qt/control_id.h.
namespace kelvaro::game_dialog {

inline constexpr int kGameNumber = 220;
inline constexpr int kCompDayNumber = 221;
inline constexpr int kDayDate = 222;
inline constexpr int kFacility = 223;
inline constexpr int kLane = 224;
inline constexpr int kRound = 225;
inline constexpr int kPlayerNumber = 226;
inline constexpr int kName = 227;
inline constexpr int kFirstname = 228;
inline constexpr int kBorn = 229;
// The ball cells in the order they are typed: cell i (0 to kCells - 1,
// frames 1 to 9 two each, frame 10 three) is kFirstCell + i.
inline constexpr int kCells = 21;
inline constexpr int kFirstCell = 231;
inline constexpr int kScore = 252;

}  // namespace kelvaro::game_dialog
