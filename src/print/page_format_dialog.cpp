/*
 * Shows a page format in five text fields and reads it back as numbers. The dialog keeps no format
 * of its own: format() converts whatever the fields hold at that moment.
 */
#include "print/page_format_dialog.h"

#include "app/ansi_text.h"
#include "dialogs/checked_fields.h"
#include "dialogs/refusal_line.h"
#include "records/conventions.h"
#include "ui_page_format_dialog.h"

namespace kelvaro {
namespace {

std::int16_t Value(const QLineEdit* field) { return TextToInt(ToAnsi(field->text())); }

}  // namespace

PageFormatDialog::PageFormatDialog(Services& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PageFormatDialog>()) {
  ui_->setupUi(this);
  ui_->refusals->Watch(services);
  connect(ui_->ok, &QPushButton::clicked, this, &PageFormatDialog::accept);
  connect(ui_->cancel, &QPushButton::clicked, this, &PageFormatDialog::reject);
}

// Defined here, where Ui::PageFormatDialog is a complete type, because unique_ptr needs that to
// delete it.
PageFormatDialog::~PageFormatDialog() = default;

void PageFormatDialog::setFormat(const PageFormat& format) {
  ui_->up->setText(QString::number(format.up));
  ui_->down->setText(QString::number(format.down));
  ui_->left->setText(QString::number(format.left));
  ui_->width->setText(QString::number(format.width));
  ui_->length->setText(QString::number(format.length));
}

PageFormat PageFormatDialog::format() const {
  // The values go in by position, in the member order of PageFormat; all five share one type, so a
  // swap would compile unnoticed.
  return PageFormat{Value(ui_->up), Value(ui_->down), Value(ui_->left), Value(ui_->width), Value(ui_->length)};
}

void PageFormatDialog::accept() {
  // The base accept() closes the dialog with the result Accepted; without that call it stays open.
  if (FieldsCanClose({ui_->up, ui_->down, ui_->left, ui_->width, ui_->length}, *ui_->refusals)) QDialog::accept();
}

}  // namespace kelvaro
