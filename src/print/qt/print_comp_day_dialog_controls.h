#pragma once

// The numbers of the controls of dialog 1032 "Print Competition Day", as
// print_comp_day_dialog.ui gives them in the property "controlId". Ok,
// Cancel and the buttons that several dialogs share have theirs in
// base/qt/control_id.h.
namespace kelvaro::print_comp_day_dialog {

inline constexpr int kFrom = 570;
inline constexpr int kTo = 571;
inline constexpr int kStatistics = 572;
inline constexpr int kHatching = 573;
inline constexpr int kWhat = 574;

}  // namespace kelvaro::print_comp_day_dialog
