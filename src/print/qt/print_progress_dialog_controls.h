#pragma once

// The numbers of the controls of dialog 1017 "Print", as
// print_progress_dialog.ui gives them in the property "controlId". Ok,
// Cancel and the buttons that several dialogs share have theirs in
// base/qt/control_id.h.
namespace kelvaro::print_progress_dialog {

inline constexpr int kJob = 510;
inline constexpr int kDevice = 511;
inline constexpr int kPort = 512;

}  // namespace kelvaro::print_progress_dialog
