// Shows one of the data-entry dialogs over a small sample league, for
// looking at it on a desktop or under Xvfb:
//   dialog_preview <player|players|compday|compdays|game|select|compdaysearch|playersearch|
//                   printer|pageformat|printprogress|printcompday|gamebrowser|searchhint|gamelist>
// The sample tables live in a temporary DATEN folder that is removed again.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <cstring>
#include <memory>

#include "base/qt/command_context.h"
#include "base/qt/control_id.h"
#include "core/temp_dir.h"
#include "dialogs/qt/comp_day_browser_dialog.h"
#include "dialogs/qt/comp_day_dialog.h"
#include "dialogs/qt/comp_day_search_dialog.h"
#include "dialogs/qt/dialog_runner.h"
#include "dialogs/qt/game_browser_dialog.h"
#include "dialogs/qt/game_browser_dialog_controls.h"
#include "dialogs/qt/game_dialog.h"
#include "dialogs/qt/game_list_dialog.h"
#include "dialogs/qt/game_list_dialog_controls.h"
#include "dialogs/qt/player_browser_dialog.h"
#include "dialogs/qt/player_dialog.h"
#include "dialogs/qt/player_search_dialog.h"
#include "dialogs/qt/search_hint_dialog.h"
#include "dialogs/qt/select_dialog.h"
#include "print/qt/page_format_dialog.h"
#include "print/qt/print_comp_day_dialog.h"
#include "print/qt/print_progress_dialog.h"
#include "print/qt/select_printer_dialog.h"
#include "print/settings.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "shell/qt_services.h"

using namespace kelvaro;

namespace {

// Fills the player table with four players whose numbers are the ones AddSampleGames gives its
// games. A number changed here has to change there too, and 94030017 also in SampleGame.
void AddSamplePlayers(PlayerTable& players) {
  const char* names[][4] = {{"94030017", "Anna", "Berger", "03.04.1960"}, {"94030018", "Jan", "Cerny", "12.11.1958"},
                            {"94030019", "Eva", "Dvor\xE1k", "01.07.1971"}, {"94040001", "Petr", "Novak", "24.12.1966"}};
  // The columns run number, first name, surname, date of birth, so the first name comes before the
  // name. The hex escape in the third row ends at the k, which is no hex digit.
  for (const auto& n : names) {
    PlayerEntry entry;
    entry.number = n[0];
    entry.firstname = n[1];
    entry.name = n[2];
    entry.born = n[3];
    players.AddPlayer(entry);
  }
}

// The numbers 94030001 to 94030003 tie these days to the sample games. SampleGame and the
// printcompday dialog refer to 94030002.
void AddSampleDays(CompDayTable& compDays) {
  compDays.AddCompDay({"94030001", "05.03.1994", "Bowlingtreff am Stadtpark", "3-4"});
  compDays.AddCompDay({"94030002", "12.03.1994", "Kegelhalle Nord", "1"});
  compDays.AddCompDay({"94030003", "19.03.1994", "Bowlingtreff am Stadtpark", "5-6"});
}

// A game with one deliberate mistake. The cells go two to a frame for frames 1 to 9 and three for
// the tenth, 21 in all, so frame 4 is the pair "73": ten pins written as two counts instead of
// "7/". No score is set.
GameEntry SampleGame() {
  GameEntry entry;
  entry.SetText(GameEntry::kGameNumber, "94030042");
  entry.SetText(GameEntry::kRound, "2");
  entry.SetText(GameEntry::kCompDayNumber, "94030002");
  entry.SetText(GameEntry::kPlayerNumber, "94030017");
  const char cells[] = "X 7/9-73-88/-6X X X81";
  // A blank in the string stands for an empty cell, such as the one after a strike, and is stored
  // as '\0'. The string has to hold at least kCellCount characters, because the loop doesn't look
  // for its end.
  for (std::size_t cell = 0; cell < GameEntry::kCellCount; ++cell) entry.SetCell(cell, cells[cell] == ' ' ? '\0' : cells[cell]);
  return entry;
}

// Nine rounds of every sample day for every sample player: 108 games, more
// than the game list shows.
void AddSampleGames(GameTable& games) {
  // Four valid games of 21 cells, written as in SampleGame: a strike takes its frame's first cell
  // and leaves a blank in the second.
  const char* cells[] = {"X 7/9-X -88/-6X X X81", "9-8/X X 7-9/X -7X 9/X", "X X X X X X X X X XX9",
                         "8/7-X 9/-8X X 8-9/X7/"};
  const char* days[] = {"94030001", "94030002", "94030003"};
  const char* players[] = {"94030017", "94030018", "94030019", "94040001"};
  int number = 101;
  games.OpenForWrite();
  for (int day = 0; day < 3; ++day) {
    for (int round = 1; round <= 9; ++round) {
      for (int player = 0; player < 4; ++player) {
        GameEntry entry;
        // Adding 10000 and dropping the leading 1 pads the counter to four digits: 101 becomes
        // 10101, then "0101", and the number is 94030101. The last of the 108 games gets 94030208,
        // so none collides with SampleGame's 94030042.
        entry.SetText(GameEntry::kGameNumber, "9403" + std::to_string(10000 + number++).substr(1));
        entry.SetText(GameEntry::kRound, std::to_string(round));
        entry.SetText(GameEntry::kCompDayNumber, days[day]);
        entry.SetText(GameEntry::kPlayerNumber, players[player]);
        // The four players of a round get four different games, and a player moves on to the next
        // one with each round. Day 0, round 1, player 0 gives index 1; player 3 of that round
        // gives 4 % 4 = 0.
        const char* game = cells[(day + round + player) % 4];
        for (std::size_t cell = 0; cell < GameEntry::kCellCount; ++cell) entry.SetCell(cell, game[cell] == ' ' ? '\0' : game[cell]);
        games.AppendRecord(GameRecord::FromEntry(entry).RecordOf());
      }
    }
  }
  games.Close();
}

// Once the dialog shows: a search, and its second line chosen.
void SearchAndChoose(QDialog* dialog, int listId) {
  // The zero timer fires from the event loop, which main starts after showing the dialog. The
  // click has to come first, because row 1 can't become current before the search has put lines in
  // the list. With the dialog as context, the call is dropped if the dialog is gone by then.
  QTimer::singleShot(0, dialog, [dialog, listId] {
    FindControl<QAbstractButton>(dialog, kSearchButton)->click();
    FindControl<QListWidget>(dialog, listId)->setCurrentRow(1);
  });
}

}  // namespace

