#pragma once

// The numbers of the controls of dialog 1007 "Search for Competition Day",
// as comp_day_search_dialog.ui gives them in the property "controlId". Ok,
// Cancel and the buttons that several dialogs share have theirs in
// base/qt/control_id.h.
namespace kelvaro::comp_day_search_dialog {

inline constexpr int kPattern = 350;  // the date pattern
inline constexpr int kList = 351;

}  // namespace kelvaro::comp_day_search_dialog
