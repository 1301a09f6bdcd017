#include "cli/cli_context.h"

#include <CLI/CLI.hpp>
#include <QFile>
#include <iostream>
#include <vector>

#include "app/data_folder.h"
#include "app/tables.h"
#include "cli/terminal_text.h"
#include "storage/dbf_table.h"
#include "storage/file_path.h"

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
  app.fallthrough();
  app.require_subcommand(1);
  app.footer(
      "Exit status: 0 done; 1 bad input, a damaged table, or a data folder that is missing or in use; 2 a command "
      "line that does not parse.");
}

void CliContext::FindFolder() {
  namespace fs = std::filesystem;
  // A folder copied from a DOS disk may be called "daten".
  const fs::path given = dataOption_.empty() ? fs::path(ResolvePath(DataFolder::kName)) : fs::path(dataOption_);
  folder_ = fs::absolute(given).lexically_normal();
  if (!folder_.has_filename()) folder_ = folder_.parent_path();
  if (!fs::is_directory(folder_)) throw CliError("There is no data folder " + folder_.string() + ".");

  std::vector<std::string> missing;
  for (const std::string& name : TableFileNames()) {
    const std::string path = ResolvePath((folder_ / name).string());
    if (!fs::exists(path)) {
      missing.push_back(name);
    } else if (!FileExists(path)) {
      throw CliError("The table " + path + " cannot be opened for reading and writing.");
    }
  }
  if (missing.empty()) return;
  std::string message =
      "The data folder " + folder_.string() + " holds no " + Joined(missing) + "; kelvaro-cli creates no tables.";
  // --data names the data folder itself, not the working directory above it.
  if (const fs::path inside = ResolvePath((folder_ / DataFolder::kName).string()); fs::is_directory(inside))
    message += " Did you mean --data " + inside.string() + "?";
  throw CliError(message);
}

void CliContext::RunOnTables(const std::function<void(Tables&)>& work) {
  try {
    FindFolder();
    const DataFolder lock(QFile::decodeName(folder_.c_str()), DataFolder::Missing::Refuse);
    if (lock.GetState() != DataFolder::State::Taken) throw CliError(lock.Problem().toStdString());
    Tables tables(folder_);
    work(tables);
  } catch (const std::exception& error) {
    // CliError, TableError (which names the file) and whatever else
    // stopped the command.
    Fail(error.what());
  }
}

void CliContext::Print(std::string_view ansiLine) { out_ << ForTerminal(ansiLine) << '\n'; }

void CliContext::Fail(std::string_view message) {
  out_.flush();
  err_ << message << '\n';
  exitCode_ = kCliFailure;
}

int CliContext::RunCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return app.exit(help, out_, err_);
  } catch (const CLI::ParseError& error) {
    app.exit(error, out_, err_);
    return kCliUsage;
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  out_.flush();
  return exitCode_;
}

}  // namespace kelvaro
