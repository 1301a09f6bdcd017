/*
 * Implements the checks that decide whether a dialog may close. Typing is limited by a validator
 * common to all checked fields, while CanClose judges the finished text when FieldsCanClose asks
 * for it.
 */
#include "dialogs/checked_fields.h"

#include <QValidator>
#include <algorithm>

#include "app/ansi_text.h"
#include "app/services.h"
#include "dialogs/field_rules.h"
#include "storage/today.h"

namespace kelvaro {
namespace {

class TableTextValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Invalid makes the line edit refuse the change, so the earlier text stays.
  State validate(QString& input, int&) const override { return FitsAnsi(input) ? Acceptable : Invalid; }
};

}  // namespace

CheckedField::CheckedField(QWidget* parent) : QLineEdit(parent) { setValidator(new TableTextValidator(this)); }

bool RequiredTextField::CanClose() { return !text().isEmpty(); }

DateField::DateField(QWidget* parent) : CheckedField(parent) {
  setMaxLength(kDisplayedDateLength);
  // A rewritten date may be longer than what can be typed (65535.02.1995);
  // the limit comes back once the user has shortened it again.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
    if (typed.size() <= static_cast<qsizetype>(kDisplayedDateLength)) setMaxLength(kDisplayedDateLength);
  });
}

bool DateField::CanClose() {
  const DateRewrite date = RewriteDate(ToAnsi(text()), Today().year);
  const QString rewritten = FromAnsi(date.text);
  // The limit must be raised before the text is set, as QLineEdit cuts a text longer than its
  // maximum. setText does not emit textEdited, so the handler above does not react to the rewrite.
  setMaxLength(std::max<int>(kDisplayedDateLength, rewritten.size()));
  setText(rewritten);
  return date.valid;
}

bool NumberField::CanClose() { return IsNonNegativeNumber(ToAnsi(text())); }

bool FieldsCanClose(std::initializer_list<CheckedField*> fields, Services& services) {
  for (CheckedField* field : fields) {
    if (!field->CanClose()) {
      services.Beep();
      return false;
    }
  }
  return true;
}

}  // namespace kelvaro
