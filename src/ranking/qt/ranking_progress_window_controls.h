#pragma once

// The numbers of the controls of window 1013 "Please Wait ...", as
// ranking_progress_window.ui gives them in the property "controlId". Ok,
// Cancel and the buttons that several dialogs share have theirs in
// base/qt/control_id.h.
namespace kelvaro::ranking_progress_window {

inline constexpr int kTotal = 440;
inline constexpr int kCurrent = 441;
inline constexpr int kDay = 442;  // the competition day being ranked
inline constexpr int kBar = 443;

}  // namespace kelvaro::ranking_progress_window
