#pragma once

// The numbers of the controls of dialog 1018 "Select", as select_dialog.ui
// gives them in the property "controlId". Ok, Cancel and the buttons that
// several dialogs share have theirs in base/qt/control_id.h.
namespace kelvaro::select_dialog {

inline constexpr int kList = 520;
inline constexpr int kHeading = 521;

}  // namespace kelvaro::select_dialog
