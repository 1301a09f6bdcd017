/*
 * Carries out the user-facing services with Qt's own dialogs, cursor and desktop functions.
 * Message translates the program's icons and buttons into those of QMessageBox and the button
 * pressed back into an answer. The file dialogs return an empty string when the user cancels.
 */
#include "shell/qt_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace kelvaro {

Services::Answer QtServices::Message(QWidget* parent, const QString& text, const QString& caption, Icon icon,
                                     Buttons buttons) {
  // Without a parent the box is a window of its own, as needed before the main window exists.
  QMessageBox box(parent);
  box.setWindowTitle(caption);
  box.setText(text);
  switch (icon) {
    case Icon::Stop: box.setIcon(QMessageBox::Critical); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
  }
  switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    // Any other result counts as Ok where that is the only button, and as Cancel where a question
    // was asked, so an unanswered question is not taken for a Yes.
    default: return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
  }
}

void QtServices::Beep() { QApplication::beep(); }

// Qt keeps override cursors on a stack: each BeginWait needs its own EndWait, and after two calls
// a single EndWait still leaves the wait cursor.
void QtServices::BeginWait() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtServices::EndWait() { QApplication::restoreOverrideCursor(); }

QString QtServices::OpenFileName(QWidget* parent, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, QString(), QDir::currentPath(), filter);
}

QString QtServices::SaveFileName(QWidget* parent, const QString& filter, const QString& proposedName) {
  return QFileDialog::getSaveFileName(parent, QString(), proposedName, filter);
}

QString QtServices::ExistingFolder(QWidget* parent, const QString& caption) {
  return QFileDialog::getExistingDirectory(parent, caption, QDir::currentPath());
}

void QtServices::OpenInBrowser(const QString& file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); }

}  // namespace kelvaro
