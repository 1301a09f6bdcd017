#pragma once

class QWidget;

namespace kelvaro {

// The browser dialogs' picture buttons carry the shared numbers of "Edit",
// "Delete", "Next" and "Previous" (base/qt/control_id.h). This gives each such
// button of the dialog its standard icon beside its text.
void ShowButtonPictures(QWidget* dialog);

}  // namespace kelvaro
