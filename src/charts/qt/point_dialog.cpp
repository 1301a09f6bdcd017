/*
 * Shows the texts of one chart point, which arrive ready formatted.
 */
#include "charts/qt/point_dialog.h"

#include "base/ansi_text.h"
#include "charts/development_data.h"
#include "ui_point_dialog.h"

namespace kelvaro {

PointDialog::PointDialog(const PointFigures& figures, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PointDialog>()) {
  // Creates the widgets, so it has to come before the first setText.
  ui_->setupUi(this);
  ui_->date->setText(FromAnsi(figures.date));
  ui_->games->setText(FromAnsi(figures.games));
  ui_->maximum->setText(FromAnsi(figures.maximum));
  ui_->minimum->setText(FromAnsi(figures.minimum));
  ui_->average->setText(FromAnsi(figures.average));
  ui_->strikes->setText(FromAnsi(figures.strikes));
  ui_->spares->setText(FromAnsi(figures.spares));
  ui_->strikeRate->setText(FromAnsi(figures.strikeRate));
  ui_->spareRate->setText(FromAnsi(figures.spareRate));
}

// Defined here because the unique_ptr can delete Ui::PointDialog only where the type is complete,
// and the header just declares it.
PointDialog::~PointDialog() = default;

}  // namespace kelvaro
