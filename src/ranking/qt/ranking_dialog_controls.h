#pragma once

// The numbers of the controls of dialog 1012 "Ranking of all Players", as
// ranking_dialog.ui gives them in the property "controlId". Ok, Cancel and
// the buttons that several dialogs share have theirs in base/qt/control_id.h.
namespace kelvaro::ranking_dialog {

inline constexpr int kToday = 430;
inline constexpr int kCount = 431;  // the number of ranked players
inline constexpr int kList = 432;
// The rows of the chosen player's day results: row k (0 to kResults - 1)
// shows its date in kFirstDate + k and its points in kFirstPoints + k.
inline constexpr int kResults = 12;
inline constexpr int kFirstDate = 530;
inline constexpr int kFirstPoints = 542;

}  // namespace kelvaro::ranking_dialog
