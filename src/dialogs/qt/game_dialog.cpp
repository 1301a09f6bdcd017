#include "dialogs/qt/game_dialog.h"

#include <QFocusEvent>

#include "base/ansi_text.h"
#include "base/qt/fatal_error.h"
#include "dialogs/qt/checked_fields.h"
#include "dialogs/qt/comp_day_search_dialog.h"
#include "dialogs/qt/dialog_runner.h"
#include "dialogs/qt/frame_cells.h"
#include "dialogs/qt/player_search_dialog.h"
#include "dialogs/qt/refusal_line.h"
#include "records/comp_day_table.h"
#include "records/player_table.h"
#include "records/scoring.h"
#include "storage/table_opening.h"
#include "ui_game_dialog.h"

namespace kelvaro {
namespace {

// Room for a looked-up text as wide as the sample: the text shown never
// widens the dialog (which must fit the main window); a longer one is cut
// at the edge of its field.
void ReserveRoom(QLabel* label, const QString& sample) {
  label->setFixedWidth(label->fontMetrics().horizontalAdvance(sample) + 2 * label->frameWidth() + 6);
}

// A button as wide as its text needs, not the style's usual minimum.
void FitToText(QPushButton* button) {
  button->setMaximumWidth(button->fontMetrics().horizontalAdvance(button->text().remove('&')) + 24);
}

// "Frame 4 is not valid.", "Frames 4 and 7 are not valid.", or nothing
// when every frame is valid.
QString RefusedFrames(const std::array<bool, FrameCells::kFrames>& valid) {
  QStringList numbers;
  for (int frame = 1; frame <= FrameCells::kFrames; ++frame) {
    if (!valid[frame - 1]) numbers << QString::number(frame);
  }
  if (numbers.isEmpty()) return {};
  if (numbers.size() == 1) return QStringLiteral("Frame %1 is not valid.").arg(numbers.front());
  const QString last = numbers.takeLast();
  return QStringLiteral("Frames %1 and %2 are not valid.").arg(numbers.join(QStringLiteral(", ")), last);
}

}  // namespace

GameDialog::GameDialog(PlayerTable& players, CompDayTable& compDays, Services& services, DialogRunner& runner,
                       QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::GameDialog>()),
      players_(players),
      compDays_(compDays),
      runner_(runner) {
  ui_->setupUi(this);
  ui_->refusals->Watch(services);
  // Each column as wide as its longer field: the dates whole, the texts as
  // long as their table fields in letters of about the average width of
  // names ("s"); the numbers' fields as wide as eight digits.
  const QString date = QStringLiteral("88.88.8888");
  for (auto [label, sample] : {std::pair{ui_->dayDate, QString(20, 's')},
                               {ui_->name, QString(20, 's')},
                               {ui_->facility, QString(30, 's')},
                               {ui_->firstname, QString(30, 's')},
                               {ui_->lane, date},
                               {ui_->born, date}}) {
    ReserveRoom(label, sample);
  }
  for (QLineEdit* number : std::initializer_list<QLineEdit*>{ui_->compDayNumber, ui_->playerNumber}) {
    number->setFixedWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("88888888")) + 14);
  }
  FitToText(ui_->compButton);
  FitToText(ui_->playerButton);
  cells_ = std::make_unique<FrameCells>(
      std::array<QLineEdit*, FrameCells::kCount>{
          ui_->cell231, ui_->cell232, ui_->cell233, ui_->cell234, ui_->cell235, ui_->cell236, ui_->cell237,
          ui_->cell238, ui_->cell239, ui_->cell240, ui_->cell241, ui_->cell242, ui_->cell243, ui_->cell244,
          ui_->cell245, ui_->cell246, ui_->cell247, ui_->cell248, ui_->cell249, ui_->cell250, ui_->cell251},
      ui_->ok);
  ui_->playerNumber->installEventFilter(this);
  ui_->compDayNumber->installEventFilter(this);
  connect(ui_->compButton, &QPushButton::clicked, this, Guarded([this] { SearchDay(); }));
  connect(ui_->playerButton, &QPushButton::clicked, this, Guarded([this] { SearchPlayer(); }));
  connect(ui_->ok, &QPushButton::clicked, this, Guarded([this] { accept(); }));
  connect(ui_->cancel, &QPushButton::clicked, this, &GameDialog::reject);
}

GameDialog::~GameDialog() = default;

void GameDialog::SetEntry(const GameEntry& entry) {
  ui_->gameNumber->setText(FromAnsi(entry.Text(GameEntry::kGameNumber)));
  ui_->round->setText(FromAnsi(entry.Text(GameEntry::kRound)));
  ui_->compDayNumber->setText(FromAnsi(entry.Text(GameEntry::kCompDayNumber)));
  ui_->dayDate->setText(FromAnsi(entry.Text(GameEntry::kDayDate)));
  ui_->facility->setText(FromAnsi(entry.Text(GameEntry::kFacility)));
  ui_->lane->setText(FromAnsi(entry.Text(GameEntry::kLane)));
  ui_->playerNumber->setText(FromAnsi(entry.Text(GameEntry::kPlayerNumber)));
  ui_->name->setText(FromAnsi(entry.Text(GameEntry::kName)));
  ui_->firstname->setText(FromAnsi(entry.Text(GameEntry::kFirstname)));
  ui_->born->setText(FromAnsi(entry.Text(GameEntry::kBorn)));
  for (std::size_t cell = 0; cell < FrameCells::kCount; ++cell) cells_->SetBall(cell, entry.Cell(cell));
  ui_->score->setText(FromAnsi(entry.Text(GameEntry::kScore)));
  PlayerLookup();
  DayLookup();
  const bool dayAndRoundGiven = !ui_->compDayNumber->text().isEmpty() && !ui_->round->text().isEmpty();
  (dayAndRoundGiven ? static_cast<QWidget*>(ui_->playerNumber) : ui_->compButton)->setFocus(Qt::OtherFocusReason);
}

