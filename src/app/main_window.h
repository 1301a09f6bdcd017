#pragma once

#include <QMainWindow>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "app/settings.h"

class QMdiArea;
class QMenu;

namespace kelvaro {

class ChartFont;
class Services;
class Tables;
struct CommandContext;

// The main window: an MDI frame whose child windows are the statistics views
// and charts, with the menu of all commands. It owns the three tables, the
// settings and the chart font for the whole run and lends them to every
// command through a CommandContext.
class KVWindow : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr const char* kTitle = "Rezovuz Iraziruze vav Uvaziva";

  // Builds the tables over the data folder `folder`, or DATEN in the working
  // directory when it is empty (throws TableError when one cannot be used),
  // reads the settings and makes the chart font available.
  explicit KVWindow(Services& services, std::filesystem::path folder = {}, QWidget* parent = nullptr);
  // Closes the child windows, destroys the tables, writes the settings and
  // gives the chart font back, in this order.
  ~KVWindow() override;

  // What follows once the window shows: the games window of the most
  // recent competition day, minimised, and the About dialog.
  void SetUp();
  // Closes the child windows and builds the tables again over the same
  // folder with every check of the start (an interrupted change undone, each
  // table validated), then opens the games window of the most recent day as
  // the start does: as if the program had been started on the tables as they
  // are now. Throws TableError, like the start, when a table cannot be used.
  void ReopenTables();

  // Runs a menu command; a command without a handler does nothing.
  void RunCommand(int number);

  QMdiArea* MdiArea() const { return mdiArea_; }
  Settings& CurrentSettings() { return settings_; }

 public slots:
  // The refresh notice: the games of this competition day were changed. It
  // reaches every child window that receives it before this returns.
  void RefreshNotice(std::int32_t compDayNumber);

 protected:
  // Asks the child windows first, as closing the frame does.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenu();
  // Tells the user when the opening of the tables undid an interrupted change.
  void TellWhatWasUndone();
  void UpdateActions();
  void UpdateWindowList();
  CommandContext Context();

  Services& services_;
  std::filesystem::path folder_;
  std::unique_ptr<Tables> tables_;
  Settings settings_;
  std::unique_ptr<ChartFont> font_;
  QMdiArea* mdiArea_ = nullptr;
  std::map<int, QAction*> actions_;
  QMenu* windowMenu_ = nullptr;
  QAction* printPreview_ = nullptr;
  QList<QAction*> windowList_;
};

}  // namespace kelvaro
