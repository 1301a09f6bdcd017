#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backups/backups.h"
#include "generator/league_generator.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "records/tables.h"
#include "storage/folder_journal.h"
#include "table_files.h"
#include "temp_dir.h"
#include "transfer/transfer_commands.h"

namespace kelvaro::testing {

// A transfer file with every day of a generated league (800 games of 60
// players, or fewer) and another league's data folder to import it into,
// which Reset puts back as it was before any import.
struct ImportFixture {
  using TableBytes = std::vector<std::vector<char>>;

  explicit ImportFixture(int games = 800, int players = 60) {
    LeagueParameters source;
    source.folder = (dir.Path() / "source").string();
    source.games = games;
    source.players = players;
    source.seed = 7;
    WriteLeague(source);
    {
      Tables tables(dir.Path() / "source" / "DATEN");
      std::vector<std::string> days;
      for (std::int32_t i = 0; i < tables.CompDays().RecordCount(); ++i) {
        CompDayEntry day;
        char deleted = ' ';
        if (tables.CompDays().ReadCompDay(i, day, deleted)) days.push_back(day.number);
      }
      const TransferOutcome exported =
          ExportCommand(days, dir.Path(), tables.Players(), tables.CompDays(), tables.Games());
      EXPECT_TRUE(exported.Succeeded()) << exported.message;
      contents = *ReadTransferFile(dir.Path() / exported.fileName);
    }
    LeagueParameters target;
    target.folder = dir.Path().string();
    target.games = 300;
    target.players = 40;
    target.seed = 3;
    WriteLeague(target);
    before = Bytes();
  }

  // The three tables of the data folder as they are now.
  TableBytes Bytes() const { return TableFilesBytes(folder); }

  void Reset() const {
    WriteTableFiles(folder, before);
    std::filesystem::remove(folder / kJournalFileName);
    std::filesystem::remove_all(folder / kBackupFolderName);
  }

  ImportOptions WithBackup() const { return ImportOptions{{}, folder}; }

  TransferOutcome Import(Tables& tables, const ImportOptions& options) const {
    return ImportContents(contents, "source.kvf", tables.Players(), tables.CompDays(), tables.Games(), options);
  }

  TempDir dir;
  FixedToday today{"20240630"};
  std::filesystem::path folder = dir.Path() / "DATEN";
  TransferContents contents;
  TableBytes before;
};

}  // namespace kelvaro::testing
