#pragma once

#include <QMainWindow>
#include <cstdint>
#include <map>
#include <memory>

#include "print/settings.h"
#include "shell/recent_clubs.h"
#include "shell/window_placement.h"

class QMdiArea;
class QMenu;

namespace kelvaro {

class ChartFont;
class DataFolder;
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

  // Builds the tables over `folder`, the data folder of the working
  // directory, whose lock the window then holds for as long as it works on
  // the club; without one, over DATEN of the working directory, taken by
  // the caller. Throws TableError when a table cannot be used. Reads the
  // settings, puts itself where it was at the last end and makes the chart
  // font available.
  explicit KVWindow(Services& services, std::unique_ptr<DataFolder> folder = nullptr, QWidget* parent = nullptr);
  // Closes the child windows, destroys the tables, gives the data folder
  // back, writes the settings (unless closing the window wrote them) and
  // gives the chart font back, in this order.
  ~KVWindow() override;

  // What follows once the window shows: the games window of the most
  // recent competition day, minimised, and the About dialog.
  void SetUp();
  // Closes the child windows and builds the tables again over the same
  // folder with every check of the start (an interrupted change undone, each
  // table validated), then opens the games window of the most recent day as
  // the start does: as if the program had been started on the tables as they
  // are now (after a restore replaced their files). Throws TableError, like
  // the start, when a table cannot be used.
  void ReopenTables();

  // Runs a menu command; a command without a handler does nothing. A
  // failure the command cannot go on from ends at ReportFatalError.
  void RunCommand(int number);

  QMdiArea* MdiArea() const { return mdiArea_; }
  Settings& CurrentSettings() { return settings_; }

  // The folder of the club worked on (the one that holds DATEN), which is
  // the working directory.
  const QString& ClubFolder() const { return clubFolder_; }
  const RecentClubs& Recent() const { return recent_; }

  // Works on the club in `folder` from now on, in place of the current one,
  // as the start does: a folder without a data folder is set up after a
  // question; the child windows close, the new data folder is taken and its
  // tables are built with every check of the start, then the old club's
  // tables and lock are given back, the folder becomes the working directory
  // and the games window of its most recent day opens. Whatever fails
  // keeps the current club open and tells why; false then.
  bool OpenClub(const QString& folder);
  // Asks every child window to close; false when one stays.
  bool CloseChildWindows();

 public slots:
  // The refresh notice: the games of this competition day were changed. It
  // reaches every child window that receives it before this returns.
  void RefreshNotice(std::int32_t compDayNumber);

 protected:
  // Asks the child windows first, as closing the frame does, then writes
  // the settings; when they cannot be written, it asks before they are lost.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenu();
  // What each opening of tables ends with, as at the start: the actions
  // updated, an interrupted change that the opening undid told, the games
  // window of the most recent day.
  void ShowTables();
  void UpdateActions();
  void UpdateWindowList();
  void UpdateRecentClubs();
  void ShowClub(const QString& clubFolder);
  CommandContext Context();
  // The settings, the recent clubs and the window's place into the settings
  // file; false when it could not be written.
  bool SaveChoices(const WindowPlacement& placement);

  Services& services_;
  // The lock of the club's data folder, given back after its tables.
  std::unique_ptr<DataFolder> folder_;
  std::unique_ptr<Tables> tables_;
  QString clubFolder_;
  RecentClubs recent_;
  Settings settings_;
  bool choicesSaved_ = false;
  std::unique_ptr<ChartFont> font_;
  QMdiArea* mdiArea_ = nullptr;
  std::map<int, QAction*> actions_;
  QMenu* windowMenu_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QAction* printPreview_ = nullptr;
  QList<QAction*> windowList_;
};

}  // namespace kelvaro
