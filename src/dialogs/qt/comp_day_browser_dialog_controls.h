#pragma once

// The numbers of the controls of dialog 1004 "Competition Day", as
// comp_day_browser_dialog.ui gives them in the property "controlId". Ok,
// Cancel and the buttons that several dialogs share have theirs in
// base/qt/control_id.h.
namespace kelvaro::comp_day_browser_dialog {

inline constexpr int kSave = 156;  // the button "&Save"
inline constexpr int kNumber = 340;
inline constexpr int kDate = 341;
inline constexpr int kFacility = 342;
inline constexpr int kLane = 343;
inline constexpr int kDeleted = 344;  // "*** Deleted ***" or empty

}  // namespace kelvaro::comp_day_browser_dialog
