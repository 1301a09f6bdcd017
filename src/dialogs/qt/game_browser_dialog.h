#pragma once

#include <QDialog>
#include <memory>

#include "stats/game_search.h"

class QListWidgetItem;

namespace Ui {
class GameBrowserDialog;
}

namespace kelvaro {

class DialogRunner;
struct CommandContext;

// Dialog 1009 "Games": finds stored games by game number, player, date,
// day and round, one line per game sorted by game number, and changes (in
// the game dialog) or deletes the game of the selected line. Every change
// is written to the games table at once and sent out as the refresh
// notice of the game's day. A double-click on a line, or Enter on it,
// edits its game.
class GameBrowserDialog : public QDialog {
  Q_OBJECT

 public:
  GameBrowserDialog(CommandContext& context, DialogRunner& runner);
  ~GameBrowserDialog() override;

 protected:
  // Enter on a selected line of the list edits it instead of searching.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GameSearch TypedSearch() const;
  void Search();
  QListWidgetItem* AddLine(const GameRecord& game, const std::string& date);
  void ShowCount();
  QListWidgetItem* SelectedLine() const;
  void EditSelected();
  void DeleteSelected();
  void SearchDay();
  void SearchPlayer();

  std::unique_ptr<Ui::GameBrowserDialog> ui_;
  CommandContext& context_;
  DialogRunner& runner_;
  // The search that filled the list: a changed game keeps its line when
  // this search would still find it.
  GameSearch shown_;
};

}  // namespace kelvaro
