/*
 * Lists the players and keeps the number of the chosen one for the caller to read after Ok. Double
 * click and the Ok button both go through accept(), which takes the number stored with the line.
 */
#include "dialogs/qt/player_search_dialog.h"

#include "base/qt/fatal_error.h"
#include "dialogs/qt/number_lines.h"
#include "records/player_table.h"
#include "ui_player_search_dialog.h"

namespace kelvaro {

PlayerSearchDialog::PlayerSearchDialog(PlayerTable& players, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PlayerSearchDialog>()), players_(players) {
  ui_->setupUi(this);
  connect(ui_->list, &QListWidget::itemDoubleClicked, this, Guarded([this] { accept(); }));
  connect(ui_->ok, &QPushButton::clicked, this, Guarded([this] { accept(); }));
  connect(ui_->cancel, &QPushButton::clicked, this, &PlayerSearchDialog::reject);
  Fill();
}

PlayerSearchDialog::~PlayerSearchDialog() = default;

// The active records of the player file in file order (the sorted player
// list would give them by number).
void PlayerSearchDialog::Fill() {
  ui_->list->clear();
  for (const PlayerEntry& player : players_.RecordsInFileOrder())
    AddNumberLine(ui_->list, player.number, player.number + "  " + player.DisplayName());
  ChooseFirstLine(ui_->list);
}

void PlayerSearchDialog::accept() {
  const QList<QListWidgetItem*> selected = ui_->list->selectedItems();
  // Refilling selects the first line again, so the next Ok can take it; with no players the dialog
  // closes only by cancelling.
  if (selected.isEmpty()) {
    Fill();
    return;
  }
  // Stored before the dialog closes, so that Number() is valid once the caller sees Accepted.
  number_ = LineNumber(selected.front());
  QDialog::accept();
}

}  // namespace kelvaro
