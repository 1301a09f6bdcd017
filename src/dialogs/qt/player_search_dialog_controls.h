#pragma once

// The numbers of the controls of dialog 1008 "Search for Playernumber", as
// player_search_dialog.ui gives them in the property "controlId". Ok, Cancel
// and the buttons that several dialogs share have theirs in
// base/qt/control_id.h.
namespace kelvaro::player_search_dialog {

inline constexpr int kList = 360;

}  // namespace kelvaro::player_search_dialog
