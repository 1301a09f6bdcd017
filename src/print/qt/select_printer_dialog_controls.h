#pragma once

// The numbers of the controls of dialog 1015 "Select Printer", as
// select_printer_dialog.ui gives them in the property "controlId". Ok,
// Cancel and the buttons that several dialogs share have theirs in
// base/qt/control_id.h.
namespace kelvaro::select_printer_dialog {

inline constexpr int kList = 490;

}  // namespace kelvaro::select_printer_dialog
