/*
 * Fills a list of games from the typed search fields and shows the balls and score of the selected
 * one. Search() replaces listed_ and the list lines together, and ShowSelectedGame() uses the
 * selected row as an index into listed_, so the two must keep the same order. The constructor has
 * to fill balls_ before a selection can be shown.
 */
#include "dialogs/qt/game_list_dialog.h"

#include <QLabel>
#include <QListWidget>

#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "base/qt/control_id.h"
#include "base/qt/fatal_error.h"
#include "base/qt/services.h"
#include "dialogs/qt/dialog_runner.h"
#include "dialogs/qt/game_list_dialog_controls.h"
#include "dialogs/qt/player_search_dialog.h"
#include "records/conventions.h"
#include "stats/top20.h"
#include "ui_game_list_dialog.h"

namespace kelvaro {

GameListDialog::GameListDialog(CommandContext& context, DialogRunner& runner)
    : QDialog(context.parent),
      ui_(std::make_unique<Ui::GameListDialog>()),
      context_(context),
      runner_(runner),
      listed_{GameItemList(GameItemOrder::ByScore), false} {
  ui_->setupUi(this);
  for (int frame = 1; frame <= 10; ++frame) {
    // Frame 1 fills slots 0 and 1 from controls 460 and 470, frame 10 slots 18 and 19 from 469 and
    // 479; the third ball then takes slot 20.
    balls_[2 * (frame - 1)] = FindControl<QLabel>(this, game_list_dialog::kFirstBalls + frame - 1);
    balls_[2 * (frame - 1) + 1] = FindControl<QLabel>(this, game_list_dialog::kSecondBalls + frame - 1);
  }
  balls_.back() = FindControl<QLabel>(this, game_list_dialog::kThirdBall);
  GameListItem sample;
  sample.dayText = "00.00.0000";
  sample.playerText = "Player";
  ui_->headings->SetColumns(ui_->list, FromAnsi(BrowserLine(0, sample)), {"Nr.", "Date", "RNr", "Score", "Player"});
  connect(ui_->search, &QPushButton::clicked, this, Guarded([this] { Search(); }));
  connect(ui_->playerButton, &QPushButton::clicked, this, Guarded([this] { SearchPlayer(); }));
  connect(ui_->list, &QListWidget::itemSelectionChanged, this, Guarded([this] { ShowSelectedGame(); }));
  // A click on the line already selected changes no selection, so clicks are connected as well.
  connect(ui_->list, &QListWidget::itemClicked, this, Guarded([this] { ShowSelectedGame(); }));
  connect(ui_->ok, &QPushButton::clicked, this, &GameListDialog::accept);
}

GameListDialog::~GameListDialog() = default;

GameListSearch GameListDialog::TypedSearch() const {
  GameListSearch search;
  search.gameNumber = ToAnsi(ui_->gameNumber->text());
  search.playerNumber = ToAnsi(ui_->playerNumber->text());
  search.round = ToAnsi(ui_->round->text());
  search.datePattern = ToAnsi(ui_->datePattern->text());
  search.minScore = ToAnsi(ui_->minScore->text());
  search.maxScore = ToAnsi(ui_->maxScore->text());
  // Date order needs its button on and the score button off; both on or both off gives score
  // order.
  search.order =
      ui_->byDate->isChecked() && !ui_->byScore->isChecked() ? GameItemOrder::ByDate : GameItemOrder::ByScore;
  return search;
}

// A new search also clears the frames of the game shown before.
void GameListDialog::Search() {
  ui_->list->clear();
  // The list has no selection now, so this empties the labels although listed_ still holds the
  // previous result.
  ShowSelectedGame();
  {
    WaitCursor wait(context_.services);
    listed_ = ListGames(context_.games, context_.compDays, context_.players, TypedSearch());
  }
  for (std::size_t i = 0; i < listed_.items.Count(); ++i)
    ui_->list->addItem(FromAnsi(BrowserLine(i, listed_.items[i])));
  ui_->count->setText(FromAnsi(TwoDigits(static_cast<int>(listed_.items.Count()))));
  ui_->moreNote->setText(
      listed_.more ? QStringLiteral("More games match: the first %1 in the file are listed.").arg(kGameListLimit)
                   : QString());
}

// Without a selected line the frames stay empty.
void GameListDialog::ShowSelectedGame() {
  const QList<QListWidgetItem*> selected = ui_->list->selectedItems();
  // Row -1 stands for no selection and fails the range check below, which leaves a default
  // GameRecord to supply the ball texts.
  const int row = selected.isEmpty() ? -1 : ui_->list->row(selected.front());
  const bool shown = row >= 0 && static_cast<std::size_t>(row) < listed_.items.Count();
  const GameRecord game = shown ? listed_.items[static_cast<std::size_t>(row)].game : GameRecord();
  for (int frame = 1; frame <= 10; ++frame) {
    balls_[2 * (frame - 1)]->setText(FromAnsi(game.CellText(frame, 0)));
    balls_[2 * (frame - 1) + 1]->setText(FromAnsi(game.CellText(frame, 1)));
  }
  // The third ball of frame 10 is addressed as the first cell of a frame 11.
  balls_.back()->setText(FromAnsi(game.CellText(11, 0)));
  // The score is converted only for a listed game; otherwise the label is emptied instead of
  // showing a number.
  ui_->score->setText(shown ? FromAnsi(GroupedNumber(TextToInt(game.Score()))) : QString());
}

void GameListDialog::SearchPlayer() {
  PlayerSearchDialog search(context_.players, this);
  // A cancelled search leaves the typed player number as it was. An accepted one only fills the
  // field; the user still starts the game search.
  if (runner_.Run(search) != QDialog::Accepted) return;
  ui_->playerNumber->setText(FromAnsi(search.Number()));
  ui_->datePattern->setFocus(Qt::OtherFocusReason);
}

}  // namespace kelvaro
