/*
 * Lets the user pick a player from a list and keeps that player's number in number_. The
 * constructor fills the list at once. Ok and a double click both go to accept, which takes the
 * selected line or, without one, fills the list again.
 */
#include "dialogs/player_search_dialog.h"

#include "dialogs/number_lines.h"
#include "records/comp_day_table.h"
#include "records/player_table.h"
#include "ui_player_search_dialog.h"

namespace kelvaro {

PlayerSearchDialog::PlayerSearchDialog(PlayerTable& players, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PlayerSearchDialog>()), players_(players) {
  ui_->setupUi(this);
  connect(ui_->list, &QListWidget::itemDoubleClicked, this, &PlayerSearchDialog::accept);
  connect(ui_->ok, &QPushButton::clicked, this, &PlayerSearchDialog::accept);
  connect(ui_->cancel, &QPushButton::clicked, this, &PlayerSearchDialog::reject);
  Fill();
}

PlayerSearchDialog::~PlayerSearchDialog() = default;

// The active records of the player file in file order (the sorted player
// list would give them by number).
void PlayerSearchDialog::Fill() {
  ui_->list->clear();
  DbfTable& file = players_.Table();
  OpenedIfClosed opened(file);
  for (std::int32_t index = 0; index < file.RecordCount(); ++index) {
    std::string number, name, firstname;
    // A record with a field that cannot be read gets no line.
    if (file.ReadField(index, "Number", number) && file.ReadField(index, "Name", name) &&
        file.ReadField(index, "Firstname", firstname)) {
      AddNumberLine(ui_->list, number, number + "  " + firstname + " " + name);
    }
  }
  ChooseFirstLine(ui_->list);
}

void PlayerSearchDialog::accept() {
  const QList<QListWidgetItem*> selected = ui_->list->selectedItems();
  if (selected.isEmpty()) {
    Fill();
    return;
  }
  // Set first, because QDialog::accept emits its signals before it returns.
  number_ = LineNumber(selected.front());
  QDialog::accept();
}

}  // namespace kelvaro
