#include "stats/qt/player_stats_dialog.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <algorithm>
#include <string>
#include <vector>

#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "base/qt/control_id.h"
#include "base/qt/fatal_error.h"
#include "base/qt/services.h"
#include "dialogs/qt/number_lines.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "stats/player_stats.h"
#include "stats/player_stats_dialog_controls.h"
#include "stats/player_stats_view.h"
#include "ui_player_stats_dialog.h"

namespace kelvaro {
namespace {

// The value fields keep the width of their widest usual text (counts up to
// 888.888, as a player of some 50.000 games has), so that the dialog
// does not change its size while it fills them.
void ReserveWidth(QLabel* field, const QStringList& widestTexts) {
  int widest = 0;
  for (const QString& text : widestTexts) widest = std::max(widest, field->fontMetrics().horizontalAdvance(text));
  field->setMinimumWidth(widest + 2 * field->frameWidth() + 2 * field->margin() + 4);
}

constexpr bool IsChanceField(int id) {
  using namespace player_stats_dialog;
  return id >= kFirstShotChances && id < kSecondShotChances + kChanceFields;
}

}  // namespace

PlayerStatsDialog::PlayerStatsDialog(PlayerTable& players, GameTable& games, Services& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PlayerStatsDialog>()), games_(games), services_(services) {
  ui_->setupUi(this);
  for (QLabel* field : findChildren<QLabel*>()) {
    const int id = ControlId(field);
    if (id == 0) continue;
    ReserveWidth(field, IsChanceField(id) ? QStringList{"100.00"} : QStringList{"888.888", "100.00 %"});
  }
  // The heading over the first column of chances takes two lines.
  QLabel* heading = ui_->chanceHeading;
  heading->setMinimumWidth(heading->fontMetrics().horizontalAdvance(heading->text()) / 2 + 16);
  FillPlayerList(players);
  connect(ui_->list, &QListWidget::itemSelectionChanged, this, Guarded([this] { EvaluateSelection(); }));
  connect(ui_->ok, &QPushButton::clicked, this, &PlayerStatsDialog::accept);
}

PlayerStatsDialog::~PlayerStatsDialog() = default;

void PlayerStatsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (ui_->list->currentRow() < 0) ChooseFirstLine(ui_->list);
}

// The active records of the player file, each as "number  firstname name",
// in the order of their texts (so by number).
void PlayerStatsDialog::FillPlayerList(PlayerTable& players) {
  struct Line {
    std::string number;
    std::string text;
  };
  std::vector<Line> lines;
  for (const PlayerEntry& player : players.RecordsInFileOrder())
    lines.push_back({player.number, player.number + "  " + player.DisplayName()});
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.text < b.text; });
  for (const Line& line : lines) AddNumberLine(ui_->list, line.number, line.text);
}

// Every change of the list's selection ends here; only a line other than
// the one shown is evaluated. A selection changed while an evaluation runs
// is evaluated after it, not inside it.
void PlayerStatsDialog::EvaluateSelection() {
  if (evaluating_) return;
  const QScopedValueRollback<bool> busy(evaluating_, true);
  for (;;) {
    const QList<QListWidgetItem*> selected = ui_->list->selectedItems();
    if (selected.isEmpty()) return;
    const int row = ui_->list->row(selected.front());
    if (row == lastEvaluated_) return;
    const WaitCursor wait(services_);
    const PlayerStats stats = CollectPlayerStats(games_, LineNumber(selected.front()),
                                                 [this](std::int32_t evaluatedGames) { ShowProgress(evaluatedGames); });
    ShowStats(stats);
    lastEvaluated_ = row;
  }
}

// The count is painted at once. User input waits until the evaluation has
// ended, so no second one can start inside this one.
void PlayerStatsDialog::ShowProgress(std::int32_t evaluatedGames) {
  ui_->evaluated->setText(FromAnsi(GroupedNumber(evaluatedGames)));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PlayerStatsDialog::ShowStats(const PlayerStats& stats) {
  for (const StatsRow& row : PlayerStatsRows(stats)) {
    FindControl<QLabel>(this, row.id)->setText(FromAnsi(row.text));
    if (row.id2 != 0) FindControl<QLabel>(this, row.id2)->setText(FromAnsi(row.text2));
  }
}

void PlayerStatisticsCommand(CommandContext& context, DialogRunner& runner) {
  PlayerStatsDialog dialog(context.players, context.games, context.services, context.parent);
  runner.Run(dialog);
}

}  // namespace kelvaro
