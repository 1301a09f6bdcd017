#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace kelvaro {

class Tables;

// How kelvaro-cli ends.
enum CliExitCode : int {
  kCliSuccess = 0,
  // Bad input (a number or name no record has, a file that is no transfer
  // file), a damaged table, a data folder missing or in use.
  kCliFailure = 1,
  // A command line that does not parse.
  kCliUsage = 2,
};

// A command's refusal: the message goes to standard error and the tool ends
// with kCliFailure.
class CliError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the commands of kelvaro-cli share: the data folder (--data), the
// streams they print to and the exit code of the command that ran. Each
// command registers itself on the tool's CLI::App with one function taking
// the app and this context. No QCoreApplication exists unless a command
// makes its own.
class CliContext {
 public:
  CliContext(std::ostream& out, std::ostream& err);

  // Adds --data DIR, which may stand before or after the command.
  void AddOptions(CLI::App& app);

  // Runs `work` on the data folder: it must exist (the tool creates none),
  // it is locked as the program locks it, a change of its tables a kill
  // interrupted is undone (with a note on standard error), and `work` gets
  // the path it was locked by. A CliError, a TableError or any other
  // failure, there or in `work`, is printed to standard error and sets the
  // exit code to kCliFailure.
  void RunOnFolder(const std::function<void(const std::filesystem::path& folder)>& work);
  // The same, with the folder's three tables built for `work`: the folder
  // must hold all three (the tool creates none).
  void RunOnTables(const std::function<void(Tables&)>& work);

  // A line of core text (Windows-1252), printed in UTF-8.
  void Print(std::string_view ansiLine);
  // Standard output, for text that is UTF-8 already (paths).
  std::ostream& Out() { return out_; }
  // The data folder being worked on (canonical), once RunOnTables took it.
  const std::filesystem::path& Folder() const { return folder_; }

  // Parses the command line and runs the chosen command. Returns its exit
  // code; 0 after --help; kCliUsage, with the reason on standard error, for
  // a command line that does not parse; kCliFailure when standard output
  // could not take all of the command's text.
  int RunCommandLine(CLI::App& app, int argc, char** argv);

 private:
  // The data folder given (or the default), absolute; throws CliError when
  // it is not there.
  std::filesystem::path GivenFolder() const;
  // Throws CliError when the data folder does not hold the three tables.
  void CheckTables() const;
  void Fail(std::string_view message);
  // Flushes standard output; a write to it that failed is the command's
  // failure.
  void FinishOutput();

  std::ostream& out_;
  std::ostream& err_;
  std::string dataOption_;
  std::filesystem::path folder_;
  int exitCode_ = kCliSuccess;
};

}  // namespace kelvaro
