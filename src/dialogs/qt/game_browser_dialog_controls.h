#pragma once

// The numbers of the controls of dialog 1009 "Games", as
// game_browser_dialog.ui gives them in the property "controlId". Ok, Cancel
// and the buttons that several dialogs share have theirs in
// base/qt/control_id.h.
namespace kelvaro::game_browser_dialog {

inline constexpr int kGameNumber = 370;
inline constexpr int kCompDayNumber = 371;
inline constexpr int kRound = 372;
inline constexpr int kPlayerNumber = 373;
inline constexpr int kDatePattern = 374;
inline constexpr int kList = 375;
inline constexpr int kCount = 376;  // the number of games found

}  // namespace kelvaro::game_browser_dialog
