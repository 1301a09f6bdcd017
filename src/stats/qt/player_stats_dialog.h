#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

#include "dialogs/qt/dialog_runner.h"

namespace Ui {
class PlayerStatsDialog;
}

namespace kelvaro {

class GameTable;
class PlayerTable;
class Services;
struct CommandContext;
struct PlayerStats;

// Dialog 1011 "Player Statistics": every active player in a list (399);
// choosing one sums all of the player's games and shows the statistics,
// counting the evaluated games (398) while it sums them. It only reads the
// tables.
class PlayerStatsDialog : public QDialog {
  Q_OBJECT

 public:
  PlayerStatsDialog(PlayerTable& players, GameTable& games, Services& services, QWidget* parent = nullptr);
  ~PlayerStatsDialog() override;

 protected:
  // The first player is chosen and evaluated when the dialog shows.
  void showEvent(QShowEvent* event) override;

 private:
  void FillPlayerList(PlayerTable& players);
  void EvaluateSelection();
  void ShowProgress(std::int32_t evaluatedGames);
  void ShowStats(const PlayerStats& stats);

  std::unique_ptr<Ui::PlayerStatsDialog> ui_;
  GameTable& games_;
  Services& services_;
  int lastEvaluated_ = -1;
  bool evaluating_ = false;
};

// "&Player Statistics..." (2007): the statistics dialog over the main
// window's tables.
void PlayerStatisticsCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

}  // namespace kelvaro
