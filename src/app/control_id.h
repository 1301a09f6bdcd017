#pragma once

#include <QVariant>
#include <QWidget>

namespace kelvaro {

// Every control of a dialog that the system numbers carries its number in
// the dynamic property "controlId" (set in the .ui file or with
// SetControlId), so that code and tests reach it by that number.
inline constexpr const char* kControlIdProperty = "controlId";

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
