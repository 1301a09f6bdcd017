#pragma once

#include <QDialog>
#include <memory>
#include <string>

namespace Ui {
class PlayerSearchDialog;
}

namespace kelvaro {

class PlayerTable;

// Dialog 1008 "Search for Playernumber": every active player in the order
// of the file, and the number of the one chosen.
class PlayerSearchDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PlayerSearchDialog(PlayerTable& players, QWidget* parent = nullptr);
  ~PlayerSearchDialog() override;

  // After Ok: the chosen player's number.
  const std::string& Number() const { return number_; }

  // Without a chosen line Ok fills the list again.
  void accept() override;

 private:
  void Fill();

  std::unique_ptr<Ui::PlayerSearchDialog> ui_;
  PlayerTable& players_;
  std::string number_;
};

}  // namespace kelvaro
