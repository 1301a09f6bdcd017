#pragma once

#include <QDialog>
#include <memory>

#include "records/player_table.h"

namespace Ui {
class PlayerDialog;
}

namespace kelvaro {

class Services;

// Dialog 1002 "Player": edits one player's name, first name, date of birth
// and gender; the number is shown but cannot be changed. Ok closes only
// when the name, the first name and the date of birth pass their checks.
class PlayerDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PlayerDialog(Services& services, QWidget* parent = nullptr);
  ~PlayerDialog() override;

  void SetEntry(const PlayerEntry& entry);
  // The entry with the texts as accepted (the date rewritten) and the gender chosen.
  PlayerEntry Entry() const;

  void accept() override;

 private:
  std::unique_ptr<Ui::PlayerDialog> ui_;
  PlayerEntry entry_;
};

}  // namespace kelvaro
