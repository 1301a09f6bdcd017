#pragma once

#include <QStringList>
#include <string>

#include "print/gui/printer_device.h"

namespace kelvaro {

// The entry the printer list holds when no printer is installed.
inline constexpr const char* kNoPrinterInstalled = "no printer installed";

// The installed printers, as the system's printing (CUPS) lists them, each
// name once; the single entry "no printer installed" when there are none.
QStringList ListPrinters();

// Where the printer of this name (Windows-1252) is reached: its queue name,
// its location as the port and its make and model as the driver; all empty
// when no such printer is installed.
PrinterDevice LookUpPrinter(const std::string& name);

// The system's default printer, or all empty when there is none.
PrinterDevice DefaultPrinter();

}  // namespace kelvaro