GameEntry GameDialog::Entry() const {
  GameEntry entry;
  entry.SetText(GameEntry::kGameNumber, ToAnsi(ui_->gameNumber->text()));
  entry.SetText(GameEntry::kRound, ToAnsi(ui_->round->text()));
  entry.SetText(GameEntry::kCompDayNumber, ToAnsi(ui_->compDayNumber->text()));
  entry.SetText(GameEntry::kDayDate, ToAnsi(ui_->dayDate->text()));
  entry.SetText(GameEntry::kFacility, ToAnsi(ui_->facility->text()));
  entry.SetText(GameEntry::kLane, ToAnsi(ui_->lane->text()));
  entry.SetText(GameEntry::kPlayerNumber, ToAnsi(ui_->playerNumber->text()));
  entry.SetText(GameEntry::kName, ToAnsi(ui_->name->text()));
  entry.SetText(GameEntry::kFirstname, ToAnsi(ui_->firstname->text()));
  entry.SetText(GameEntry::kBorn, ToAnsi(ui_->born->text()));
  for (std::size_t cell = 0; cell < FrameCells::kCount; ++cell) entry.SetCell(cell, cells_->Ball(cell));
  entry.SetText(GameEntry::kScore, ToAnsi(ui_->score->text()));
  return entry;
}

bool GameDialog::IsFrameMarked(int frame) const { return cells_->IsMarked(frame); }

bool GameDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // Only a move of the focus inside the dialog leaves a control; another
    // window coming to the front or a context menu does not.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      RunGuarded([&] {
        if (watched == ui_->playerNumber) PlayerLookup();
        if (watched == ui_->compDayNumber) DayLookup();
      });
    }
  }
  return QDialog::eventFilter(watched, event);
}

// A number of fewer than 8 characters is completed from the last digits of
// a player's number. An empty number leaves the shown player as it is.
void GameDialog::PlayerLookup() {
  std::string number = ToAnsi(ui_->playerNumber->text());
  if (number.empty()) return;
  if (number.size() < kNumberLength) {
    number = players_.CompleteNumber(number);
    ui_->playerNumber->setText(FromAnsi(number));
  }
  const PlayerEntry player = players_.FindPlayerEntry(number).value_or(PlayerEntry{});
  ui_->name->setText(FromAnsi(player.name));
  ui_->firstname->setText(FromAnsi(player.firstname));
  ui_->born->setText(FromAnsi(player.born));
}

// A number that finds no active day clears the day's texts.
void GameDialog::DayLookup() {
  CompDayEntry day;
  {
    const TableOpening opened(compDays_);
    std::int32_t index = 0;
    char deletedFlag = ' ';
    if (compDays_.FindFirst("Number", ToAnsi(ui_->compDayNumber->text()), index)) {
      compDays_.ReadCompDay(index, day, deletedFlag);
    }
  }
  ui_->dayDate->setText(FromAnsi(day.date));
  ui_->facility->setText(FromAnsi(day.facility));
  ui_->lane->setText(FromAnsi(day.lane));
}

void GameDialog::SearchDay() {
  CompDaySearchDialog search(compDays_, this);
  if (runner_.Run(search) != QDialog::Accepted) return;
  ui_->compDayNumber->setText(FromAnsi(search.Number()));
  DayLookup();
  ui_->round->setFocus(Qt::OtherFocusReason);
}

void GameDialog::SearchPlayer() {
  PlayerSearchDialog search(players_, this);
  if (runner_.Run(search) != QDialog::Accepted) return;
  ui_->playerNumber->setText(FromAnsi(search.Number()));
  PlayerLookup();
  ui_->cell231->setFocus(Qt::OtherFocusReason);
}

// The two-step Ok: when the score of the cells differs from the one shown,
// it is shown and the dialog stays open; otherwise the game is accepted
// when the round, day and player numbers are given, the player exists and
// every frame is valid. One refusal beeps once and says why.
void GameDialog::accept() {
  // The control that Ok leaves (Enter pressed in it) counts as left.
  PlayerLookup();
  DayLookup();
  cells_->ApplyStrikeShorthand();

  const bool fieldsAccepted = FieldsCanClose({ui_->round, ui_->compDayNumber, ui_->playerNumber}, *ui_->refusals);
  std::array<bool, FrameCells::kFrames> frames{};
  for (int frame = 1; frame <= FrameCells::kFrames; ++frame) {
    frames[frame - 1] = FrameIsValid(frame, cells_->First(frame), cells_->Second(frame), cells_->Third());
  }
  cells_->MarkFrames(frames);

  const GameRecord game = GameRecord::FromEntry(Entry());
  if (game.ScoreValue() != TextToInt(ToAnsi(ui_->score->text()))) {
    ui_->score->setText(FromAnsi(GroupedNumber(game.ScoreValue())));
    return;
  }
  if (!fieldsAccepted) return;
  if (ui_->name->text().isEmpty()) {
    ui_->refusals->Refuse(QStringLiteral("No player with number %1.").arg(ui_->playerNumber->text()),
                          ui_->playerNumber);
    return;
  }
  if (const QString refused = RefusedFrames(frames); !refused.isEmpty()) {
    ui_->refusals->Refuse(refused);
    return;
  }
  if (nextGame_) {
    if (const std::optional<GameEntry> next = nextGame_(Entry())) {
      SetEntry(*next);
      return;
    }
  }
  QDialog::accept();
}

}  // namespace kelvaro
