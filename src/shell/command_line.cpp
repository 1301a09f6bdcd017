/*
 * Turns the command line into a start request and holds the help text. Parsing makes two passes:
 * the first looks only for help and version, the second collects the folder and --last and stops
 * at the first mistake. Whether those two clash is judged at the end, so their order does not
 * matter.
 */
#include "shell/command_line.h"

namespace kelvaro {

// The arguments must come without the program name, which would otherwise be taken as the folder.
StartRequest ParseCommandLine(const QStringList& arguments) {
  StartRequest request;
  // The request may already hold a folder or --last when this returns it, so callers must go by
  // the kind.
  const auto invalid = [&request](const QString& problem) {
    request.kind = StartRequest::Kind::Invalid;
    request.problem = problem;
    return request;
  };
  // --help and --version win over everything else before "--".
  for (const QString& argument : arguments) {
    // Stopping here lets a folder be called --help: after "--" it is left to the second pass.
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") {
      request.kind = StartRequest::Kind::Help;
      return request;
    }
    if (argument == "--version") {
      request.kind = StartRequest::Kind::Version;
      return request;
    }
  }
  bool onlyFolders = false;  // after "--" every argument is a folder
  for (const QString& argument : arguments) {
    if (!onlyFolders && argument == "--") {
      onlyFolders = true;
    } else if (!onlyFolders && argument == "--last") {
      request.last = true;
    } else if (!onlyFolders && argument.startsWith('-') && argument.size() > 1) {
      // A lone "-" does not come here; it is taken as a folder name.
      return invalid(QString("unknown option %1").arg(argument));
    } else if (request.folder.isEmpty() && !argument.isEmpty()) {
      request.folder = argument;
    } else {
      // Reached by a second folder and also by an empty argument.
      return invalid("only one club folder can be given");
    }
  }
  if (request.last && !request.folder.isEmpty()) return invalid("give either a club folder or --last, not both");
  return request;
}

// Repeats the parsing rules and exit codes in words, so a change to either must be made here too.
QString HelpText() {
  return QString(
      "Usage: kelvaro [FOLDER]\n"
      "  or:  kelvaro --last\n"
      "Keeps the results of a bowling club: players, competition days and games,\n"
      "statistics, the ranking, charts and printed reports.\n"
      "\n"
      "Kelvaro works on the club in FOLDER, the folder that holds the club's data\n"
      "folder DATEN with its tables PLAYER.DBF, COMPDAY.DBF and GAMES.DBF (created\n"
      "empty when they are missing). Without FOLDER the club is in the working\n"
      "directory. The club's folder becomes the working directory, so that exported\n"
      "transfer files, saved images and PDF files go there.\n"
      "In the program, \"File > Open Club Folder...\" opens another club, and\n"
      "\"File > Recent Clubs\" the last five.\n"
      "\n"
      "Options:\n"
      "  --last      start on the most recent club (the first of Recent Clubs);\n"
      "              without one, on ~/Kelvaro (created when missing)\n"
      "  -h, --help  print this help and end\n"
      "  --version   print the program's version and end\n"
      "\n"
      "Only one Kelvaro (or kelvaro-cli) works on a data folder at a time. The\n"
      "settings are kept in ~/.config/kelvaro/kelvaro.ini. The manual opens with F1\n"
      "in the program and lies in share/doc/kelvaro of the installation.\n"
      "\n"
      "Exit status: 0 normal end; 1 a data folder or table that cannot be used (the\n"
      "program tells why and writes nothing); 2 the data folder is in use by another\n"
      "Kelvaro; 3 a command line that is not understood.\n");
}

}  // namespace kelvaro
