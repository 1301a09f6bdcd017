#pragma once

// The numbers of the controls of dialog 1002 "Player", as player_dialog.ui
// gives them in the property "controlId". Ok, Cancel and the buttons that
// several dialogs share have theirs in base/qt/control_id.h.
namespace kelvaro::player_dialog {

inline constexpr int kName = 310;
inline constexpr int kFirstname = 311;
inline constexpr int kBorn = 312;
inline constexpr int kMale = 313;
inline constexpr int kFemale = 314;
inline constexpr int kNumber = 315;

}  // namespace kelvaro::player_dialog
