#pragma once

#include <QString>

namespace kelvaro {

// How the print commands send their jobs, for the time of a run: straight
// to the printer, or first into the print preview (the checkable menu item
// "Print Pre&view", off at every start); or, when a folder is given, into
// PDF files there instead of any printer.
struct PrintOptions {
  bool preview = false;
  QString pdfFolder;
};

}  // namespace kelvaro
