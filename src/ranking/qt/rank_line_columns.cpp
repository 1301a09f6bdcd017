/*
 * Cuts a ranking line into rank, points and name, measures the widest of each and paints the parts
 * at the resulting pixel offsets. Measuring and painting share SplitRankLine, so both see the same
 * parts. The offsets are fixed when the delegate is built: lines changed later do not move them.
 */
#include "ranking/qt/rank_line_columns.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace kelvaro {
namespace {

// The gap after the widest rank and the widest points.
const QString kColumnGap = QStringLiteral("    ");

}  // namespace

// Runs of blanks between the figures count as one separator, while the name keeps its own blanks.
// A missing word or a line without a tab gives empty parts.
RankLineParts SplitRankLine(const QString& line) {
  const qsizetype tab = line.indexOf('\t');
  const QString figures = tab < 0 ? line : line.left(tab);
  const QStringList words = figures.split(' ', Qt::SkipEmptyParts);
  return {words.value(0), words.value(1), tab < 0 ? QString() : line.mid(tab + 1)};
}

RankColumns RankColumns::Of(const QStringList& lines, const QFontMetrics& metrics) {
  const int gap = metrics.horizontalAdvance(kColumnGap);
  int rank = metrics.horizontalAdvance(QStringLiteral("01.")), points = metrics.horizontalAdvance(QStringLiteral("0"));
  int name = 0;
  for (const QString& line : lines) {
    const RankLineParts parts = SplitRankLine(line);
    rank = std::max(rank, metrics.horizontalAdvance(parts.rank));
    points = std::max(points, metrics.horizontalAdvance(parts.points));
    name = std::max(name, metrics.horizontalAdvance(parts.name));
  }
  // A rank of 20 pixels, points of 30, a gap of 12 and a name of 90 give points = 32, name = 74
  // and width = 164.
  RankColumns columns;
  columns.points = rank + gap;
  columns.name = columns.points + points + gap;
  columns.width = columns.name + name;
  return columns;
}

int RankLineDelegate::TextStart(const QWidget* list) {
  const QStyle* style = list ? list->style() : QApplication::style();
  return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
}

void RankLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const RankLineParts parts = SplitRankLine(item.text);
  // The style draws background, selection and focus without text; otherwise the whole line would
  // lie under the three parts.
  item.text.clear();
  const QWidget* list = option.widget;
  QStyle* style = list ? list->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, list);

  painter->save();
  const bool selected = option.state & QStyle::State_Selected;
  painter->setPen(option.palette.color(option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                       selected ? QPalette::HighlightedText : QPalette::Text));
  painter->setFont(item.font);
  QRect text = option.rect;
  text.setLeft(option.rect.left() + TextStart(list));
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
  painter->drawText(text, flags, parts.rank);
  painter->drawText(text.adjusted(columns_.points, 0, 0, 0), flags, parts.points);
  painter->drawText(text.adjusted(columns_.name, 0, 0, 0), flags, parts.name);
  painter->restore();
}

QSize RankLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  // The base class measures the line as one text; sideways scrolling needs the width of the
  // columns, with the margin on both sides.
  size.setWidth(columns_.width + 2 * TextStart(option.widget));
  return size;
}

}  // namespace kelvaro
