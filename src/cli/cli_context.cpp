/*
 * Runs a command of the tool and turns its outcome into messages and an exit status. Parsing the
 * command line calls the command's callback, which comes back in through RunOnFolder, or through
 * RunOnTables when it needs open tables. These find and lock the data folder before the work
 * starts, and an exception on the way ends in Fail, which sets the status that RunCommandLine
 * returns once the output is flushed.
 */
#include "cli/cli_context.h"

#include <CLI/CLI.hpp>
#include <QFile>
#include <cerrno>
#include <iostream>
#include <vector>

#include "base/data_folder.h"
#include "cli/terminal_text.h"
#include "records/tables.h"
#include "storage/dbf_table.h"
#include "storage/file_io.h"
#include "storage/file_path.h"
#include "storage/folder_journal.h"

namespace kelvaro {
namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

CliContext::CliContext(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

void CliContext::AddOptions(CLI::App& app) {
  app.add_option("--data", dataOption_, "The data folder to work on (default: DATEN in the working directory)")
      ->type_name("DIR");
  // Lets --data stand after the subcommand as well as before it. Subcommands take this setting
  // over when they are created, so it has to be made before they are added.
  app.fallthrough();
  app.require_subcommand(1);
  app.footer(
      "Exit status: 0 done; 1 bad input, a damaged table, or a data folder that is missing or in use; 2 a command "
      "line that does not parse.");
}

std::filesystem::path CliContext::GivenFolder() const {
  namespace fs = std::filesystem;
  // A folder copied from a DOS disk may be called "daten".
  const fs::path given = dataOption_.empty() ? fs::path(ResolvePath(DataFolder::kName)) : fs::path(dataOption_);
  std::error_code error;
  fs::path folder = fs::absolute(given, error).lexically_normal();
  // A trailing separator leaves the last part empty: "x/DATEN/" becomes "x/DATEN".
  if (!folder.has_filename()) folder = folder.parent_path();
  const fs::file_status status = fs::status(folder, error);
  // A missing folder is let through to the next check, which has the plainer message for it.
  if (error && error != std::errc::no_such_file_or_directory)
    throw CliError("The data folder " + folder.string() + " cannot be reached: " + error.message() + ".");
  if (!fs::is_directory(status)) throw CliError("There is no data folder " + folder.string() + ".");
  return folder;
}

void CliContext::CheckTables() const {
  namespace fs = std::filesystem;
  std::vector<std::string> missing;
  for (const std::string& name : TableFileNames()) {
    const fs::path path = FindInFolder(folder_, name);
    std::error_code error;
    if (!fs::exists(path, error)) {
      // Missing tables are collected so that one message can name them all, while a table that is
      // there but cannot be opened ends the check at once.
      missing.push_back(name);
    } else if (!FileExists(path.string())) {
      throw CliError("The table " + path.string() + " cannot be opened for reading and writing.");
    }
  }
  if (missing.empty()) return;
  std::string message =
      "The data folder " + folder_.string() + " holds no " + Joined(missing) + "; kelvaro-cli creates no tables.";
  // --data names the data folder itself, not the working directory above it.
  std::error_code error;
  // Given --data club, where club/DATEN exists, the message suggests that inner folder.
  if (const fs::path inside = FindInFolder(folder_, DataFolder::kName); fs::is_directory(inside, error))
    message += " Did you mean --data " + inside.string() + "?";
  throw CliError(message);
}

void CliContext::RunOnFolder(const std::function<void(const std::filesystem::path&)>& work) {
  try {
    // Stays in scope until the work has returned, so undoing and the command itself both run under
    // the lock.
    const DataFolder lock(QFile::decodeName(GivenFolder().c_str()), DataFolder::Missing::Refuse);
    if (lock.GetState() != DataFolder::State::Taken) throw CliError(lock.Problem().toStdString());
    // The folder is opened by the path it was locked by.
    folder_ = QFile::encodeName(lock.Path()).toStdString();
    // Undone before the command sees the tables, and reported on the error stream to keep it out
    // of redirected results.
    if (const auto undone = UndoInterruptedWork(folder_)) err_ << ForTerminal(UndoneMessage(*undone)) << '\n';
    work(folder_);
  } catch (const std::exception& error) {
    // CliError, TableError (which names the file) and whatever else
    // stopped the command.
    Fail(error.what());
  }
}

void CliContext::RunOnTables(const std::function<void(Tables&)>& work) {
  RunOnFolder([&](const std::filesystem::path& folder) {
    // Relies on folder_, which RunOnFolder has set by now. The tables opened next are closed again
    // before the lock goes out of scope.
    CheckTables();
    Tables tables(folder);
    work(tables);
  });
}

void CliContext::Print(std::string_view ansiLine) { out_ << ForTerminal(ansiLine) << '\n'; }

void CliContext::Fail(std::string_view message) {
  // Puts the output written so far ahead of the message when both go to one terminal.
  out_.flush();
  err_ << message << '\n';
  exitCode_ = kCliFailure;
}

int CliContext::RunCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too. Success derives from ParseError, so it must
    // be caught first or help would count as a usage error.
    return app.exit(help, out_, err_);
  } catch (const CLI::ParseError& error) {
    app.exit(error, out_, err_);
    return kCliUsage;
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  // May still turn a finished command into a failure, so it comes before exitCode_ is read.
  FinishOutput();
  return exitCode_;
}

void CliContext::FinishOutput() {
  // Cleared so that a value left by some earlier call is not reported as the cause.
  errno = 0;
  out_.flush();
  if (out_) return;
  // A list redirected into a file on a full disk is cut short: that is a
  // failure, not a result. The cause is known when the last write failed.
  const int error = errno;
  Fail("The standard output cannot be written: " + (error != 0 ? ErrorText(error) : std::string("a write failed")) +
       "; what it shows is not whole.");
}

}  // namespace kelvaro
