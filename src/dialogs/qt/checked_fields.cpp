#include "dialogs/qt/checked_fields.h"

#include <QValidator>
#include <algorithm>

#include "base/ansi_text.h"
#include "dialogs/field_rules.h"
#include "dialogs/qt/refusal_line.h"
#include "storage/today.h"

namespace kelvaro {
namespace {

// Takes a typed or pasted text only when every character that the tables
// cannot hold for every reader was in the field already: a text set by the
// program (the field is not modified then) is taken as it is and its
// characters are kept, so that editing a stored name keeps its other letters.
class StorableTextValidator : public QValidator {
 public:
  explicit StorableTextValidator(CheckedField* field) : QValidator(field), field_(field) {}

  State validate(QString& input, int&) const override {
    if (!field_->isModified()) {
      kept_ = input;
      return Acceptable;
    }
    QString kept = kept_;
    for (qsizetype i = 0; i < input.size(); ++i) {
      if (IsStorable(input[i])) continue;
      const qsizetype length = input[i].isHighSurrogate() && i + 1 < input.size() ? 2 : 1;
      const QString character = input.mid(i, length);
      const qsizetype at = kept.indexOf(character);
      if (at < 0) {
        emit field_->CharacterRefused(character + QStringLiteral(" cannot be stored."));
        return Invalid;
      }
      kept.remove(at, length);
      i += length - 1;
    }
    return Acceptable;
  }

 private:
  CheckedField* field_;
  mutable QString kept_;
};

}  // namespace

CheckedField::CheckedField(QWidget* parent) : QLineEdit(parent) { setValidator(new StorableTextValidator(this)); }

bool CheckedField::Check(QString reason) {
  refusal_ = std::move(reason);
  return refusal_.isEmpty();
}

QString CheckedField::MissingText() const {
  return missingText_.isEmpty() ? QStringLiteral("This field is empty.") : missingText_;
}

bool RequiredTextField::CanClose() { return Check(text().isEmpty() ? MissingText() : QString()); }

DateField::DateField(QWidget* parent) : CheckedField(parent) {
  setMaxLength(kDisplayedDateLength);
  // A rewritten date may be longer than what can be typed (65535.02.1995);
  // the limit comes back once the user has shortened it again.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
    if (typed.size() <= static_cast<qsizetype>(kDisplayedDateLength)) setMaxLength(kDisplayedDateLength);
  });
}

bool DateField::CanClose() {
  const DateRewrite date =
      RewriteDate(ToAnsi(text()), Today(), dateOfBirth_ ? DateKind::kBirth : DateKind::kCompetitionDay);
  const QString rewritten = FromAnsi(date.text);
  setMaxLength(std::max<int>(kDisplayedDateLength, rewritten.size()));
  setText(rewritten);
  return Check(FromAnsi(date.reason));
}

bool NumberField::CanClose() {
  if (text().isEmpty()) return Check(MissingText());
  return Check(IsNonNegativeNumber(ToAnsi(text())) ? QString()
                                                   : text() + QStringLiteral(" is not a number of 0 or more."));
}

bool FieldsCanClose(std::initializer_list<CheckedField*> fields, RefusalLine& refusals) {
  for (CheckedField* field : fields) {
    if (!field->CanClose()) {
      refusals.Refuse(field->Refusal(), field);
      return false;
    }
  }
  return true;
}

}  // namespace kelvaro
