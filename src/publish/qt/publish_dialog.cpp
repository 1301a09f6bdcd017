/*
 * Moves the choices between PublishSettings and the widgets, and holds the dialog open until they
 * are usable. The Ok button runs the accept override, which reads the same trimmed values that
 * Choices gives the caller later.
 */
#include "publish/qt/publish_dialog.h"

#include <algorithm>

#include "base/ansi_text.h"
#include "base/qt/services.h"
#include "ui_publish_dialog.h"

namespace kelvaro {

PublishDialog::PublishDialog(Services& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PublishDialog>()), services_(services) {
  ui_->setupUi(this);
  connect(ui_->browse, &QPushButton::clicked, this, &PublishDialog::Browse);
  connect(ui_->ok, &QPushButton::clicked, this, &PublishDialog::accept);
  connect(ui_->cancel, &QPushButton::clicked, this, &PublishDialog::reject);
}

// Defined here because the unique_ptr needs the complete Ui::PublishDialog to delete it, and the
// header only declares that class.
PublishDialog::~PublishDialog() = default;

void PublishDialog::SetChoices(const PublishSettings& choices) {
  ui_->folder->setText(choices.folder);
  ui_->title->setText(choices.title);
  ui_->allDays->setChecked(choices.allDays);
}

PublishSettings PublishDialog::Choices() const {
  return {ui_->folder->text().trimmed(), ui_->title->text().trimmed(), ui_->allDays->isChecked()};
}

void PublishDialog::accept() {
  const PublishSettings chosen = Choices();
  // A title of blanks is trimmed to nothing and refused too. The folder gets the focus first when
  // both fields are wrong.
  if (chosen.folder.isEmpty() || chosen.title.isEmpty() ||
      !std::all_of(chosen.title.begin(), chosen.title.end(), IsStorable)) {
    services_.Beep();
    (chosen.folder.isEmpty() ? ui_->folder : ui_->title)->setFocus();
    return;
  }
  QDialog::accept();
}

void PublishDialog::Browse() {
  const QString folder = services_.ExistingFolder(this, QStringLiteral("Folder of the Website"));
  if (!folder.isEmpty()) ui_->folder->setText(folder);
}

}  // namespace kelvaro
