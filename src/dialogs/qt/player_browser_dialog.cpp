/*
 * Shows the players in a list with the details of the current one above it, and steps through,
 * edits or deletes them. The current position current_ counts from 1 while list rows count from 0,
 * so conversions between them add or subtract one. Stepping moves current_ and then the selection;
 * a selection made in the list travels the other way through TakeSelection(). After a deletion or
 * an edit the list is rebuilt from the player table.
 */
#include "dialogs/qt/player_browser_dialog.h"

#include <algorithm>

#include "base/ansi_text.h"
#include "base/qt/fatal_error.h"
#include "base/qt/services.h"
#include "dialogs/qt/button_pictures.h"
#include "dialogs/qt/delete_questions.h"
#include "dialogs/qt/dialog_runner.h"
#include "dialogs/qt/player_dialog.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "ui_player_browser_dialog.h"

namespace kelvaro {
namespace {

const QString kCaption = QStringLiteral("Kelvaro");

}  // namespace

PlayerBrowserDialog::PlayerBrowserDialog(PlayerTable& players, GameTable& games, Services& services,
                                         DialogRunner& runner, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::PlayerBrowserDialog>()),
      players_(players),
      games_(games),
      services_(services),
      runner_(runner) {
  ui_->setupUi(this);
  ShowButtonPictures(this);
  connect(ui_->ok, &QPushButton::clicked, this, &PlayerBrowserDialog::accept);
  connect(ui_->next, &QPushButton::clicked, this, [this] { Step(+1); });
  connect(ui_->previous, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(ui_->remove, &QPushButton::clicked, this, Guarded([this] { DeleteSelected(); }));
  connect(ui_->edit, &QPushButton::clicked, this, Guarded([this] { EditSelected(); }));
  connect(ui_->list, &QListWidget::itemSelectionChanged, this, &PlayerBrowserDialog::TakeSelection);
  connect(ui_->list, &QListWidget::itemClicked, this, &PlayerBrowserDialog::TakeSelection);
  connect(ui_->list, &QListWidget::itemDoubleClicked, this, &PlayerBrowserDialog::TakeSelection);
  // The signals are connected already, so the selection made while filling reaches TakeSelection()
  // too.
  FillList();
  ShowCurrent();
}

PlayerBrowserDialog::~PlayerBrowserDialog() = default;

// One line per player in number order, so that a line's row is the
// player's position in the list.
void PlayerBrowserDialog::FillList() {
  ui_->list->clear();
  for (const PlayerEntry& entry : players_.Entries()) {
    ui_->list->addItem(FromAnsi(entry.number + "\t" + entry.DisplayName()));
  }
  SelectCurrent();
}

void PlayerBrowserDialog::ShowCurrent() {
  PlayerEntry entry;
  // With no player at this position, as in an empty table, the blank entry clears the four fields.
  if (current_ >= 1 && current_ <= static_cast<int>(players_.Count())) entry = players_.EntryAt(current_ - 1);
  ui_->number->setText(FromAnsi(entry.number));
  ui_->name->setText(FromAnsi(entry.name));
  ui_->firstname->setText(FromAnsi(entry.firstname));
  ui_->born->setText(FromAnsi(entry.born));
}

// Changing the row also triggers TakeSelection(), which sets current_ to the value it already has,
// so the two do not chase each other.
void PlayerBrowserDialog::SelectCurrent() { ui_->list->setCurrentRow(current_ - 1); }

void PlayerBrowserDialog::TakeSelection() {
  const int row = SelectedRow();
  // Losing the selection, for instance while the list is being rebuilt, keeps current_ so that
  // SelectCurrent() can restore it.
  if (row < 0) return;
  current_ = row + 1;
  ShowCurrent();
}

int PlayerBrowserDialog::SelectedRow() const {
  const QList<QListWidgetItem*> selected = ui_->list->selectedItems();
  return selected.isEmpty() ? -1 : ui_->list->row(selected.front());
}

void PlayerBrowserDialog::Step(int by) {
  // With 5 players, a step on from 5 stays at 5 and a step back from 1 stays at 1. The inner max
  // keeps the upper bound at 1 for an empty table, because std::clamp needs bounds in order.
  current_ = std::clamp(current_ + by, 1, std::max(1, static_cast<int>(players_.Count())));
  ShowCurrent();
  SelectCurrent();
}

void PlayerBrowserDialog::DeleteSelected() {
  const int row = SelectedRow();
  if (row < 0) {
    services_.Message(this, QStringLiteral("Select the player you want to delete in the list !"), kCaption,
                      Services::Icon::Exclamation);
    return;
  }
  // This refers to an entry obtained from the table, so it is used for the question only, before
  // DeletePlayer() changes the table.
  const PlayerEntry& player = players_.EntryAt(static_cast<std::size_t>(row));
  const QString question = DeletePlayerQuestion(player.DisplayName(), games_.GameCount("Player Nr", player.number));
  if (services_.Message(this, question, kCaption, Services::Icon::Question, Services::Buttons::YesNo) !=
      Services::Answer::Yes) {
    return;
  }
  players_.DeletePlayer(static_cast<std::size_t>(row));
  // The deleted position may no longer exist, so the display returns to the first player.
  current_ = 1;
  FillList();
  ShowCurrent();
}

void PlayerBrowserDialog::EditSelected() {
  const int row = SelectedRow();
  if (row < 0) return;
  PlayerDialog dialog(services_, this);
  dialog.SetEntry(players_.EntryAt(static_cast<std::size_t>(row)));
  // The table is written only after Ok; a cancelled dialog leaves both table and list alone.
  if (runner_.Run(dialog) != QDialog::Accepted) return;
  players_.UpdatePlayer(static_cast<std::size_t>(row), dialog.Entry());
  // The dialog cannot change the number the lines are ordered by, so the rebuilt list has the
  // player in the same row.
  FillList();
  ShowCurrent();
}

}  // namespace kelvaro
