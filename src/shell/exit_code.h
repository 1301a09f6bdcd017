#pragma once

namespace kelvaro {

// How the program ends, as its exit code.
enum ExitCode : int {
  kExitNormal = 0,
  // A table or the data folder could not be used; nothing was written.
  kExitDataError = 1,
  // Another instance of the program works on the same data folder.
  kExitAlreadyRunning = 2,
  // The command line is not understood (what is wrong went to stderr).
  kExitCommandLine = 3,
};

}  // namespace kelvaro
