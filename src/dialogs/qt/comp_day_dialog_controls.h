#pragma once

// The numbers of the controls of dialog 1001 "Competition Day", as
// comp_day_dialog.ui gives them in the property "controlId". Ok, Cancel and
// the buttons that several dialogs share have theirs in base/qt/control_id.h.
namespace kelvaro::comp_day_dialog {

inline constexpr int kNumber = 330;
inline constexpr int kDate = 331;
inline constexpr int kFacility = 332;
inline constexpr int kLane = 333;

}  // namespace kelvaro::comp_day_dialog
