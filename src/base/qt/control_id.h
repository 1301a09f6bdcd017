#pragma once

#include <QVariant>
#include <QWidget>

namespace kelvaro {

// Every control of a dialog that the system numbers carries its number in
// the dynamic property "controlId" (set in the .ui file or with
// SetControlId), so that code and tests reach it by that number.
inline constexpr const char* kControlIdProperty = "controlId";

// The numbers of Ok and Cancel in every dialog, and of the buttons that
// several dialogs share. Each dialog's own controls have their numbers in
// a header beside the dialog (player_dialog_controls.h and so on).
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kEditButton = 151;
inline constexpr int kDeleteButton = 153;
inline constexpr int kNextButton = 154;
inline constexpr int kPreviousButton = 155;
inline constexpr int kSearchButton = 160;
inline constexpr int kCompButton = 161;    // picks a competition-day number
inline constexpr int kPlayerButton = 162;  // picks a player number

inline void SetControlId(QWidget* control, int id) { control->setProperty(kControlIdProperty, id); }

inline int ControlId(const QWidget* control) {
  const QVariant id = control->property(kControlIdProperty);
  return id.isValid() ? id.toInt() : 0;
}

// The descendant of `root` with this number, or nullptr.
template <typename T = QWidget>
T* FindControl(const QWidget* root, int id) {
  for (T* child : root->findChildren<T*>()) {
    if (ControlId(child) == id) return child;
  }
  return nullptr;
}

}  // namespace kelvaro
