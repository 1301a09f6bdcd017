#pragma once

#include <QLineEdit>
#include <initializer_list>

namespace kelvaro {

class RefusalLine;

// An edit field with a close check: its dialog closes with Ok only when
// every checked field accepts its text (see FieldsCanClose). What it holds
// goes into a table, so it takes only characters that every reader of the
// tables sees as typed (IsStorable): another typed or pasted character is
// refused with its reason (CharacterRefused), as a character past the
// field's length is, instead of being stored as '?' or as a box-drawing
// character. A text the program puts into the field (a stored record) is
// shown and kept as it is, whatever it holds.
class CheckedField : public QLineEdit {
  Q_OBJECT
  // Why an empty field is refused ("The name is missing.").
  Q_PROPERTY(QString missingText MEMBER missingText_)

 public:
  explicit CheckedField(QWidget* parent = nullptr);

  // True accepts; on false Refusal() says why. A field may rewrite its
  // text while it checks.
  virtual bool CanClose() = 0;
  const QString& Refusal() const { return refusal_; }

 signals:
  // A typed or pasted character was refused ("Š cannot be stored.").
  void CharacterRefused(const QString& reason);

 protected:
  // The close check's result: accepted when the reason is empty.
  bool Check(QString reason);
  // The field's missingText, or a general one.
  QString MissingText() const;

 private:
  QString missingText_;
  QString refusal_;
};

// A field that must not be empty; blanks count as text.
class RequiredTextField : public CheckedField {
  Q_OBJECT

 public:
  using CheckedField::CheckedField;
  bool CanClose() override;
};

// A date field: its check rewrites the typed date into DD.MM.YYYY, valid or
// not (see RewriteDate), and accepts a day of the calendar. A date of birth
// may stay empty and may not lie after today; a competition day needs its
// date.
class DateField : public CheckedField {
  Q_OBJECT
  Q_PROPERTY(bool dateOfBirth MEMBER dateOfBirth_)

 public:
  explicit DateField(QWidget* parent = nullptr);
  bool CanClose() override;

 private:
  bool dateOfBirth_ = false;
};

// A field for a real number not below 0.
class NumberField : public CheckedField {
  Q_OBJECT

 public:
  using CheckedField::CheckedField;
  bool CanClose() override;
};

// The close protocol of every dialog: the checks run in the order of the
// fields (the order in which the dialog's controls were created) and stop
// at the first refusal, which the refusal line shows (with one beep); the
// fields after it are left as they are.
bool FieldsCanClose(std::initializer_list<CheckedField*> fields, RefusalLine& refusals);

}  // namespace kelvaro
