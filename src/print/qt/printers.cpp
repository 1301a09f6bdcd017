/*
 * Translates between Qt's printer information and the program's PrinterDevice, whose three texts
 * stay empty when no printer is found.
 */
#include "print/qt/printers.h"

#include <QPrinterInfo>

#include "base/ansi_text.h"

namespace kelvaro {
namespace {

PrinterDevice DeviceOf(const QPrinterInfo& info) {
  if (info.isNull()) return PrinterDevice{};
  // The cut comes after the conversion to Windows-1252, where each character is one byte, so it
  // cannot split a character.
  const auto text = [](const QString& value) { return ToAnsi(value).substr(0, PrinterDevice::kMaxText); };
  return PrinterDevice{text(info.printerName()), text(info.location()), text(info.makeAndModel())};
}

}  // namespace

QStringList ListPrinters() {
  QStringList names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) {
    if (!names.contains(name)) names << name;
  }
  // Keeps the list from being empty; the entry is a notice, not a printer name.
  if (names.isEmpty()) names << kNoPrinterInstalled;
  return names;
}

PrinterDevice LookUpPrinter(const std::string& name) {
  if (name.empty()) return PrinterDevice{};
  return DeviceOf(QPrinterInfo::printerInfo(FromAnsi(name)));
}

PrinterDevice DefaultPrinter() { return DeviceOf(QPrinterInfo::defaultPrinter()); }

}  // namespace kelvaro
