#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class PointDialog;
}

namespace kelvaro {

struct PointFigures;

// Dialog 1020 "Competionday Info": the figures of one point of a
// development chart (date 560, games 568, best 561, worst 562 and average
// 563 game, strikes 564 and spares 565 with their rates 566 and 567) and
// "OK" (1).
class PointDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PointDialog(const PointFigures& figures, QWidget* parent = nullptr);
  ~PointDialog() override;

 private:
  std::unique_ptr<Ui::PointDialog> ui_;
};

}  // namespace kelvaro
