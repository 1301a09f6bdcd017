#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kelvaro {

// The section of the manual about a dialog or child window, found by its
// object name (the dialog's name in its .ui file, the child window's
// class name): the anchor in the manual, or the empty text for a window
// the manual has no section of its own for.
QString ManualSection(const QWidget& window);

// Every anchor the program opens the manual at.
QStringList ManualSections();

}  // namespace kelvaro
