/*
 * Builds the About dialog at a fixed size, with its picture rendered for the screen's pixel ratio,
 * and opens it without waiting.
 */
#include "shell/about_dialog.h"

#include "base/qt/command_context.h"
#include "base/qt/svg_image.h"
#include "ui_about_dialog.h"

namespace kelvaro {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::AboutDialog>()) {
  ui_->setupUi(this);
  const QSize pictureSize = ui_->picture->minimumSize();
  ui_->picture->setPixmap(SvgPixmap(kAboutPicture, pictureSize, devicePixelRatioF()));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Defined here because unique_ptr needs the complete Ui::AboutDialog to delete it.
AboutDialog::~AboutDialog() = default;

void AboutCommand(CommandContext& context) {
  auto* dialog = new AboutDialog(context.parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace kelvaro
