#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "stats/game_list_search.h"

class QLabel;

namespace Ui {
class GameListDialog;
}

namespace kelvaro {

class DialogRunner;
struct CommandContext;

// Dialog 1014 "Games": lists up to 99 games by player, round, date and a
// score range, ordered by score or by date, and shows the ten frames and
// the score of the game on the selected line. It changes nothing.
class GameListDialog : public QDialog {
  Q_OBJECT

 public:
  GameListDialog(CommandContext& context, DialogRunner& runner);
  ~GameListDialog() override;

 private:
  GameListSearch TypedSearch() const;
  void Search();
  void ShowSelectedGame();
  void SearchPlayer();

  std::unique_ptr<Ui::GameListDialog> ui_;
  CommandContext& context_;
  DialogRunner& runner_;
  // The games listed, line i showing item i.
  GameList listed_;
  // The balls of the game shown: the first and second of frames 1 to 10,
  // then the third of frame 10.
  std::array<QLabel*, 21> balls_{};
};

}  // namespace kelvaro
