/*
 * Links the object names of dialogs and child windows to anchors in the manual, for opening it at
 * the place that fits the window in use.
 */
#include "shell/manual_sections.h"

#include <QWidget>
#include <map>

namespace kelvaro {
namespace {

const std::map<QString, QString>& SectionsByName() {
  static const std::map<QString, QString> sections = {
      {"PlayerDialog", "players"},
      {"PlayerBrowserDialog", "players"},
      {"PlayerSearchDialog", "finding"},
      {"CompDayDialog", "competition-days"},
      {"CompDayBrowserDialog", "competition-days"},
      {"CompDaySearchDialog", "finding"},
      {"SelectDialog", "choosing"},
      {"GameDialog", "entering-games"},
      {"GameBrowserDialog", "correcting-games"},
      {"SearchHintDialog", "correcting-games"},
      {"GameListDialog", "show-games"},
      {"PlayerStatsDialog", "player-statistics"},
      {"Top20Dialog", "top-20"},
      {"RankingDialog", "ranking"},
      {"RankingProgressWindow", "ranking"},
      {"PointDialog", "development-chart"},
      {"PrintCompDayDialog", "printing"},
      {"PrintProgressDialog", "printing"},
      {"PrintPreviewDialog", "printing"},
      {"SelectPrinterDialog", "printer"},
      {"PageFormatDialog", "printer"},
      {"RestoreBackupDialog", "backups"},
      {"CsvExportDialog", "csv"},
      {"PublishDialog", "website"},
      {"CompDayWindow", "games-window"},
      {"DevelopWindow", "development-chart"},
      {"CompareWindow", "comparison"},
      {"SCompDayWindow", "day-chart"},
  };
  return sections;
}

}  // namespace

QString ManualSection(const QWidget& window) {
  const auto& sections = SectionsByName();
  // The object name must match a key exactly, including case, so renaming a window without its
  // entry here silently leads to the empty text, which opens the manual at its beginning.
  const auto found = sections.find(window.objectName());
  return found == sections.end() ? QString() : found->second;
}

QStringList ManualSections() {
  QStringList anchors;
  // Several windows share an anchor, so repeats are skipped. The order follows the sorted window
  // names: CompDayBrowserDialog, CompDayDialog and CompDaySearchDialog give just
  // "competition-days" and "finding".
  for (const auto& [name, anchor] : SectionsByName())
    if (!anchors.contains(anchor)) anchors << anchor;
  return anchors;
}

}  // namespace kelvaro
