#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "records/game_record.h"

namespace Ui {
class GameDialog;
}

namespace kelvaro {

class CompDayTable;
class DialogRunner;
class FrameCells;
class PlayerTable;
class Services;

// Dialog 1006 "Game": one game's competition day, round, player and ten
// frames. It shows what it finds for the day and the player, completes a
// player number typed by its last digits, and shows the score before it
// lets the game be stored: the first Ok after a change of the frames shows
// the new score, the next one closes when every check passes.
class GameDialog : public QDialog {
  Q_OBJECT

 public:
  GameDialog(PlayerTable& players, CompDayTable& compDays, Services& services, DialogRunner& runner,
             QWidget* parent = nullptr);
  ~GameDialog() override;

  // Shows the entry and looks up its player and its day. The focus starts
  // on "&Comp.", or on the player number when the day and the round are
  // given already.
  void SetEntry(const GameEntry& entry);
  GameEntry Entry() const;

  // Whether frame 1..10 is marked as refused by the last Ok.
  bool IsFrameMarked(int frame) const;

  // Game after game in one open window: an accepted Ok hands the game to
  // `next`, which stores it and gives the entry of the next game to show,
  // or nothing to end the dialog (accepted). The window never closes
  // between two games, so that nothing typed right after Enter goes astray.
  using NextGame = std::function<std::optional<GameEntry>(const GameEntry& accepted)>;
  void SetNextGame(NextGame next) { nextGame_ = std::move(next); }

  void accept() override;

 protected:
  // Leaving the player number or the day number looks them up.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlayerLookup();
  void DayLookup();
  void SearchDay();
  void SearchPlayer();

  std::unique_ptr<Ui::GameDialog> ui_;
  std::unique_ptr<FrameCells> cells_;
  PlayerTable& players_;
  CompDayTable& compDays_;
  DialogRunner& runner_;
  NextGame nextGame_;
};

}  // namespace kelvaro
