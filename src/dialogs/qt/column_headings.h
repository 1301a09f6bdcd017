#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;

namespace kelvaro {

// A row of headings over a list whose lines are columns of text, each
// column set off from the one before by two or more blanks. Every heading
// stands over the start of its column, measured in the list's font on a
// sample line, and moves with the list.
class ColumnHeadings : public QWidget {
  Q_OBJECT

 public:
  explicit ColumnHeadings(QWidget* parent = nullptr);

  // One heading per column of the sample line, from the left.
  void SetColumns(QListWidget* list, const QString& sampleLine, const QStringList& headings);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Place();

  QPointer<QListWidget> list_;
  QString sample_;
  QList<int> starts_;
  QList<QLabel*> labels_;
};

}  // namespace kelvaro
