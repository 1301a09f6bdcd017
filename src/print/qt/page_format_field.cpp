#include "print/qt/page_format_field.h"

#include <algorithm>

#include "base/ansi_text.h"
#include "records/conventions.h"

namespace kelvaro {

PageFormatField::PageFormatField(QWidget* parent) : NumberField(parent) {
  setMaxLength(kTypedLength);
  // A longer stored value is shown whole; the limit comes back once the
  // user has shortened it.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
    if (typed.size() <= kTypedLength) setMaxLength(kTypedLength);
  });
}

void PageFormatField::ShowValue(std::int16_t value) {
  stored_ = value;
  shown_ = QString::number(value);
  setMaxLength(std::max<int>(kTypedLength, shown_.size()));
  setText(shown_);
}

std::int16_t PageFormatField::Value() const { return Edited() ? TextToInt(ToAnsi(text())) : stored_; }

bool PageFormatField::CanClose() {
  if (!Edited()) return Check(QString());
  if (text().size() > kTypedLength) return Check(text() + QStringLiteral(" has more than four characters."));
  return NumberField::CanClose();
}

}  // namespace kelvaro
