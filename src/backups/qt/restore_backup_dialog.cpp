/*
 * Lets the user pick one backup and puts its tables back. RestoreBackupCommand gathers the checked
 * backups, shows them in RestoreBackupDialog, asks once more, calls RestoreBackup and, when that
 * succeeds, has the tables reopened. The dialog keeps the list in backups_ and shows it row for
 * row, so a row's index is also the index of its backup, and Chosen relies on that. Cancelling,
 * answering No or a BackupError ends the command before the tables are reopened.
 */
#include "backups/qt/restore_backup_dialog.h"

#include <QPushButton>

#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "base/qt/services.h"
#include "ui_restore_backup_dialog.h"

namespace kelvaro {
namespace {

// "12.03.2024 14:15:03 (import 95030002.kvf: 12 players, 3 competition days, 120 games)"
QString Described(const BackupInfo& backup) {
  return QString::fromStdString(backup.When()) + " (" + FromAnsi(BackupSummary(backup)) + ")";
}

}  // namespace

RestoreBackupDialog::RestoreBackupDialog(std::vector<BackupInfo> backups, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::RestoreBackupDialog>()), backups_(std::move(backups)) {
  ui_->setupUi(this);
  for (const BackupInfo& backup : backups_) {
    const QString when = QString::fromStdString(backup.When());
    const QString made = FromAnsi(backup.command);
    auto* item = new QTreeWidgetItem(ui_->list);
    item->setText(0, when.section(' ', 0, 0));
    item->setText(1, when.section(' ', 1, 1));
    if (backup.Sound()) {
      item->setText(2, made);
      item->setText(3, QString::number(backup.players));
      item->setText(4, QString::number(backup.days));
      item->setText(5, QString::number(backup.games));
      for (int column = 3; column <= 5; ++column) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    } else {
      item->setText(2, made + (made.isEmpty() ? "" : " ") + "damaged: " + FromAnsi(backup.damage));
      // A disabled row cannot be selected by mouse or keyboard; Chosen tests Sound all the same.
      item->setDisabled(true);
    }
  }
  for (int column = 0; column < ui_->list->columnCount(); ++column) ui_->list->resizeColumnToContents(column);
  // Has to follow the resizing, because it reads the summed width of the columns.
  ui_->list->setMinimumWidth(ui_->list->header()->length() + 24);
  auto updateRestore = [this] { ui_->restore->setEnabled(Chosen() != nullptr); };
  connect(ui_->list, &QTreeWidget::itemSelectionChanged, this, updateRestore);
  connect(ui_->list, &QTreeWidget::itemDoubleClicked, this, [this] {
    // The same condition that enables the Restore button.
    if (Chosen() != nullptr) accept();
  });
  connect(ui_->restore, &QPushButton::clicked, this, &RestoreBackupDialog::accept);
  connect(ui_->cancel, &QPushButton::clicked, this, &RestoreBackupDialog::reject);
  // The newest sound copy is selected to begin with.
  for (int row = 0; row < ui_->list->topLevelItemCount(); ++row) {
    if (backups_[static_cast<std::size_t>(row)].Sound()) {
      ui_->list->setCurrentItem(ui_->list->topLevelItem(row));
      break;
    }
  }
  // Selecting a row above already calls this through the signal; the direct call covers a list
  // without a sound backup, where nothing gets selected.
  updateRestore();
}

RestoreBackupDialog::~RestoreBackupDialog() = default;

// The pointer leads into backups_ and is good only as long as the dialog lives.
const BackupInfo* RestoreBackupDialog::Chosen() const {
  const QList<QTreeWidgetItem*> selected = ui_->list->selectedItems();
  if (selected.isEmpty()) return nullptr;
  const BackupInfo& backup = backups_[static_cast<std::size_t>(ui_->list->indexOfTopLevelItem(selected.front()))];
  return backup.Sound() ? &backup : nullptr;
}

void RestoreBackupCommand(CommandContext& context, DialogRunner& runner) {
  std::vector<BackupInfo> backups;
  {
    // Listing reads the table copies to check them, which can take a while; the block ends the
    // wait cursor before a message or the dialog opens.
    const WaitCursor wait(context.services);
    backups = ListBackups(context.dataFolder);
  }
  if (backups.empty()) {
    context.services.Message(context.parent,
                             QStringLiteral("There are no backups yet. Kelvaro makes one before every import and "
                                            "every Validate Database."),
                             QStringLiteral("Info"), Services::Icon::Information);
    return;
  }
  RestoreBackupDialog dialog(backups, context.parent);
  // accept() itself checks nothing, so an accepted dialog is still asked for a sound choice.
  if (runner.Run(dialog) != QDialog::Accepted || dialog.Chosen() == nullptr) return;
  const BackupInfo chosen = *dialog.Chosen();
  if (context.services.Message(context.parent,
                               "Put back the tables of " + Described(chosen) +
                                   "?\n\nThe tables as they are now are saved as one more backup first, so that "
                                   "this can be undone.",
                               QStringLiteral("Restore Backup"), Services::Icon::Question,
                               Services::Buttons::YesNo) != Services::Answer::Yes)
    return;
  BackupInfo saved;
  try {
    const WaitCursor wait(context.services);
    // If this throws, the wait cursor is destroyed on the way out, before the error message
    // appears.
    saved = RestoreBackup(context.dataFolder, chosen.name);
  } catch (const BackupError& error) {
    context.services.Message(context.parent, QString::fromLocal8Bit(error.what()), QStringLiteral("Error"),
                             Services::Icon::Exclamation);
    return;
  }
  // Only after a success: the table files have been replaced, so what the program read from the
  // old ones is out of date.
  context.reopenTables();
  context.services.Message(context.parent,
                           "The tables of " + QString::fromStdString(chosen.When()) +
                               " are back. The tables as they were before are the backup of " +
                               QString::fromStdString(saved.When()) + ".",
                           QStringLiteral("Info"), Services::Icon::Information);
}

}  // namespace kelvaro
