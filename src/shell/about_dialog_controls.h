#pragma once

// The numbers of the controls of dialog 1030 "About", as about_dialog.ui
// gives them in the property "controlId". Ok, Cancel and the buttons that
// several dialogs share have theirs in base/qt/control_id.h.
namespace kelvaro::about_dialog {

inline constexpr int kDialog = 1030;  // the dialog itself
inline constexpr int kPicture = 201;  // the program's picture

}  // namespace kelvaro::about_dialog
