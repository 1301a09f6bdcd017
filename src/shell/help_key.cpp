/*
 * Catches a plain F1 press on its way to a dialog and opens the manual at that dialog's section.
 */
#include "shell/help_key.h"

#include <QDialog>
#include <QKeyEvent>

#include "shell/manual_sections.h"
#include "shell/manual_window.h"

namespace kelvaro {

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  auto* dialog = widget != nullptr ? qobject_cast<QDialog*>(widget->window()) : nullptr;
  if (dialog == nullptr) return false;
  ShowManual(dialog, ManualSection(*dialog));
  // Ends the delivery here, so the dialog does not handle the same key press again.
  return true;
}

}  // namespace kelvaro
