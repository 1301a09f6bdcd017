/*
 * Computes the ranking, lists one line per player and shows the day results of the chosen line.
 * The constructor finishes the ranking before it sets up any control, then fills the list and
 * connects the signals. From then on a change of selection refills the result rows, while showing,
 * resizing and sideways scrolling move the column heads. Lines and heads take their positions from
 * the same column offsets.
 */
#include "ranking/qt/ranking_dialog.h"

#include <QScrollBar>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "base/qt/control_id.h"
#include "base/qt/services.h"
#include "dialogs/qt/number_lines.h"
#include "ranking/qt/rank_line_columns.h"
#include "ranking/qt/ranking_dialog_controls.h"
#include "ranking/qt/ranking_progress_window.h"
#include "ranking/ranking.h"
#include "records/conventions.h"
#include "ui_ranking_dialog.h"

namespace kelvaro {
namespace {

// The callback refers to the local progress window, so it may be called only until this returns;
// the window is destroyed then, before the dialog appears.
std::unique_ptr<Ranking> ComputeRanking(GameTable& games, CompDayTable& compDays, const PlayerTable& players,
                                        Services& services, QWidget* parent) {
  const WaitCursor wait(services);
  RankingProgressWindow progress(parent);
  progress.show();
  return std::make_unique<Ranking>(games, compDays, players,
                                   [&](std::int32_t current, std::int32_t total, const std::string& dayText) {
                                     progress.ShowProgress(current, total, dayText);
                                   });
}

}  // namespace

RankingDialog::RankingDialog(GameTable& games, CompDayTable& compDays, const PlayerTable& players, Services& services,
                             QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::RankingDialog>()),
      ranking_(ComputeRanking(games, compDays, players, services, parent)) {
  ui_->setupUi(this);
  // Sample texts reserve the widths, so that the result columns do not collapse while their rows
  // are empty.
  const QFontMetrics metrics = fontMetrics();
  for (int k = 0; k < ranking_dialog::kResults; ++k) {
    FindControl<QLabel>(this, ranking_dialog::kFirstDate + k)
        ->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("88.88.")) + 12);
    FindControl<QLabel>(this, ranking_dialog::kFirstPoints + k)
        ->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("8888.8")) + 12);
  }
  ui_->today->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("88.88.8888")) + 12);
  ui_->count->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("8.888")) + 12);

  // By rank, then as the texts of the lines order equal ranks (their
  // totals, then their names): as texts alone rank 100 would come before 11.
  std::vector<std::pair<std::int32_t, std::string>> lines;
  for (std::size_t i = 0; i < ranking_->RankedCount(); ++i)
    lines.emplace_back(ranking_->Entry(i).rank, ranking_->RankLine(i));
  std::sort(lines.begin(), lines.end());
  QStringList texts;
  for (const auto& [rank, line] : lines) texts << FromAnsi(line);
  ui_->list->addItems(texts);
  ui_->list->setUniformItemSizes(true);
  // Measured in the list's font, which may differ from the dialog's.
  columns_ = RankColumns::Of(texts, ui_->list->fontMetrics());
  // The view does not take ownership of a delegate; the list as its parent deletes it. The
  // delegate keeps its own copy of the columns.
  ui_->list->setItemDelegate(new RankLineDelegate(columns_, ui_->list));
  ui_->today->setText(FromAnsi(TodayText()));
  ui_->count->setText(FromAnsi(GroupedNumber(static_cast<std::int32_t>(ranking_->RankedCount()))));

  connect(ui_->list, &QListWidget::itemSelectionChanged, this, &RankingDialog::ShowResults);
  connect(ui_->list->horizontalScrollBar(), &QScrollBar::valueChanged, this, &RankingDialog::PlaceColumnHeads);
  connect(ui_->ok, &QPushButton::clicked, this, &RankingDialog::accept);
  // Comes after the connections, so that a selection made here reaches ShowResults and fills the
  // rows.
  ChooseFirstLine(ui_->list);
}

// Defined here because deleting the two owned objects needs their complete types, which the header
// only declares.
RankingDialog::~RankingDialog() = default;

// The heads follow the list wherever the layout puts it.
void RankingDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceColumnHeads();
}

void RankingDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceColumnHeads();
}

// The heads stand over the columns of the lines, also when the list is
// scrolled sideways.
void RankingDialog::PlaceColumnHeads() {
  QListWidget* list = ui_->list;
  const int scrolled = list->horizontalScrollBar()->value();
  // The point goes through the dialog because mapTo and mapFrom need a common ancestor. With a
  // text start of 3 and a scroll of 40 pixels it lies at -37 in the viewport, so the heads move
  // left with the lines.
  const QPoint lineStart = list->viewport()->mapTo(this, QPoint(RankLineDelegate::TextStart(list) - scrolled, 0));
  const int x = ui_->columnHeads->mapFrom(this, lineStart).x();
  ui_->rankHead->move(x, 0);
  ui_->pointsHead->move(x + columns_.points, 0);
  ui_->nameHead->move(x + columns_.name, 0);
}

// The day results of the chosen line's player; rows of less than 0.05
// points, and all rows when no line is chosen, stay empty.
void RankingDialog::ShowResults() {
  const QList<QListWidgetItem*> selected = ui_->list->selectedItems();
  std::string name;
  if (!selected.isEmpty()) {
    // The item still holds the whole line, although the delegate paints it in parts; the name
    // after the tab is the key for the lookups below.
    const std::string line = ToAnsi(selected.front()->text());
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos) name = line.substr(tab + 1);
  }
  // Each pass writes all twelve rows, which clears what the previous player left. Row 3, for
  // instance, is the controls 533 and 545.
  for (int k = 0; k < ranking_dialog::kResults; ++k) {
    const std::string points = name.empty() ? std::string() : ranking_->ResultPoints(name, k);
    const bool shown = !points.empty() && points != kNoPointsText;
    FindControl<QLabel>(this, ranking_dialog::kFirstDate + k)
        ->setText(shown ? FromAnsi(ranking_->ResultDate(name, k)) : QString());
    FindControl<QLabel>(this, ranking_dialog::kFirstPoints + k)->setText(shown ? FromAnsi(points) : QString());
  }
}

void PlayerRankingCommand(CommandContext& context, DialogRunner& runner) {
  // The dialog and its ranking live only for this call, so each command computes the ranking anew,
  // and the runner must be done with the dialog when Run returns.
  RankingDialog dialog(context.games, context.compDays, context.players, context.services, context.parent);
  runner.Run(dialog);
}

}  // namespace kelvaro
