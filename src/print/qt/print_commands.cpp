/*
 * Runs the printer and page format dialogs and changes the settings only after acceptance, so a
 * cancelled dialog leaves them as they were.
 */
#include "print/qt/print_commands.h"

#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "print/qt/page_format_dialog.h"
#include "print/qt/printers.h"
#include "print/qt/select_printer_dialog.h"
#include "print/settings.h"

namespace kelvaro {

void SelectPrinterCommand(CommandContext& context, DialogRunner& runner) {
  SelectPrinterDialog dialog(ListPrinters(), context.parent);
  if (runner.Run(dialog) != QDialog::Accepted) return;
  const QString chosen = dialog.SelectedPrinter();
  // Ok without a selection keeps the printer set before.
  if (chosen.isEmpty()) return;
  // Cut after the conversion, so the limit applies to the stored form of the name.
  context.settings.printer = ToAnsi(chosen).substr(0, Settings::kMaxPrinterName);
}

void PageFormatCommand(CommandContext& context, DialogRunner& runner) {
  PageFormatDialog dialog(context.services, context.parent);
  dialog.SetFormat(PageFormatOf(context.settings));
  if (runner.Run(dialog) == QDialog::Accepted) SetPageFormat(context.settings, dialog.Format());
}

}  // namespace kelvaro
