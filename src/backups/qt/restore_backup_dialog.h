#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "backups/backups.h"
#include "dialogs/qt/dialog_runner.h"

namespace Ui {
class RestoreBackupDialog;
}

namespace kelvaro {

struct CommandContext;

// "Restore Backup": the backups of the data folder, newest first, each with
// its date, time, the command that made it and its counts of players, days
// and games. A damaged one is shown greyed with the reason and cannot be
// chosen; "Restore" is enabled while a sound one is selected.
class RestoreBackupDialog : public QDialog {
  Q_OBJECT
 public:
  explicit RestoreBackupDialog(std::vector<BackupInfo> backups, QWidget* parent = nullptr);
  ~RestoreBackupDialog() override;

  // The selected backup; nullptr when none is.
  const BackupInfo* Chosen() const;

 private:
  std::unique_ptr<Ui::RestoreBackupDialog> ui_;
  std::vector<BackupInfo> backups_;
};

// "Restore &Backup..." (&Misc): lists the backups; the chosen one is put back
// after a Yes/No question (the tables of that moment are saved as one more
// backup first, so that a restore can be undone), and the program then
// opens the restored tables as if it had been started on them.
void RestoreBackupCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

}  // namespace kelvaro
