#pragma once

#include <memory>

namespace kelvaro {

class DataFolder;
class KVWindow;
class Services;

// One run of the program over the data folder of the working directory:
// the folder taken, the main window built over it and shown, and its
// set-up (the About dialog) on the first turn of the event loop. The main
// window holds the folder's lock from then on.
class Program {
 public:
  explicit Program(Services& services);
  ~Program();

  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // kExitNormal when the main window is up and the event loop may run;
  // otherwise the user has been told why not, nothing was written, and the
  // result is the exit code.
  int Start();

  // The main window once Start succeeded, else nullptr.
  KVWindow* Window() const { return window_.get(); }

 private:
  Services& services_;
  std::unique_ptr<KVWindow> window_;
};

// The whole program: what main() does. The command line says which club
// (see HelpText); --help and --version need no display.
int RunProgram(int& argc, char** argv);

}  // namespace kelvaro
