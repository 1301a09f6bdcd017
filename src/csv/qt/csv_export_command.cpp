/*
 * Carries out the export from the menu: the dialog gives the list and the day, the services give
 * the file name, and WriteCsvList fills the file. Cancelling either question ends the command
 * without a message. Otherwise one message tells of success or of the file error.
 */
#include "csv/qt/csv_export_command.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "base/qt/services.h"
#include "csv/qt/csv_export_dialog.h"
#include "export/league_figures.h"
#include "storage/replacing_file.h"

namespace kelvaro {
namespace {

// "top20.csv", "day-95030001.csv".
QString ProposedName(const CsvListInfo& info, const std::string& dayNumber) {
  const QString name = QString::fromLatin1(info.name) + (dayNumber.empty() ? QString() : "-" + FromAnsi(dayNumber));
  return QDir::current().filePath(name + ".csv");
}

}  // namespace

void ExportCsvCommand(CommandContext& context, DialogRunner& runner) {
  CsvExportDialog dialog(ActiveCompDays(context.compDays), context.parent);
  if (runner.Run(dialog) != QDialog::Accepted) return;
  const CsvListInfo& info = InfoOf(dialog.List());
  // Empty for a list that takes no day. For the statistics that means all players, as WriteCsvList
  // reads the same argument as a player number.
  const std::string day = dialog.DayNumber();
  QString file =
      context.services.SaveFileName(context.parent, QStringLiteral("CSV files (*.csv)"), ProposedName(info, day));
  if (file.isEmpty()) return;
  // "games" becomes "games.csv", while "games.txt" keeps the ending the user chose.
  if (QFileInfo(file).suffix().isEmpty()) file += ".csv";
  try {
    const WaitCursor wait(context.services);
    ReplacingFile written(QFile::encodeName(file).toStdString());
    WriteCsvList(info.list, LeagueTables{context.players, context.compDays, context.games}, day, written.Stream());
    // Commit must come last: an exception while the list is written skips it, so an incomplete
    // list is not put in place.
    written.Commit();
  } catch (const FileError& error) {
    context.services.Message(context.parent, QString::fromLocal8Bit(error.what()), "Error",
                             Services::Icon::Exclamation);
    return;
  }
  context.services.Message(context.parent,
                           QString("The list \"%1\" is in %2.").arg(info.label, QDir::toNativeSeparators(file)), "Info",
                           Services::Icon::Information);
}

}  // namespace kelvaro
