/*
 * Runs the program from the command line to the event loop and turns each way of failing into an
 * exit code. RunProgram answers help and version requests, creates the Qt application, changes to
 * the club's folder and hands over to Program. Program::Start then takes the data folder and
 * builds the main window over it.
 */
#include "shell/program.h"

#include <QTimer>
#include <cstdio>

#include "base/data_folder.h"
#include "shell/application.h"
#include "shell/club_folder.h"
#include "shell/command_line.h"
#include "shell/exit_code.h"
#include "shell/main_window.h"
#include "shell/qt_services.h"
#include "shell/recent_clubs.h"
#include "storage/dbf_table.h"

namespace kelvaro {

Program::Program(Services& services) : services_(services) {}

// Defined here because the header only declares KVWindow, and deleting it through the unique_ptr
// needs the full type.
Program::~Program() = default;

int Program::Start() {
  auto folder = std::make_unique<DataFolder>();
  if (!TellIfNotTaken(*folder, services_, nullptr))
    return folder->GetState() == DataFolder::State::InUse ? kExitAlreadyRunning : kExitDataError;
  try {
    // If the constructor throws, window_ stays null and Window() returns nullptr.
    window_ = std::make_unique<KVWindow>(services_, std::move(folder));
  } catch (const TableError& error) {
    services_.Message(nullptr, QString::fromLocal8Bit(error.what()) + "\n\nKelvaro stops without changing anything.",
                      "Data Error", Services::Icon::Stop);
    return kExitDataError;
  }
  window_->show();
  // The set-up runs on the first turn of the event loop, where the
  // application's guard catches a failure as in any command.
  QTimer::singleShot(0, window_.get(), &KVWindow::SetUp);
  return kExitNormal;
}

int RunProgram(int& argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // An invalid command line is let through at first: it may still contain Qt's own options, so it
  // is judged only by the second parse.
  switch (ParseCommandLine(arguments).kind) {
    case StartRequest::Kind::Help: std::fputs(qPrintable(HelpText()), stdout); return kExitNormal;
    case StartRequest::Kind::Version: std::printf("kelvaro %s\n", Application::kVersion); return kExitNormal;
    default: break;
  }
  QtServices services;
  Application application(argc, argv, services);
  // Qt has taken its own options (-platform ...) out by now.
  const StartRequest request = ParseCommandLine(QCoreApplication::arguments().mid(1));
  if (request.kind == StartRequest::Kind::Invalid) {
    std::fprintf(stderr, "kelvaro: %s\nTry 'kelvaro --help' for more information.\n", qPrintable(request.problem));
    return kExitCommandLine;
  }
  // Comes before Program, which works on the data folder of the working directory.
  if (const QString problem = EnterStartFolder(request, LoadRecentClubs()); !problem.isEmpty()) {
    services.Message(nullptr, problem, "Kelvaro", Services::Icon::Stop, Services::Buttons::Ok);
    return kExitDataError;
  }
  // Declared after the application and so destroyed before it, as Qt requires of widgets.
  Program program(services);
  if (const int problem = program.Start(); problem != kExitNormal) return problem;
  return Application::exec();
}

}  // namespace kelvaro
