#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

namespace kelvaro {

// The three parts of a ranking line "07.    123    \tAnna Berger": the
// rank, the whole points and the name.
struct RankLineParts {
  QString rank, points, name;
};
RankLineParts SplitRankLine(const QString& line);

// Where the columns of the ranking list begin, in pixels from the start of
// a line's text: each column is as wide as its widest part and a gap, so
// that ranks of three and four digits and long totals keep every column
// under its heading.
struct RankColumns {
  int points = 0;
  int name = 0;
  int width = 0;  // up to the end of the longest name

  static RankColumns Of(const QStringList& lines, const QFontMetrics& metrics);
};

// Paints each line of the ranking list in its columns; the item's text
// stays the whole ranking line.
class RankLineDelegate : public QStyledItemDelegate {
 public:
  RankLineDelegate(RankColumns columns, QObject* parent) : QStyledItemDelegate(parent), columns_(columns) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // How far the text starts inside an item's rectangle.
  static int TextStart(const QWidget* list);

 private:
  RankColumns columns_;
};

}  // namespace kelvaro
