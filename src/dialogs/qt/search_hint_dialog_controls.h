#pragma once

// The numbers of the controls of dialog 1010 "Kelvaro 1.0", as
// search_hint_dialog.ui gives them in the property "controlId". Ok, Cancel
// and the buttons that several dialogs share have theirs in
// base/qt/control_id.h.
namespace kelvaro::search_hint_dialog {

inline constexpr int kPicture = 903;

}  // namespace kelvaro::search_hint_dialog
