#include "dialogs/qt/game_browser_dialog.h"

#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "base/qt/fatal_error.h"
#include "base/qt/services.h"
#include "base/qt/work_progress.h"
#include "dialogs/qt/button_pictures.h"
#include "dialogs/qt/comp_day_search_dialog.h"
#include "dialogs/qt/dialog_runner.h"
#include "dialogs/qt/game_dialog.h"
#include "dialogs/qt/games_changed.h"
#include "dialogs/qt/number_lines.h"
#include "dialogs/qt/player_search_dialog.h"
#include "dialogs/qt/search_hint_dialog.h"
#include "records/conventions.h"
#include "records/player_table.h"
#include "ui_game_browser_dialog.h"

namespace kelvaro {
namespace {

// The game dialog's record of a stored game with its stored score; the
// texts it only shows are looked up when it opens. A blank cell is shown
// as an empty one.
GameEntry EntryOf(const GameRecord& game) {
  GameEntry entry;
  entry.SetText(GameEntry::kGameNumber, game.GameNumber());
  entry.SetText(GameEntry::kRound, game.Round());
  entry.SetText(GameEntry::kCompDayNumber, game.CompDayNumber());
  entry.SetText(GameEntry::kPlayerNumber, game.PlayerNumber());
  const auto ball = [](char c) { return c == ' ' ? '\0' : c; };
  for (int frame = 1; frame <= 10; ++frame) {
    entry.SetCell(2 * static_cast<std::size_t>(frame - 1), ball(game.First(frame)));
    entry.SetCell(2 * static_cast<std::size_t>(frame - 1) + 1, ball(game.Second(frame)));
  }
  entry.SetCell(GameEntry::kCellCount - 1, ball(game.Third()));
  entry.SetText(GameEntry::kScore, game.Score());
  return entry;
}

constexpr int kLinesPerBatch = 1000;

QListWidgetItem* NumberedLine(const std::string& number, const QString& line) {
  auto* item = new QListWidgetItem(line);
  item->setData(Qt::UserRole, FromAnsi(number));
  return item;
}

}  // namespace

GameBrowserDialog::GameBrowserDialog(CommandContext& context, DialogRunner& runner)
    : QDialog(context.parent), ui_(std::make_unique<Ui::GameBrowserDialog>()), context_(context), runner_(runner) {
  ui_->setupUi(this);
  ShowButtonPictures(this);
  GameRecord sample;
  sample.SetGameNumber("00000000");
  sample.SetCompDayNumber("00000000");
  ui_->headings->SetColumns(ui_->list, FromAnsi(MatchingGameLine(sample, "00.00.0000", "Player")),
                            {"Game Nr", "Comp. Nr", "Date", "RNr", "Score", "Player"});
  connect(ui_->search, &QPushButton::clicked, this, Guarded([this] { Search(); }));
  connect(ui_->edit, &QPushButton::clicked, this, Guarded([this] { EditSelected(); }));
  connect(ui_->remove, &QPushButton::clicked, this, Guarded([this] { DeleteSelected(); }));
  connect(ui_->compButton, &QPushButton::clicked, this, Guarded([this] { SearchDay(); }));
  connect(ui_->playerButton, &QPushButton::clicked, this, Guarded([this] { SearchPlayer(); }));
  connect(ui_->list, &QListWidget::itemDoubleClicked, this, Guarded([this] { EditSelected(); }));
  ui_->list->installEventFilter(this);
  // A search by date can list the games of a year: the list lays its lines
  // out a batch at a time while the dialog already answers, instead of
  // measuring every line before anything shows.
  ui_->list->setLayoutMode(QListView::Batched);
  ui_->list->setBatchSize(kLinesPerBatch);
  connect(ui_->ok, &QPushButton::clicked, this, &GameBrowserDialog::accept);
}

GameBrowserDialog::~GameBrowserDialog() = default;

bool GameBrowserDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->list && event->type() == QEvent::KeyPress && SelectedLine() != nullptr) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      RunGuarded([this] { EditSelected(); });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

GameSearch GameBrowserDialog::TypedSearch() const {
  GameSearch search;
  search.gameNumber = ToAnsi(ui_->gameNumber->text());
  search.compDayNumber = ToAnsi(ui_->compDayNumber->text());
  search.round = ToAnsi(ui_->round->text());
  search.playerNumber = ToAnsi(ui_->playerNumber->text());
  search.datePattern = ToAnsi(ui_->datePattern->text());
  return search;
}

