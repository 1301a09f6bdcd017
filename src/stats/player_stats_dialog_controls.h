#pragma once

// The numbers of the controls of dialog 1011 "Player Statistics", as
// player_stats_dialog.ui gives them in the property "controlId". Ok, Cancel
// and the buttons that several dialogs share have theirs in
// base/qt/control_id.h. Plain C++: the rows of the statistics that the command
// line and the website show carry these numbers too.
namespace kelvaro::player_stats_dialog {

inline constexpr int kMinPoints = 380;
inline constexpr int kGames = 381;
inline constexpr int kMaxPoints = 382;
inline constexpr int kAvgPoints = 383;
inline constexpr int kShots = 384;
inline constexpr int kStrikes = 385;
inline constexpr int kStrikeRate = 386;
inline constexpr int kSpares = 387;
inline constexpr int kSpareRate = 388;
inline constexpr int kPinsForSpare = 389;
inline constexpr int kFirstShotPins = 390;
inline constexpr int kPinsPerFrame = 391;
inline constexpr int kGutterFirst = 392;
inline constexpr int kGutterSecond = 393;
inline constexpr int kHcps = 394;  // the third balls
inline constexpr int kHcpRate = 395;
inline constexpr int kGutterballs = 396;
inline constexpr int kEvaluated = 398;  // the games evaluated so far
inline constexpr int kList = 399;
// The chances for p = 0 to 10 pins: kFirstShotChances + p with the first
// shot, kSecondShotChances + p with the second.
inline constexpr int kChanceFields = 11;
inline constexpr int kFirstShotChances = 400;
inline constexpr int kSecondShotChances = 411;
inline constexpr int kGutterballRate = 422;
inline constexpr int kGutterFirstRate = 423;
inline constexpr int kGutterSecondRate = 424;

}  // namespace kelvaro::player_stats_dialog
