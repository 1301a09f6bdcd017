#include "app/program.h"

#include <QFile>
#include <QTimer>

#include "app/application.h"
#include "app/data_folder.h"
#include "app/exit_code.h"
#include "app/main_window.h"
#include "app/qt_services.h"
#include "storage/dbf_table.h"

namespace kelvaro {

Program::Program(Services& services) : services_(services) {}

Program::~Program() {
  window_.reset();
  folder_.reset();
}

int Program::Start() {
  folder_ = std::make_unique<DataFolder>();
  switch (folder_->GetState()) {
    case DataFolder::State::Taken: break;
    case DataFolder::State::InUse:
      services_.Message(nullptr, folder_->Problem(), "Kelvaro", Services::Icon::Exclamation);
      return kExitAlreadyRunning;
    case DataFolder::State::Unusable:
      services_.Message(nullptr, folder_->Problem(), "Data Error", Services::Icon::Stop);
      return kExitDataError;
  }
  try {
    // The tables are opened by the path the folder was locked by.
    window_ = std::make_unique<KVWindow>(services_, QFile::encodeName(folder_->Path()).toStdString());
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
  QtServices services;
  Application application(argc, argv, services);
  Program program(services);
  if (const int problem = program.Start(); problem != kExitNormal) return problem;
  return Application::exec();
}

}  // namespace kelvaro
