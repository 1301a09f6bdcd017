#pragma once

#include <QListWidget>
#include <string>

#include "base/ansi_text.h"

namespace kelvaro {

// The lines of the search and selection lists start with the number of the
// player or day they stand for; each item also keeps that number, so that
// choosing a line hands back the number itself, whatever its length.

inline void AddNumberLine(QListWidget* list, const std::string& number, const std::string& line) {
  auto* item = new QListWidgetItem(FromAnsi(line), list);
  item->setData(Qt::UserRole, FromAnsi(number));
}

inline std::string LineNumber(const QListWidgetItem* item) { return ToAnsi(item->data(Qt::UserRole).toString()); }

// A list shows its first line chosen and current, so that Enter takes it,
// Down goes to the second and Home and End move at once.
inline void ChooseFirstLine(QListWidget* list) {
  if (list->count() > 0) list->setCurrentRow(0);
}

}  // namespace kelvaro
