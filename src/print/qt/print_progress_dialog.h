#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <memory>

#include "print/gui/print_progress.h"

namespace Ui {
class PrintProgressDialog;
}

namespace kelvaro {

// Dialog 1017 "Print": shows, without buttons and modeless, which job goes
// to which printer while the job prints. The job runs to its end once
// started, so the dialog cannot be closed by the user.
class PrintProgressDialog : public QDialog, public PrintProgress {
  Q_OBJECT

 public:
  explicit PrintProgressDialog(QWidget* owner);
  ~PrintProgressDialog() override;

  // Sets the three texts and shows the dialog, painted: the job holds the
  // event loop until it ends, so the dialog paints once here.
  void Show(const ProgressTexts& texts) override;
  // Paints what waits (the dialog itself, a window uncovered meanwhile)
  // now and then while the pages are drawn.
  void PageDrawn(std::int32_t done, std::int32_t total) override;
  void Close() override;

 protected:
  void reject() override;

 private:
  std::unique_ptr<Ui::PrintProgressDialog> ui_;
  QElapsedTimer sincePaint_;
};

}  // namespace kelvaro
