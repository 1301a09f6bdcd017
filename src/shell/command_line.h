#pragma once

#include <QString>
#include <QStringList>

namespace kelvaro {

// What the program's command line asks for: `kelvaro [FOLDER]`,
// `kelvaro --last`, `--help`, `--version`.
struct StartRequest {
  enum class Kind { Run, Help, Version, Invalid };
  Kind kind = Kind::Run;
  // The club folder given, empty for none.
  QString folder;
  // --last: the most recent club of the settings.
  bool last = false;
  // Why the command line is invalid.
  QString problem;
};

// The arguments after the program's name. Qt's own options (-platform,
// -style ...) are gone by then: QApplication takes them out.
StartRequest ParseCommandLine(const QStringList& arguments);

// What `kelvaro --help` prints.
QString HelpText();

}  // namespace kelvaro
