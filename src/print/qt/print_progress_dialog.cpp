#include "print/qt/print_progress_dialog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>

#include "ui_print_progress_dialog.h"

namespace kelvaro {
namespace {

// How long the dialog waits for the window system to put it on the screen.
constexpr int kExposeWaitMs = 500;
// Painting more often while the pages are drawn only slows the job down.
constexpr int kPaintEveryMs = 100;

}  // namespace

PrintProgressDialog::PrintProgressDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::PrintProgressDialog>()) {
  ui_->setupUi(this);
}

PrintProgressDialog::~PrintProgressDialog() = default;

void PrintProgressDialog::Show(const ProgressTexts& texts) {
  ui_->job->setText(texts.job);
  ui_->device->setText(texts.device);
  ui_->port->setText(texts.port);
  show();
  // Only the window system's own events run here (it maps the window and
  // asks for its paint); the user's input waits until the job has ended.
  const QDeadlineTimer deadline(kExposeWaitMs);
  while (windowHandle() && !windowHandle()->isExposed() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  }
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  sincePaint_.start();
}

void PrintProgressDialog::PageDrawn(std::int32_t, std::int32_t) {
  if (sincePaint_.isValid() && sincePaint_.elapsed() < kPaintEveryMs) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  sincePaint_.start();
}

void PrintProgressDialog::Close() { hide(); }

// Escape does not stop a job.
void PrintProgressDialog::reject() {}

}  // namespace kelvaro
