#pragma once

#include "base/qt/services.h"

namespace kelvaro {

// The services on the real desktop: QMessageBox, QApplication::beep, the
// override cursor and QFileDialog.
class QtServices : public Services {
 public:
  Answer Message(QWidget* parent, const QString& text, const QString& caption, Icon icon, Buttons buttons) override;
  void Beep() override;
  void BeginWait() override;
  void EndWait() override;
  QString OpenFileName(QWidget* parent, const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& filter, const QString& proposedName) override;
  QString ExistingFolder(QWidget* parent, const QString& caption) override;
  void OpenInBrowser(const QString& file) override;
};

}  // namespace kelvaro
