#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace kelvaro::testing {

// Counts the paints a widget gets.
class Paints : public QObject {
 public:
  explicit Paints(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
  int count = 0;
};

}  // namespace kelvaro::testing
