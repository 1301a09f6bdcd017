#pragma once

// The numbers of the controls of dialog 1003 "Edit Player", as
// player_browser_dialog.ui gives them in the property "controlId". Ok,
// Cancel and the buttons that several dialogs share have theirs in
// base/qt/control_id.h.
namespace kelvaro::player_browser_dialog {

inline constexpr int kList = 320;
inline constexpr int kNumber = 321;
inline constexpr int kName = 322;
inline constexpr int kFirstname = 323;
inline constexpr int kBorn = 324;

}  // namespace kelvaro::player_browser_dialog
