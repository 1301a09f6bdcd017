#include "dialogs/qt/refusal_line.h"

#include <QLineEdit>

#include "base/qt/services.h"
#include "dialogs/qt/checked_fields.h"

namespace kelvaro {
namespace {

const QColor kRefusedField(0xF6, 0xB8, 0xB8);
const QColor kReasonText(0xA0, 0x00, 0x00);

}  // namespace

void MarkRefused(QWidget* field, bool marked) {
  QPalette palette;
  if (marked) palette.setColor(QPalette::Base, kRefusedField);
  // A default palette inherits the dialog's again.
  field->setPalette(marked ? palette : QPalette());
}

// Two lines are kept free for a reason, so that the dialog keeps its size
// when one is shown; its width is the dialog's.
RefusalLine::RefusalLine(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setFixedHeight(2 * fontMetrics().lineSpacing());
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, kReasonText);
  setPalette(palette);
}

void RefusalLine::Watch(Services& services) {
  services_ = &services;
  for (QLineEdit* edit : window()->findChildren<QLineEdit*>()) {
    connect(edit, &QLineEdit::textEdited, this, &RefusalLine::Clear);
    if (auto* field = qobject_cast<CheckedField*>(edit)) {
      connect(field, &CheckedField::CharacterRefused, this,
              [this, field](const QString& reason) { Refuse(reason, field); });
    }
  }
}

void RefusalLine::Refuse(const QString& reason, QWidget* field) {
  Clear();
  if (services_ != nullptr) services_->Beep();
  setText(reason);
  if (field != nullptr) MarkRefused(field, true);
  marked_ = field;
}

void RefusalLine::Clear() {
  clear();
  if (marked_) MarkRefused(marked_, false);
  marked_ = nullptr;
}

}  // namespace kelvaro
