#pragma once

// The numbers of the controls of dialog 1016 "Pageformat", as
// page_format_dialog.ui gives them in the property "controlId". Ok, Cancel
// and the buttons that several dialogs share have theirs in
// base/qt/control_id.h.
namespace kelvaro::page_format_dialog {

inline constexpr int kUp = 500;
inline constexpr int kDown = 501;
inline constexpr int kLeft = 502;
inline constexpr int kWidth = 503;
inline constexpr int kLength = 504;

}  // namespace kelvaro::page_format_dialog