// Builds the sample tables, then the dialog named by the first argument, and shows it until it is
// closed. Without an argument, or with an unknown one, the game dialog appears.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const char* which = argc > 1 ? argv[1] : "game";
  testing::TempDir dir;
  PlayerTable players;
  CompDayTable compDays;
  AddSamplePlayers(players);
  AddSampleDays(compDays);
  GameTable games;
  AddSampleGames(games);
  QtServices services;
  Settings settings;
  CommandContext context{nullptr, players, compDays, games, settings, services, nullptr, {}};

  // Declared after the tables, services and settings, so it is destroyed before them and a dialog
  // never outlives the objects it was given.
  std::unique_ptr<QDialog> dialog;
  if (std::strcmp(which, "player") == 0) {
    auto player = std::make_unique<PlayerDialog>(services);
    PlayerEntry entry = players.EntryAt(0);
    // February has no 31st, so the queued accept() below is refused and the dialog stays open with
    // its reason.
    entry.born = "31.2.1980";
    player->SetEntry(entry);
    // The raw pointer stays valid after the move into `dialog`: the move hands over ownership and
    // leaves the object where it is.
    QTimer::singleShot(0, player.get(), [d = player.get()] { d->accept(); });  // refuses the date, says why
    dialog = std::move(player);
  } else if (std::strcmp(which, "players") == 0) {
    dialog = std::make_unique<PlayerBrowserDialog>(players, games, services, ModalRunner());
  } else if (std::strcmp(which, "compday") == 0) {
    auto day = std::make_unique<CompDayDialog>(services);
    day->SetEntry({"94030004", "26.03.1994", "", ""});
    dialog = std::move(day);
  } else if (std::strcmp(which, "compdays") == 0) {
    // The browser is to be seen over a table with a deleted record. The table is closed again
    // before the dialog is built on it.
    compDays.OpenForWrite();
    compDays.DeleteRecord(0);
    compDays.Close();
    dialog = std::make_unique<CompDayBrowserDialog>(compDays, games, services);
  } else if (std::strcmp(which, "select") == 0) {
    std::vector<NumberLine> lines;
    for (const PlayerEntry& entry : players.Entries()) lines.push_back({entry.number, entry.number + "   " + entry.DisplayName()});
    dialog = std::make_unique<SelectDialog>(QStringLiteral("Select Player"), lines);
  } else if (std::strcmp(which, "compdaysearch") == 0) {
    auto search = std::make_unique<CompDaySearchDialog>(compDays);
    QTimer::singleShot(0, search.get(), [d = search.get()] { d->accept(); });  // Ok without a line searches
    dialog = std::move(search);
  } else if (std::strcmp(which, "playersearch") == 0) {
    dialog = std::make_unique<PlayerSearchDialog>(players);
  } else if (std::strcmp(which, "printer") == 0) {
    dialog = std::make_unique<SelectPrinterDialog>(QStringList{"PDF", "Office", "Color Laser"});
  } else if (std::strcmp(which, "pageformat") == 0) {
    auto format = std::make_unique<PageFormatDialog>(services);
    format->SetFormat(PageFormat{});
    dialog = std::move(format);
  } else if (std::strcmp(which, "printprogress") == 0) {
    auto progress = std::make_unique<PrintProgressDialog>(nullptr);
    progress->Show({"Report : 94030002 to", "PDF connected with", "Test room"});
    dialog = std::move(progress);
  } else if (std::strcmp(which, "printcompday") == 0) {
    dialog = std::make_unique<PrintCompDayDialog>(std::vector<std::string>{"94030002"}, CompDayOptionsOf(settings),
                                                  services);
  } else if (std::strcmp(which, "gamebrowser") == 0) {
    dialog = std::make_unique<GameBrowserDialog>(context, ModalRunner());
    // Set at once, while the search click is still waiting in the event loop, so the search
    // already finds the pattern in the field.
    FindControl<QLineEdit>(dialog.get(), game_browser_dialog::kDatePattern)->setText(QStringLiteral("*.3.94"));
    SearchAndChoose(dialog.get(), game_browser_dialog::kList);
  } else if (std::strcmp(which, "searchhint") == 0) {
    dialog = std::make_unique<SearchHintDialog>();
  } else if (std::strcmp(which, "gamelist") == 0) {
    dialog = std::make_unique<GameListDialog>(context, ModalRunner());
    SearchAndChoose(dialog.get(), game_list_dialog::kList);
  } else {
    // Reached by "game" and by any word not matched above.
    auto game = std::make_unique<GameDialog>(players, compDays, services, ModalRunner());
    game->SetEntry(SampleGame());
    QTimer::singleShot(0, game.get(), [d = game.get()] {
      d->accept();  // shows the score
      d->accept();  // refuses frame 4, says why
    });
    dialog = std::move(game);
  }
  // show() returns at once; the queued steps run inside exec(), which ends when the last window is
  // closed.
  dialog->show();
  return app.exec();
}
