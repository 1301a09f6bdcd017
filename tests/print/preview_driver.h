#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMarginsF>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QString>
#include <QTimer>

namespace kelvaro::testing {

// What Qt's print dialog offers when "Print" is pressed in the preview:
// the printer it has chosen and the file it proposes for "Print to File
// (PDF)" (the names of its fields are those of Qt's own dialog).
struct PrintDialogOffer {
  QString printer;
  QString file;
  QMarginsF margins;  // of the printer, in its layout's units
};

// Waits for the print preview a command opens, presses its "Print", reads
// the print dialog, and cancels both. Start it before the command; it
// works while the command's dialogs run.
class PreviewPrintPress : public QObject {
 public:
  PreviewPrintPress() {
    connect(&poll_, &QTimer::timeout, this, [this] { Step(); });
    poll_.start(20);
  }

  PrintDialogOffer offer;
  bool seen = false;

 private:
  void Step() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
      const auto* printers = dialog->findChild<QComboBox*>("printers");
      const auto* file = dialog->findChild<QLineEdit*>("filename");
      offer = {printers ? printers->currentText() : QString(), file ? file->text() : QString(),
               dialog->printer()->pageLayout().margins()};
      seen = true;
      dialog->reject();
      return;
    }
    auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
    if (!preview) return;
    const auto* pages = preview->findChild<QPrintPreviewWidget*>();
    if (seen || pressed_) {
      if (seen) {
        poll_.stop();
        preview->reject();
      }
      return;
    }
    if (!pages || pages->pageCount() == 0) return;
    for (QAction* action : preview->findChildren<QAction*>()) {
      if (action->text() == "Print") {
        pressed_ = true;
        // The print dialog runs modally: from the event loop, not from here.
        QTimer::singleShot(0, action, &QAction::trigger);
      }
    }
  }

  QTimer poll_;
  bool pressed_ = false;
};

}  // namespace kelvaro::testing
