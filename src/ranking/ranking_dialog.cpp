/*
 * Computes the ranking while the dialog is being constructed, fills a list with one line per
 * player and shows the selected player's day results in twelve rows of labels. The ranking is kept
 * as a member, so choosing a line only queries it. What ties a list line to its player is the
 * display name after the tab: ShowResults cuts it out of the line's text and looks the results up
 * by it.
 */
#include "ranking/ranking_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/ansi_text.h"
#include "app/command_context.h"
#include "app/control_id.h"
#include "app/services.h"
#include "ranking/ranking.h"
#include "ranking/ranking_progress_window.h"
#include "records/conventions.h"
#include "ui_ranking_dialog.h"

namespace kelvaro {
namespace {

// Row k has its date in control 530 + k and its points in control 542 + k, so the third row uses
// 532 and 544. With more than twelve rows the date ids would run into the points ids.
constexpr int kFirstDateId = 530;
constexpr int kFirstPointsId = 542;
constexpr int kShownResults = 12;

// The callback refers to the local progress window. That works because the ranking is computed
// inside its constructor and keeps no copy of the callback. On return the window goes first, then
// the wait cursor.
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
  // Creates the controls; the ui_ pointers used below are set only from here on.
  ui_->setupUi(this);
  const QFontMetrics metrics = fontMetrics();
  for (int k = 0; k < kShownResults; ++k) {
    FindControl<QLabel>(this, kFirstDateId + k)
        ->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("88.88.")) + 12);
    FindControl<QLabel>(this, kFirstPointsId + k)
        ->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("8888.8")) + 12);
  }
  ui_->today->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("88.88.8888")) + 12);
  ui_->count->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("8.888")) + 12);

  // The list keeps its lines in the order of their texts; the two-digit
  // rank in front puts them in ranking order.
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < ranking_->RankedCount(); ++i) lines.push_back(ranking_->RankLine(i));
  std::sort(lines.begin(), lines.end());
  for (const std::string& line : lines) ui_->list->addItem(FromAnsi(line));
  ui_->today->setText(FromAnsi(TodayText()));
  ui_->count->setText(FromAnsi(GroupedNumber(static_cast<std::int32_t>(ranking_->RankedCount()))));
  // Must follow the filling of the list, because the name head is placed by the widest line.
  PlaceColumnHeads();

  connect(ui_->list, &QListWidget::itemSelectionChanged, this, &RankingDialog::ShowResults);
  connect(ui_->ok, &QPushButton::clicked, this, &RankingDialog::accept);
}

RankingDialog::~RankingDialog() = default;

// The heads stand over the rank, the points and the name of the lines; the
// names start at the tab stop after the widest points.
void RankingDialog::PlaceColumnHeads() {
  const QListWidget* list = ui_->list;
  const QFontMetrics metrics = list->fontMetrics();
  // The least width, taken from a line with 0 points, which also gives the head its place over an
  // empty list.
  int nameStart = metrics.horizontalAdvance(QStringLiteral("01.    0            \t"));
  for (int row = 0; row < list->count(); ++row) {
    const QString line = list->item(row)->text();
    // In a line without a tab indexOf gives -1, so an empty text is measured and nameStart stays
    // as it is.
    nameStart = std::max(nameStart, metrics.horizontalAdvance(line.left(line.indexOf('\t') + 1)));
  }
  const int textStart = list->frameWidth() + list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
  ui_->rankHead->move(textStart, 0);
  ui_->pointsHead->move(textStart + metrics.horizontalAdvance(QStringLiteral("01.    ")), 0);
  ui_->nameHead->move(textStart + nameStart, 0);
}

// The day results of the chosen line's player; rows of less than 0.05
// points, and all rows when no line is chosen, stay empty.
void RankingDialog::ShowResults() {
  const QList<QListWidgetItem*> selected = ui_->list->selectedItems();
  std::string name;
  if (!selected.isEmpty()) {
    const std::string line = ToAnsi(selected.front()->text());
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos) name = line.substr(tab + 1);
  }
  // Every row is written each time, so that nothing of the previously chosen player stays visible.
  for (int k = 0; k < kShownResults; ++k) {
    const std::string points = name.empty() ? std::string() : ranking_->ResultPoints(name, k);
    const bool shown = !points.empty() && points != kNoPointsText;
    FindControl<QLabel>(this, kFirstDateId + k)->setText(shown ? FromAnsi(ranking_->ResultDate(name, k)) : QString());
    FindControl<QLabel>(this, kFirstPointsId + k)->setText(shown ? FromAnsi(points) : QString());
  }
}

// Each call computes the ranking anew; its tables stay open until the dialog is destroyed on
// return.
void PlayerRankingCommand(CommandContext& context, DialogRunner& runner) {
  RankingDialog dialog(context.games, context.compDays, context.players, context.services, context.parent);
  runner.Run(dialog);
}

}  // namespace kelvaro
