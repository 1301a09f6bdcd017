#pragma once

// The numbers of the controls of dialog 1014 "Games", as game_list_dialog.ui
// gives them in the property "controlId". Ok, Cancel and the buttons that
// several dialogs share have theirs in base/qt/control_id.h.
namespace kelvaro::game_list_dialog {

inline constexpr int kGameNumber = 450;
inline constexpr int kPlayerNumber = 451;
inline constexpr int kDatePattern = 452;
inline constexpr int kMinScore = 453;
inline constexpr int kMaxScore = 454;
inline constexpr int kRound = 455;
inline constexpr int kByScore = 456;
inline constexpr int kByDate = 457;
inline constexpr int kCount = 458;  // the number of games listed
inline constexpr int kList = 459;
// The balls of the selected game: the first ball of frame f (1..10) is
// kFirstBalls + f - 1, its second kSecondBalls + f - 1.
inline constexpr int kFirstBalls = 460;
inline constexpr int kSecondBalls = 470;
inline constexpr int kThirdBall = 480;  // the third ball of frame 10
inline constexpr int kScore = 481;

}  // namespace kelvaro::game_list_dialog
