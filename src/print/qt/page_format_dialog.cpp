/*
 * Shows a page format in five fields and reads it back, leaving the conversion and the memory of
 * the shown values to the fields. SetFormat has to come before Format, because an unedited field
 * returns its stored value, which is 0 until one is shown.
 */
#include "print/qt/page_format_dialog.h"

#include "dialogs/qt/refusal_line.h"
#include "print/qt/page_format_field.h"
#include "ui_page_format_dialog.h"

namespace kelvaro {

PageFormatDialog::PageFormatDialog(Services& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PageFormatDialog>()) {
  ui_->setupUi(this);
  ui_->refusals->Watch(services);
  connect(ui_->ok, &QPushButton::clicked, this, &PageFormatDialog::accept);
  connect(ui_->cancel, &QPushButton::clicked, this, &PageFormatDialog::reject);
}

// The unique_ptr can delete the Ui class only where its full definition is included, as it is
// here.
PageFormatDialog::~PageFormatDialog() = default;

void PageFormatDialog::SetFormat(const PageFormat& format) {
  ui_->up->ShowValue(format.up);
  ui_->down->ShowValue(format.down);
  ui_->left->ShowValue(format.left);
  ui_->width->ShowValue(format.width);
  ui_->length->ShowValue(format.length);
}

PageFormat PageFormatDialog::Format() const {
  return PageFormat{ui_->up->Value(), ui_->down->Value(), ui_->left->Value(), ui_->width->Value(),
                    ui_->length->Value()};
}

void PageFormatDialog::accept() {
  if (FieldsCanClose({ui_->up, ui_->down, ui_->left, ui_->width, ui_->length}, *ui_->refusals)) QDialog::accept();
}

}  // namespace kelvaro
