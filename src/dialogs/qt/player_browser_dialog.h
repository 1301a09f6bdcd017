#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class PlayerBrowserDialog;
}

namespace kelvaro {

class DialogRunner;
class GameTable;
class PlayerTable;
class Services;

// Dialog 1003 "Edit Player": every player in a list by number, the current
// one shown above it; steps through them, edits the selected one in the
// "Player" dialog and deletes it after asking (the question says how many
// of the player's games stay without a name). Every change is written to
// the player table at once.
class PlayerBrowserDialog : public QDialog {
  Q_OBJECT

 public:
  PlayerBrowserDialog(PlayerTable& players, GameTable& games, Services& services, DialogRunner& runner,
                      QWidget* parent = nullptr);
  ~PlayerBrowserDialog() override;

  // 1-based position of the current player in the player list.
  int CurrentPosition() const { return current_; }

 private:
  void FillList();
  void ShowCurrent();
  void SelectCurrent();
  void TakeSelection();
  int SelectedRow() const;
  void Step(int by);
  void DeleteSelected();
  void EditSelected();

  std::unique_ptr<Ui::PlayerBrowserDialog> ui_;
  PlayerTable& players_;
  GameTable& games_;
  Services& services_;
  DialogRunner& runner_;
  int current_ = 1;
};

}  // namespace kelvaro
