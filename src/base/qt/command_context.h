#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "base/qt/print_options.h"

class QWidget;
class QMdiArea;

namespace kelvaro {

class PlayerTable;
class CompDayTable;
class GameTable;
class Services;
struct Settings;

// What every menu command borrows from the main window: its tables, its
// settings, the desktop services, and the window itself as the owner of
// dialogs and message boxes.
struct CommandContext {
  QWidget* parent = nullptr;
  PlayerTable& players;
  CompDayTable& compDays;
  GameTable& games;
  Settings& settings;
  Services& services;
  // Where the statistics views and charts open as child windows.
  QMdiArea* mdiArea = nullptr;
  // The refresh notice: the games of this competition day (its number as an
  // integer) were changed; the main window passes it to every child window.
  std::function<void(std::int32_t compDayNumber)> gamesChanged;
  // How the print commands send their jobs ("Print Pre&view").
  PrintOptions print{};
  // The data folder of the tables, where their backups go; empty in a
  // context without one (a test's), where no backups are made.
  std::filesystem::path dataFolder{};
  // Closes the child windows and opens the tables of the data folder again
  // with every check of the start, after their files were replaced.
  std::function<void()> reopenTables{};
};

}  // namespace kelvaro
