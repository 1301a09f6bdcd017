/*
 * Opens the three tables one after another and stops with a TableError at the first that reports a
 * problem.
 */
#include "app/tables.h"

#include <QDir>

#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "storage/file_path.h"

namespace kelvaro {
namespace {

void ThrowIfUnusable(const DbfTable& table) {
  if (table.Problem().empty()) return;
  // Made absolute so that the message shows which folder was used.
  const QString path = QDir::current().absoluteFilePath(QString::fromStdString(ResolvePath(table.FileName())));
  throw TableError("The table " + QDir::toNativeSeparators(path).toStdString() + " " + table.Problem() + ".");
}

}  // namespace

Tables::Tables() {
  players_ = std::make_unique<PlayerTable>();
  ThrowIfUnusable(players_->Table());
  compDays_ = std::make_unique<CompDayTable>();
  ThrowIfUnusable(*compDays_);
  games_ = std::make_unique<GameTable>();
  ThrowIfUnusable(*games_);
}

// Without these resets the members would go in reverse order, the games table first.
Tables::~Tables() {
  players_.reset();
  compDays_.reset();
  games_.reset();
}

}  // namespace kelvaro
