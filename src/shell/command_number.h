#pragma once

namespace kelvaro {

// The numbers of the menu commands: what each item of the main window's
// menu sends, and what the command table dispatches on.
enum CommandNumber : int {
  kNewPlayer = 2000,
  kEditPlayer = 2001,
  kNewCompDay = 2002,
  kEditCompDay = 2003,
  kNewGame = 2005,
  kEditGames = 2006,
  kPlayerStatistics = 2007,
  kPlayerRanking = 2008,
  kShowGames = 2009,
  kSelectPrinter = 2010,
  kPageFormat = 2011,
  kPrintPlayerStatistics = 2012,
  kPrintTop20 = 2014,
  kTop20 = 2015,
  kValidateDatabase = 2016,
  kExit = 2017,
  kDisplayGames = 2018,
  kPlayerDevelopment = 2019,
  kAbout = 2020,
  kExportCompDays = 2021,
  kImportCompDays = 2022,
  kComparePlayers = 2023,
  kPrintCompDay = 2024,
  kPrintRanking = 2025,
  kCompDayChart = 2026,
  kPrintReport = 2027,
  // Beyond the old menu: the standard keys for the child windows.
  kCloseWindow = 2028,
  kNextWindow = 2029,
  // Beyond the old menu: the club chosen in the program and the manual.
  kOpenClubFolder = 2030,
  kRecentClubs = 2031,  // the popup of the last clubs, no command of its own
  kManual = 2040,
  kHelpAbout = 2041,
  // Beyond the old menu: the last item of "&Misc",
  kRestoreBackup = 2032,
  // and the lists and the results leaving the program.
  kExportCsv = 2050,
  kPublishWebsite = 2051,
  // The commands of the window popup, with the numbers the desktop gives them.
  kArrangeIcons = 24335,
  kTile = 24336,
  kCascade = 24337,
  kCloseAll = 24338,
};

}  // namespace kelvaro
