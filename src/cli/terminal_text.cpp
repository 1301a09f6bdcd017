/*
 * Converts text in both directions by way of a QString, which stands between the two encodings.
 */
#include "cli/terminal_text.h"

#include "base/ansi_text.h"

namespace kelvaro {

std::string ForTerminal(std::string_view ansi) { return FromAnsi(ansi).toStdString(); }

std::string FromTerminal(std::string_view utf8) {
  return ToAnsi(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace kelvaro
