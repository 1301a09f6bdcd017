#pragma once

class QWidget;

namespace kelvaro {

// The browser dialogs' picture buttons carry fixed numbers: 151 "Edit",
// 153 "Delete", 154 "Next" and 155 "Previous". This gives each such button
// of the dialog its standard icon beside its text.
void ShowButtonPictures(QWidget* dialog);

}  // namespace kelvaro
