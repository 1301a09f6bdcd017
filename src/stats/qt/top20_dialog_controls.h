#pragma once

// The numbers of the controls of dialog 1019 "Top 20", as top20_dialog.ui
// gives them in the property "controlId". Ok, Cancel and the buttons that
// several dialogs share have theirs in base/qt/control_id.h.
namespace kelvaro::top20_dialog {

inline constexpr int kTitle = 550;
inline constexpr int kList = 551;

}  // namespace kelvaro::top20_dialog
