/*
 * Shows how far a long piece of work is, from within that work and without a thread of its own.
 * The constructor paints what is pending and starts two timers; the work then calls Show, directly
 * or through Reporter, and Show decides by those timers whether to appear or repaint. The
 * destructor hides the window and gives the focus back.
 */
#include "base/qt/work_progress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kelvaro {
namespace {

// Work that ends sooner shows no window; repainting more often only slows
// the work down.
constexpr int kShowAfterMs = 300;
constexpr int kPaintEveryMs = 100;

// User input stays queued meanwhile, so no click or key can start another command in the middle of
// the work.
void PaintWaiting() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

WorkProgress::WorkProgress(const QString& doing, QWidget* parent)
    : QDialog(parent),
      doing_(new QLabel(doing, this)),
      bar_(new QProgressBar(this)),
      previous_(QApplication::activeWindow()) {
  setObjectName("WorkProgress");
  setWindowTitle(QStringLiteral("Please Wait ..."));
  // The window that started the work keeps the focus.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(doing_);
  layout->addWidget(bar_);
  bar_->setMinimumWidth(doing_->sizeHint().width() + 40);
  PaintWaiting();
  sinceStart_.start();
  sincePaint_.start();
}

WorkProgress::~WorkProgress() {
  // A window that never appeared took no focus, so there is none to give back.
  if (!isVisible()) return;
  hide();
  // The QPointer turns null if that window was destroyed during the work.
  if (previous_ && previous_->isVisible()) previous_->activateWindow();
}

WalkProgress WorkProgress::Reporter() {
  // The callback holds a plain pointer to this window and must not be called after the window is
  // gone.
  return [this](std::int32_t done, std::int32_t total) { Show(done, total); };
}

void WorkProgress::Show(std::int32_t done, std::int32_t total) {
  if (!isVisible()) {
    // A report at 200 ms is dropped; one at 350 ms shows the window and paints at once. After
    // that, reports less than 100 ms after the last paint are dropped, except the one that reaches
    // the total, so that the bar ends full.
    if (sinceStart_.elapsed() < kShowAfterMs) return;
    show();
  } else if (sincePaint_.elapsed() < kPaintEveryMs && done < total) {
    return;
  }
  bar_->setRange(0, total);
  bar_->setValue(done);
  PaintWaiting();
  sincePaint_.restart();
}

}  // namespace kelvaro
