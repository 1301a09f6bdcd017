#pragma once

// The numbers of the controls of dialog 1020 "Competionday Info", as
// point_dialog.ui gives them in the property "controlId". Ok, Cancel and the
// buttons that several dialogs share have theirs in base/qt/control_id.h.
namespace kelvaro::point_dialog {

inline constexpr int kDialog = 1020;  // the dialog itself
inline constexpr int kDate = 560;
inline constexpr int kMaximum = 561;
inline constexpr int kMinimum = 562;
inline constexpr int kAverage = 563;
inline constexpr int kStrikes = 564;
inline constexpr int kSpares = 565;
inline constexpr int kStrikeRate = 566;
inline constexpr int kSpareRate = 567;
inline constexpr int kGames = 568;

}  // namespace kelvaro::point_dialog
