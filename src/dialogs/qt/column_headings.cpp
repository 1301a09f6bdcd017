/*
 * Keeps a row of labels aligned with the text columns of a list. SetColumns finds the column
 * starts in a sample line and makes the labels; Place turns those starts into pixel positions.
 * Place runs again when the list scrolls, moves, resizes or changes font or style, and when the
 * row itself is resized.
 */
#include "dialogs/qt/column_headings.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace kelvaro {
namespace {

// Where the columns of a line start: at its first character, and after
// each run of at least two blanks.
QList<int> ColumnStarts(const QString& line) {
  QList<int> starts;
  for (int i = 0; i < line.size(); ++i) {
    if (line[i] == ' ') continue;
    // In "12  Ann Lee" the starts are 0 and 4: the L at 8 has only one blank before it, so it
    // belongs to the second column.
    if (i == 0 || (i >= 2 && line[i - 1] == ' ' && line[i - 2] == ' ')) starts << i;
  }
  return starts;
}

}  // namespace

ColumnHeadings::ColumnHeadings(QWidget* parent) : QWidget(parent) {}

void ColumnHeadings::SetColumns(QListWidget* list, const QString& sampleLine, const QStringList& headings) {
  qDeleteAll(labels_);
  labels_.clear();
  if (list_) list_->removeEventFilter(this);
  list_ = list;
  sample_ = sampleLine;
  starts_ = ColumnStarts(sampleLine);
  // Surplus headings or columns are ignored, so labels_ is never longer than starts_, which Place
  // indexes alongside it.
  for (qsizetype i = 0; i < headings.size() && i < starts_.size(); ++i) {
    auto* label = new QLabel(headings[i], this);
    label->setTextFormat(Qt::PlainText);
    labels_ << label;
  }
  list_->installEventFilter(this);
  connect(list_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ColumnHeadings::Place, Qt::UniqueConnection);
  updateGeometry();
  Place();
}

QSize ColumnHeadings::sizeHint() const {
  int height = fontMetrics().height();
  for (const QLabel* label : labels_) height = std::max(height, label->sizeHint().height());
  // Width 0 keeps the headings from forcing the layout wider.
  return {0, height};
}

QSize ColumnHeadings::minimumSizeHint() const { return sizeHint(); }

bool ColumnHeadings::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
                           event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
    Place();
  }
  return QWidget::eventFilter(watched, event);
}

void ColumnHeadings::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Place();
}

// The list's items draw their text a focus-frame margin and one pixel in
// from the viewport's left edge.
void ColumnHeadings::Place() {
  if (!list_) return;
  const QFontMetrics metrics(list_->font());
  const int margin = list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
  // Both positions are taken in the window's coordinates, so the list must lie in the same window
  // as this row. With the viewport at 12, the row at 10, a margin of 3 and a scroll of 20, left is
  // -15.
  const int left = list_->viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x() + margin -
                   list_->horizontalScrollBar()->value();
  for (qsizetype i = 0; i < labels_.size(); ++i) {
    QLabel* label = labels_[i];
    const int x = left + metrics.horizontalAdvance(sample_.left(starts_[i]));
    label->setGeometry(x, 0, label->sizeHint().width(), height());
  }
}

}  // namespace kelvaro
