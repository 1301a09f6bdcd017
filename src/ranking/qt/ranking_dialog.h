#pragma once

#include <QDialog>
#include <memory>

#include "dialogs/qt/dialog_runner.h"
#include "ranking/qt/rank_line_columns.h"

namespace Ui {
class RankingDialog;
}

namespace kelvaro {

class CompDayTable;
class GameTable;
class PlayerTable;
class Ranking;
class Services;
struct CommandContext;

// Dialog 1012 "Ranking of all Players": today's date (430), the number of
// ranked players (431), one line per player with rank, whole points and
// name (432), and the day results that make up the chosen player's total
// (dates 530 to 541, points 542 to 553). It owns the ranking it shows.
class RankingDialog : public QDialog {
  Q_OBJECT

 public:
  // Computes the ranking at once, under the wait cursor and with the
  // progress window, before the dialog is shown.
  RankingDialog(GameTable& games, CompDayTable& compDays, const PlayerTable& players, Services& services,
                QWidget* parent = nullptr);
  ~RankingDialog() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceColumnHeads();
  void ShowResults();

  std::unique_ptr<Ui::RankingDialog> ui_;
  std::unique_ptr<Ranking> ranking_;
  RankColumns columns_;
};

// "Player&ranking..." (2008): the ranking dialog over the main window's
// tables.
void PlayerRankingCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

}  // namespace kelvaro
