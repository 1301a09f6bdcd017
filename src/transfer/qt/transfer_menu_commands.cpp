#include "transfer/qt/transfer_menu_commands.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "base/qt/services.h"
#include "dialogs/qt/select_numbers.h"
#include "transfer/transfer_commands.h"

namespace kelvaro {
namespace {

// Info: caption "Info" and the information icon; a failed write: "Error"
// and the exclamation mark; a file that cannot be read: "Data Error" and
// the stop sign.
void ShowOutcome(CommandContext& context, const TransferOutcome& outcome) {
  QString caption = QStringLiteral("Info");
  Services::Icon icon = Services::Icon::Information;
  if (outcome.kind == TransferOutcome::Kind::Error) {
    caption = QStringLiteral("Error");
    icon = Services::Icon::Exclamation;
  } else if (outcome.kind == TransferOutcome::Kind::DataError) {
    caption = QStringLiteral("Data Error");
    icon = Services::Icon::Stop;
  }
  // The messages break their lines with a carriage return alone.
  context.services.Message(context.parent, FromAnsi(outcome.message).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                           caption, icon);
}

}  // namespace

void ExportCompDaysCommand(CommandContext& context, DialogRunner& runner) {
  const std::vector<std::string> days = SelectNumbers(context, SelectionKind::CompDays, runner);
  if (days.empty()) return;
  TransferOutcome outcome;
  {
    const WaitCursor wait(context.services);
    outcome = ExportCommand(days, std::filesystem::current_path(), context.players, context.compDays, context.games);
  }
  ShowOutcome(context, outcome);
}

void ImportCompDaysCommand(CommandContext& context) {
  const QString file = context.services.OpenFileName(context.parent, QStringLiteral("*.kvf"));
  if (file.isEmpty()) return;
  // Days that are here already are imported again only when the user says so.
  const ImportOptions options{
      [&](const DuplicateDays& duplicates) {
        context.services.EndWait();
        const Services::Answer answer =
            context.services.Message(context.parent, FromAnsi(duplicates.Question()), QStringLiteral("Import"),
                                     Services::Icon::Question, Services::Buttons::YesNo);
        context.services.BeginWait();
        return answer == Services::Answer::Yes ? DuplicateChoice::ImportAgain : DuplicateChoice::ImportOthers;
      },
      context.dataFolder};
  TransferOutcome outcome;
  {
    const WaitCursor wait(context.services);
    const std::optional<TransferContents> contents =
        ReadTransferFile(std::filesystem::path(QFile::encodeName(file).toStdString()));
    // The name is reported as the user chose it, in the core's character set.
    outcome = contents ? ImportContents(*contents, ToAnsi(QFileInfo(file).completeBaseName()) + ".kvf", context.players,
                                        context.compDays, context.games, options)
                       : TransferOutcome{TransferOutcome::Kind::DataError, kImportErrorText, {}, {}};
  }
  ShowOutcome(context, outcome);
}

}  // namespace kelvaro