void GameBrowserDialog::Search() {
  ui_->list->clear();
  ShowCount();
  shown_ = TypedSearch();
  if (shown_.LeadingCriterion() == GameSearch::Lead::Nothing) {
    SearchHintDialog hint(this);
    runner_.Run(hint);
    return;
  }
  // A search by date may find the games of years: the wait cursor shows
  // until the list is filled. The walk over the games is the first half of
  // the work, the list the second.
  WaitCursor wait(context_.services);
  WorkProgress progress(QStringLiteral("Searching the games"), this);
  const WalkProgress report = progress.Reporter();
  const std::vector<FoundGame> found = FindGames(context_.games, context_.compDays, shown_, PartOf(report, 0, 2));
  const auto count = static_cast<std::int32_t>(found.size());
  std::vector<std::pair<QString, std::string>> lines;  // line, game number
  for (const FoundGame& game : found) {
    const std::string name = context_.players.PlayerDisplayName(game.game.PlayerNumber());
    lines.emplace_back(FromAnsi(MatchingGameLine(game.game, game.date, name)), game.game.GameNumber());
  }
  std::sort(lines.begin(), lines.end());
  const WalkProgress filling = PartOf(report, 1, 2);
  for (std::int32_t i = 0; i < count; ++i) {
    ReportWalk(filling, i, count);
    ui_->list->addItem(NumberedLine(lines[i].second, lines[i].first));
  }
  ShowCount();
}

// The line goes where the list's order by text puts it.
QListWidgetItem* GameBrowserDialog::AddLine(const GameRecord& game, const std::string& date) {
  const QString line = FromAnsi(MatchingGameLine(game, date, context_.players.PlayerDisplayName(game.PlayerNumber())));
  int row = 0;
  while (row < ui_->list->count() && ui_->list->item(row)->text() < line) ++row;
  QListWidgetItem* item = NumberedLine(game.GameNumber(), line);
  ui_->list->insertItem(row, item);
  return item;
}

void GameBrowserDialog::ShowCount() { ui_->count->setText(FromAnsi(TwoDigits(ui_->list->count()))); }

QListWidgetItem* GameBrowserDialog::SelectedLine() const {
  const QList<QListWidgetItem*> selected = ui_->list->selectedItems();
  return selected.isEmpty() ? nullptr : selected.front();
}

// The changed game keeps a line, with its new score, when the search that
// filled the list would still find it; that line stays selected. A line
// that goes selects no other, so that Delete next never hits another game.
void GameBrowserDialog::EditSelected() {
  QListWidgetItem* line = SelectedLine();
  if (line == nullptr) return;
  const std::optional<GameTable::Found> found = context_.games.FindGame(LineNumber(line));
  if (!found) return;
  const GameRecord& stored = found->game;
  GameDialog dialog(context_.players, context_.compDays, context_.services, runner_, this);
  dialog.SetEntry(EntryOf(stored));
  if (runner_.Run(dialog) != QDialog::Accepted) return;
  const GameEntry entry = dialog.Entry();
  const GameRecord changed = GameRecord::FromEntry(entry);
  context_.games.Replace(found->index, changed);

  delete line;
  ui_->list->clearSelection();
  const std::string date = entry.Text(GameEntry::kDayDate);
  if (shown_.Matches(changed, date)) ui_->list->setCurrentItem(AddLine(changed, date));
  ShowCount();
  // A game moved to another day leaves the old day's windows stale too.
  if (stored.CompDayNumber() != changed.CompDayNumber()) NotifyGamesChanged(context_, stored.CompDayNumber());
  NotifyGamesChanged(context_, changed.CompDayNumber());
}

void GameBrowserDialog::DeleteSelected() {
  QListWidgetItem* line = SelectedLine();
  if (line == nullptr) return;
  if (context_.services.Message(this, QStringLiteral("Are you sure about that ?"), QStringLiteral("Delete"),
                                Services::Icon::Question, Services::Buttons::YesNo) != Services::Answer::Yes) {
    return;
  }
  const std::optional<GameRecord> deleted = context_.games.DeleteGame(LineNumber(line));
  if (!deleted) return;

  delete line;
  ui_->list->clearSelection();
  ShowCount();
  NotifyGamesChanged(context_, deleted->CompDayNumber());
}

void GameBrowserDialog::SearchDay() {
  CompDaySearchDialog search(context_.compDays, this);
  if (runner_.Run(search) != QDialog::Accepted) return;
  ui_->compDayNumber->setText(FromAnsi(search.Number()));
  ui_->round->setFocus(Qt::OtherFocusReason);
}

void GameBrowserDialog::SearchPlayer() {
  PlayerSearchDialog search(context_.players, this);
  if (runner_.Run(search) != QDialog::Accepted) return;
  ui_->playerNumber->setText(FromAnsi(search.Number()));
  ui_->datePattern->setFocus(Qt::OtherFocusReason);
}

}  // namespace kelvaro
