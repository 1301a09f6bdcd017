#pragma once

#include <QLineEdit>
#include <initializer_list>

namespace kelvaro {

class Services;

// An edit field with a close check: its dialog closes with Ok only when
// every checked field accepts its text (see FieldsCanClose). What it holds
// goes into a table, so it takes only characters the tables can hold (those
// of Windows-1252): another typed or pasted character is refused, as a
// character past the field's length is, instead of being stored as '?'.
class CheckedField : public QLineEdit {
  Q_OBJECT

 public:
  explicit CheckedField(QWidget* parent = nullptr);

  // True accepts. A field may rewrite its text while it checks.
  virtual bool CanClose() = 0;
};

// A field that must not be empty; blanks count as text.
class RequiredTextField : public CheckedField {
  Q_OBJECT

 public:
  using CheckedField::CheckedField;
  bool CanClose() override;
};

// A date field: its check rewrites the typed date into DD.MM.YYYY, valid or
// not (see RewriteDate), and accepts a valid one.
class DateField : public CheckedField {
  Q_OBJECT

 public:
  explicit DateField(QWidget* parent = nullptr);
  bool CanClose() override;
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
// at the first refusal, which beeps once; the fields after it are left as
// they are.
bool FieldsCanClose(std::initializer_list<CheckedField*> fields, Services& services);

}  // namespace kelvaro
