/*
 * Runs the publish command from the dialog to the browser. The remembered choices fill the dialog,
 * the accepted ones are saved before the writing starts, and PublishWebsite calls back into a
 * progress window after a file is written. Cancel travels out of that callback as an exception, so
 * a cancelled run and a file error both end in a message and a return. The question about the
 * start page is therefore reached only with a finished site.
 */
#include "publish/qt/publish_command.h"

#include <QDir>
#include <QFile>
#include <QProgressDialog>

#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "base/qt/services.h"
#include "publish/made_time.h"
#include "publish/qt/publish_dialog.h"
#include "publish/website.h"
#include "records/conventions.h"
#include "storage/replacing_file.h"

namespace kelvaro {
namespace {

// Thrown from the progress report when the user cancels: the writing stops
// before the new site is moved into place.
struct Cancelled {};

// The progress window: pages written of all pages, and the page.
class PublishProgress {
 public:
  explicit PublishProgress(QWidget* parent)
      : dialog_(QStringLiteral("Writing the website..."), QStringLiteral("Cancel"), 0, 1, parent) {
    dialog_.setWindowTitle(QStringLiteral("Publish Website"));
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setMinimumDuration(0);
    // The count reaches its maximum with the last page, while the move into place is still to
    // come; closing or resetting by itself would take the window away too early.
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
  }

  void Report(std::size_t done, std::size_t total, const std::string& page) {
    if (dialog_.wasCanceled()) throw Cancelled();
    dialog_.setMaximum(static_cast<int>(total));
    dialog_.setLabelText(FromAnsi(page));
    // For a modal dialog setValue also handles waiting events, which lets a click on Cancel
    // through while the writing keeps this thread busy. Hence the second look at wasCanceled right
    // after it.
    dialog_.setValue(static_cast<int>(done));
    if (dialog_.wasCanceled()) throw Cancelled();
  }

 private:
  QProgressDialog dialog_;
};

PublishSettings Defaults(PublishSettings remembered) {
  if (remembered.folder.isEmpty()) remembered.folder = QDir::current().filePath(QStringLiteral("website"));
  if (remembered.title.isEmpty()) remembered.title = FromAnsi(kDefaultSiteTitle);
  return remembered;
}

void Tell(CommandContext& context, const QString& text, const char* caption, Services::Icon icon) {
  context.services.Message(context.parent, text, caption, icon);
}

}  // namespace

void PublishWebsiteCommand(CommandContext& context, DialogRunner& runner) {
  PublishDialog dialog(context.services, context.parent);
  dialog.SetChoices(Defaults(LoadPublishSettings()));
  if (runner.Run(dialog) != QDialog::Accepted) return;
  const PublishSettings chosen = dialog.Choices();
  SavePublishSettings(chosen);

  // A relative folder counts from the working directory, an absolute one stays as it is.
  const QString folder = QDir::current().absoluteFilePath(chosen.folder);
  const WebsiteOptions options{ToAnsi(chosen.title), chosen.allDays, TodayText(), ClockTime()};
  WebsiteSummary summary;
  try {
    // Cursor and window belong to the try block, so both are destroyed before a message below
    // appears.
    const WaitCursor wait(context.services);
    PublishProgress progress(context.parent);
    summary = PublishWebsite(
        LeagueTables{context.players, context.compDays, context.games}, QFile::encodeName(folder).toStdString(),
        options,
        [&](std::size_t done, std::size_t total, const std::string& page) { progress.Report(done, total, page); });
  } catch (const Cancelled&) {
    Tell(context, "The website was not written; the folder " + QDir::toNativeSeparators(folder) + " is as it was.",
         "Info", Services::Icon::Information);
    return;
  } catch (const FileError& error) {
    Tell(context, QString::fromLocal8Bit(error.what()), "Error", Services::Icon::Exclamation);
    return;
  }
  const QString index = QFile::decodeName(summary.index.c_str());
  const QString text =
      QString("The website is in %1: %2 competition days and %3 players.\n\nOpen its start page in the browser?")
          .arg(QDir::toNativeSeparators(folder))
          .arg(summary.dayPages)
          .arg(summary.playerPages);
  if (context.services.Message(context.parent, text, "Info", Services::Icon::Question, Services::Buttons::YesNo) ==
      Services::Answer::Yes)
    context.services.OpenInBrowser(index);
}

}  // namespace kelvaro
