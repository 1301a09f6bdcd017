/*
 * Selects the best games, makes a line of text of each and shows the lines in a list of fixed
 * size. Top20Command gathers the lines and passes them to Top20Dialog, whose constructor sorts
 * them, fills the list and then measures it, before the runner shows the dialog.
 */
#include "stats/qt/top20_dialog.h"

#include <algorithm>

#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "base/qt/services.h"
#include "stats/top20.h"
#include "ui_top20_dialog.h"

namespace kelvaro {

Top20Dialog::Top20Dialog(const std::string& title, std::vector<std::string> lines, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Top20Dialog>()) {
  ui_->setupUi(this);
  ui_->title->setText(FromAnsi(title));
  // The two-digit position in front keeps the lines in ranking order.
  std::sort(lines.begin(), lines.end());
  for (const std::string& line : lines) ui_->list->addItem(FromAnsi(line));
  // Room for twenty lines, as wide as the longest and at least as wide as
  // one with a name of 24 characters.
  QListWidget* list = ui_->list;
  const QFontMetrics metrics = list->fontMetrics();
  int width = metrics.horizontalAdvance(QStringLiteral("20.   88.88.8888    88      888     ")) +
              24 * metrics.averageCharWidth();
  for (int row = 0; row < list->count(); ++row)
    width = std::max(width, metrics.horizontalAdvance(list->item(row)->text()));
  // An empty list has no row to measure, so the font height plus 2 takes its place.
  const int rowHeight = list->count() > 0 ? list->sizeHintForRow(0) : metrics.height() + 2;
  const int frame = 2 * list->frameWidth();
  list->setFixedSize(width + frame + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8,
                     static_cast<int>(kTop20Count) * rowHeight + frame + 4);
  connect(ui_->ok, &QPushButton::clicked, this, &Top20Dialog::accept);
}

// Defined here because the header only declares Ui::Top20Dialog, and unique_ptr needs the complete
// type to delete it.
Top20Dialog::~Top20Dialog() = default;

void Top20Command(CommandContext& context, DialogRunner& runner) {
  std::vector<std::string> lines;
  {
    // The inner block destroys the wait cursor before the dialog runs.
    const WaitCursor wait(context.services);
    const GameItemList top = SelectTop20(context.games, context.players, context.compDays);
    for (std::size_t i = 0; i < top.Count(); ++i) lines.push_back(Top20Line(i, top[i]));
  }
  Top20Dialog dialog(Top20Title(), std::move(lines), context.parent);
  runner.Run(dialog);
}

}  // namespace kelvaro
