/*
 * Finds competition days by a date pattern and keeps the number of the one chosen. Search reads
 * the table, sorts the matches and puts them in the list; accept takes the selected line, or
 * searches when none is selected. The selection thus decides what Ok does, and editing the pattern
 * clears it.
 */
#include "dialogs/qt/comp_day_search_dialog.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/ansi_text.h"
#include "base/qt/fatal_error.h"
#include "dialogs/qt/number_lines.h"
#include "records/comp_day_table.h"
#include "storage/table_opening.h"
#include "ui_comp_day_search_dialog.h"

namespace kelvaro {

CompDaySearchDialog::CompDaySearchDialog(CompDayTable& compDays, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CompDaySearchDialog>()), compDays_(compDays) {
  ui_->setupUi(this);
  ui_->pattern->setText(QStringLiteral("*.*.*"));
  // The list starts empty: the first search runs on this button or on Ok.
  connect(ui_->search, &QPushButton::clicked, this, Guarded([this] { Search(); }));
  // A pattern typed after a search is searched for by Enter, not the line
  // the last search chose.
  connect(ui_->pattern, &QLineEdit::textEdited, ui_->list, &QListWidget::clearSelection);
  connect(ui_->list, &QListWidget::itemDoubleClicked, this, Guarded([this] { accept(); }));
  connect(ui_->ok, &QPushButton::clicked, this, Guarded([this] { accept(); }));
  connect(ui_->cancel, &QPushButton::clicked, this, &CompDaySearchDialog::reject);
}

CompDaySearchDialog::~CompDaySearchDialog() = default;

// The matching days, sorted by their lines (which start with the number).
void CompDaySearchDialog::Search() {
  const std::string pattern = ToAnsi(ui_->pattern->text());
  std::vector<std::pair<std::string, std::string>> lines;  // line, number
  {
    // The block ends the opening once the records are read, before the list is touched.
    const TableOpening opened(compDays_);
    for (std::int32_t index = 0; index < compDays_.RecordCount(); ++index) {
      CompDayEntry day;
      char deletedFlag = ' ';
      if (!compDays_.ReadCompDay(index, day, deletedFlag) || deletedFlag == kDbfDeletedFlag) continue;
      if (DateMatches(day.date, pattern))
        lines.emplace_back(day.number + "  " + day.date + "  " + day.facility, day.number);
    }
  }
  // The order is that of text, not of values: a line starting with "10" comes before one starting
  // with "9".
  std::sort(lines.begin(), lines.end());
  ui_->list->clear();
  for (const auto& [line, number] : lines) AddNumberLine(ui_->list, number, line);
  // Without a match the focus stays where it is.
  if (ui_->list->count() == 0) return;
  ChooseFirstLine(ui_->list);
  ui_->list->setFocus(Qt::OtherFocusReason);
}

void CompDaySearchDialog::accept() {
  const QList<QListWidgetItem*> selected = ui_->list->selectedItems();
  if (selected.isEmpty()) {
    Search();
    return;
  }
  number_ = LineNumber(selected.front());
  QDialog::accept();
}

}  // namespace kelvaro
