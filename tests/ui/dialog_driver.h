#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <vector>

#include "base/qt/control_id.h"

namespace kelvaro::testing {

// Works a dialog's controls by their numbers, as a user would: clicks,
// typing into the focused control, keys.

template <typename T = QWidget>
T* Control(const QWidget* dialog, int id) {
  T* control = FindControl<T>(dialog, id);
  if (control == nullptr) qFatal("the dialog has no control %d of the expected kind", id);
  return control;
}

// The text of a static text or an edit field.
inline QString Text(const QWidget* dialog, int id) {
  if (auto* label = FindControl<QLabel>(dialog, id)) return label->text();
  return Control<QLineEdit>(dialog, id)->text();
}

inline void Click(const QWidget* dialog, int id) {
  QTest::mouseClick(Control<QAbstractButton>(dialog, id), Qt::LeftButton);
}

// Clicks into the field (which gets the focus) and types the text over
// what it held.
inline void Type(const QWidget* dialog, int id, const QString& text) {
  auto* field = Control<QLineEdit>(dialog, id);
  field->setFocus(Qt::MouseFocusReason);
  field->selectAll();
  if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

// Characters typed one by one into whatever control has the focus.
inline void TypeKeys(const QString& keys) {
  for (QChar key : keys) QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

inline int FocusedId() { return QApplication::focusWidget() ? ControlId(QApplication::focusWidget()) : 0; }

// The numbers of the controls in the order Tab visits them, starting at
// the control numbered `first`.
inline std::vector<int> TabOrder(const QWidget* dialog, int first) {
  QWidget* start = Control(dialog, first);
  std::vector<int> ids{first};
  for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog->window()) && w != dialog) ids.push_back(ControlId(w));
  }
  return ids;
}

// The reason that the dialog's refusal line shows.
inline QString RefusalText(const QWidget* dialog) {
  const auto* line = dialog->findChild<QLabel*>("refusals");
  return line != nullptr ? line->text() : QStringLiteral("(the dialog has no refusal line)");
}

// Whether a field carries the mark of a refusal.
inline bool IsMarked(const QWidget* field) {
  return field->palette().color(QPalette::Base) != QPalette().color(QPalette::Base);
}

inline QStringList Lines(const QWidget* dialog, int listId) {
  QStringList lines;
  auto* list = Control<QListWidget>(dialog, listId);
  for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
  return lines;
}

// Clicks line `row` of a list, with the modifier keys held, as a user picks it.
inline void ClickLine(const QWidget* dialog, int listId, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  auto* list = Control<QListWidget>(dialog, listId);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
}

// Clicks line `row` of a list twice in a row, as a user chooses it.
inline void DoubleClickLine(const QWidget* dialog, int listId, int row) {
  auto* list = Control<QListWidget>(dialog, listId);
  const QPoint at = list->visualItemRect(list->item(row)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

inline QList<int> SelectedRows(const QWidget* dialog, int listId) {
  auto* list = Control<QListWidget>(dialog, listId);
  QList<int> rows;
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->isSelected()) rows << row;
  }
  return rows;
}

}  // namespace kelvaro::testing
