#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/temp_dir.h"

extern char** environ;

namespace kelvaro::testing {

// What one run of kelvaro-cli gave.
struct ToolResult {
  int exitCode = -1;
  std::string out;
  std::string err;

  // Standard output split into its lines (without their line ends).
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

// Starts the built kelvaro-cli with these arguments in the working
// directory and the environment of the test, its output into these files
// (or thrown away); the process id, or -1.
inline pid_t SpawnTool(const std::vector<std::string>& arguments, const std::filesystem::path& outFile = "/dev/null",
                       const std::filesystem::path& errFile = "/dev/null") {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  std::vector<std::string> words = {KELVARO_CLI};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t pid = -1;
  if (posix_spawn(&pid, KELVARO_CLI, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Runs the built kelvaro-cli with these arguments in the working directory
// and the environment of the test, its standard output into `outFile`
// (which is not read back: it may be /dev/full).
inline ToolResult RunToolWithOutput(const std::vector<std::string>& arguments, const std::filesystem::path& outFile) {
  const std::filesystem::path errFile = std::filesystem::temp_directory_path() / ("kelvaro-cli-err-" + std::to_string(getpid()));
  ToolResult result;
  if (const pid_t pid = SpawnTool(arguments, outFile, errFile); pid > 0) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  }
  result.err = ReadText(errFile);
  std::filesystem::remove(errFile);
  return result;
}

// Runs the built kelvaro-cli with these arguments in the working directory
// and the environment of the test, as a script would.
inline ToolResult RunTool(const std::vector<std::string>& arguments) {
  const std::filesystem::path outFile =
      std::filesystem::temp_directory_path() / ("kelvaro-cli-out-" + std::to_string(getpid()));
  ToolResult result = RunToolWithOutput(arguments, outFile);
  result.out = ReadText(outFile);
  std::filesystem::remove(outFile);
  return result;
}

}  // namespace kelvaro::testing
