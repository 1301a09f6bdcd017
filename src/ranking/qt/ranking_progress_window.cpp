/*
 * Shows how far the ranking has come and paints from inside the computation, which would otherwise
 * keep the event loop from running. Each call sets all figures, but pending events are handled
 * only on the first call, on a new day or when the interval has passed.
 */
#include "ranking/qt/ranking_progress_window.h"

#include <QCoreApplication>

#include "base/ansi_text.h"
#include "records/conventions.h"
#include "ui_ranking_progress_window.h"

namespace kelvaro {
namespace {

constexpr qint64 kPaintInterval = 40;  // milliseconds

}  // namespace

RankingProgressWindow::RankingProgressWindow(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::RankingProgressWindow>()) {
  ui_->setupUi(this);
  // Room for seven digits with their dots and for a date.
  const QFontMetrics metrics = fontMetrics();
  for (QLabel* figure : {ui_->current, ui_->total})
    figure->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("8.888.888")) + 8);
  ui_->day->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("88.88.8888")) + 8);
  ui_->bar->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('8')) * 32);
}

RankingProgressWindow::~RankingProgressWindow() = default;

void RankingProgressWindow::ShowProgress(std::int32_t current, std::int32_t total, const std::string& dayText) {
  const QString day = FromAnsi(dayText);
  // The label itself remembers the last day, so this must be compared before the text is replaced.
  const bool newDay = day != ui_->day->text();
  ui_->current->setText(FromAnsi(GroupedNumber(current)));
  ui_->total->setText(FromAnsi(GroupedNumber(total)));
  ui_->day->setText(day);
  // The total changes when the ranking passes from games to days. The range comes first because
  // QProgressBar ignores a value outside it.
  ui_->bar->setRange(0, total);
  ui_->bar->setValue(current);
  if (newDay || !sincePainted_.isValid() || sincePainted_.elapsed() >= kPaintInterval) {
    // Paints what changed; user input waits until the ranking is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Restarted after the painting, so the time it took does not count towards the interval.
    sincePainted_.start();
  }
}

}  // namespace kelvaro
