/*
 * Checks that the program's dialogs, filled with long sample data, stay small enough for the main
 * window. The data function lists a title and a maker function per dialog, and the test function
 * runs once for each such row. A run builds a new SizesFixture, lets the maker create and fill the
 * dialog from it, shows the dialog, and measures its frame once it is exposed. The limits come
 * from the four constants, so a dialog that grows too large fails under its own row name with its
 * measured size.
 */
#include <QDialog>
#include <QListWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "base/qt/control_id.h"
#include "charts/development_data.h"
#include "charts/qt/point_dialog.h"
#include "command_fixture.h"
#include "core/game_fixture.h"
#include "dialogs/qt/comp_day_browser_dialog.h"
#include "dialogs/qt/comp_day_dialog.h"
#include "dialogs/qt/comp_day_search_dialog.h"
#include "dialogs/qt/game_browser_dialog.h"
#include "dialogs/qt/game_dialog.h"
#include "dialogs/qt/game_list_dialog.h"
#include "dialogs/qt/player_browser_dialog.h"
#include "dialogs/qt/player_dialog.h"
#include "dialogs/qt/player_search_dialog.h"
#include "dialogs/qt/search_hint_dialog.h"
#include "dialogs/qt/select_dialog.h"
#include "print/qt/page_format_dialog.h"
#include "print/qt/print_comp_day_dialog.h"
#include "print/qt/print_progress_dialog.h"
#include "print/qt/select_printer_dialog.h"
#include "ranking/qt/ranking_dialog.h"
#include "ranking/qt/ranking_progress_window.h"
#include "shell/about_dialog.h"
#include "stats/player_stats_dialog_controls.h"
#include "stats/qt/player_stats_dialog.h"
#include "stats/qt/top20_dialog.h"

namespace kelvaro {

using namespace testing;

namespace {

// The main window opens at 640 x 480; a dialog with its title bar and
// borders fits in it. At scale factor 2 the sizes in logical pixels stay
// the same, and a 1280 x 1024 screen has 640 x 512 of them: a dialog that
// fits here is whole on such a screen.
constexpr int kMainWidth = 640;
constexpr int kMainHeight = 480;
// Taken off the height: 480 - 32 leaves 448 for a dialog.
constexpr int kTitleBar = 32;
// Taken off the width, both sides together: 640 - 8 leaves 632. A dialog 632 wide passes, one of
// 633 fails.
constexpr int kBorders = 8;

// Names as long as the fields take, so that the dialogs show what a full
// record needs.
struct SizesFixture : CommandFixture {
  // The long-named player is added first, and the Player row takes entry 0. First name and surname
  // have 20 characters each, the facility 32. Two rounds for both players make four games, so the
  // dialogs that work on games have some to read.
  SizesFixture() : CommandFixture("19940320") {
    AddPlayer("94030017", "Maximiliane-Charlott", "Wolkenstein-Rodenegg", "03.04.1960");
    AddPlayer("94030018", "Jan", "Cerny", "12.11.1958");
    AddCompDay("94030001", "05.03.1994", "Bowlingcenter am alten Stadtpark", "11-12");
    for (const char* round : {"1", "2"}) {
      AppendGame(games, GameOf("X 7/9-X -88/-6X X X81", "94030017", "94030001", round));
      AppendGame(games, GameOf("9-8/X X 7-9/X -7X 9/X", "94030018", "94030001", round));
    }
  }
};

using MakeDialog = std::function<std::unique_ptr<QDialog>(SizesFixture&)>;

// A game entry with a two-digit round and a score but no cells, so the score has to be set by
// hand. 167 is what the fixture's first game comes to: 20, 39, 48, 66, 74, 84, 90, 120, 148, 167.
GameEntry FullGame() {
  GameEntry entry;
  entry.SetText(GameEntry::kGameNumber, "94030042");
  entry.SetText(GameEntry::kRound, "12");
  entry.SetText(GameEntry::kCompDayNumber, "94030001");
  entry.SetText(GameEntry::kPlayerNumber, "94030017");
  entry.SetText(GameEntry::kScore, "167");
  return entry;
}

}  // namespace

// Qt Test pairs the two slots by name: the one ending in _data supplies the rows, and the other
// runs once per row. A new dialog needs just a row of its own.
class DialogSizesTest : public QObject {
  Q_OBJECT

 private slots:
  // Every dialog, filled as in use (the longest names, a refusal line where
  // the dialog has one), fits the main window's 640 x 480.
  void everyDialogFitsTheMainWindow_data() {
    // The column name and type have to match the QFETCH in the test function.
    QTest::addColumn<MakeDialog>("make");
    // The MakeDialog parameter turns each lambda into the column's type before it is stored; a
    // bare lambda would not match the column. A row holds just the recipe, since no fixture exists
    // yet while rows are collected.
    auto row = [](const char* name, MakeDialog make) { QTest::newRow(name) << make; };
    row("About", [](SizesFixture&) { return std::make_unique<AboutDialog>(); });
    row("Player", [](SizesFixture& f) {
      auto dialog = std::make_unique<PlayerDialog>(f.services);
      dialog->SetEntry(f.players.EntryAt(0));
      return dialog;
    });
    row("Edit Player", [](SizesFixture& f) {
      return std::make_unique<PlayerBrowserDialog>(f.players, f.games, f.services, f.runner);
    });
    row("Competition Day", [](SizesFixture& f) {
      auto dialog = std::make_unique<CompDayDialog>(f.services);
      dialog->SetEntry({"94030002", "20.03.1994", "Bowlingcenter am alten Stadtpark", "11-12"});
      return dialog;
    });
    row("Edit Competition Day", [](SizesFixture& f) {
      return std::make_unique<CompDayBrowserDialog>(f.compDays, f.games, f.services);
    });
    row("Game", [](SizesFixture& f) {
      auto dialog = std::make_unique<GameDialog>(f.players, f.compDays, f.services, f.runner);
      dialog->SetEntry(FullGame());
      return dialog;
    });
    row("Search for Competition Day", [](SizesFixture& f) {
      return std::make_unique<CompDaySearchDialog>(f.compDays);
    });
    row("Search for Playernumber", [](SizesFixture& f) { return std::make_unique<PlayerSearchDialog>(f.players); });
    row("Select", [](SizesFixture& f) {
      std::vector<NumberLine> lines;
      for (const PlayerEntry& entry : f.players.Entries())
        lines.push_back({entry.number, entry.number + "   " + entry.DisplayName()});
      return std::make_unique<SelectDialog>(QStringLiteral("Select Player"), lines);
    });
    row("Games (edit)", [](SizesFixture& f) { return std::make_unique<GameBrowserDialog>(f.context, f.runner); });
    row("Search hint", [](SizesFixture&) { return std::make_unique<SearchHintDialog>(); });
    row("Games (show)", [](SizesFixture& f) { return std::make_unique<GameListDialog>(f.context, f.runner); });
    row("Player Statistics", [](SizesFixture& f) {
      auto dialog = std::make_unique<PlayerStatsDialog>(f.players, f.games, f.services);
      // Makes the first player current, so the dialog is measured with a line chosen.
      FindControl<QListWidget>(dialog.get(), player_stats_dialog::kList)->setCurrentRow(0);
      return dialog;
    });
    row("Top 20", [](SizesFixture&) {
      // Twenty lines of seventy digits. The parentheses matter: std::string{70, '8'} would be a
      // string of two characters.
      return std::make_unique<Top20Dialog>("Top 20", std::vector<std::string>(20, std::string(70, '8')));
    });
    row("Ranking", [](SizesFixture& f) {
      return std::make_unique<RankingDialog>(f.games, f.compDays, f.players, f.services);
    });
    row("Ranking progress", [](SizesFixture&) { return std::make_unique<RankingProgressWindow>(); });
    row("Competionday Info", [](SizesFixture&) {
      // Long values for the figures: 300 is the highest score a game can have, and 100.00 % the
      // longest share.
      return std::make_unique<PointDialog>(PointFigures{"05.03.1994", "12", "300", "0", "167.25", "120", "98",
                                                        "100.00 %", "100.00 %"});
    });
    row("Select Printer", [](SizesFixture&) {
      return std::make_unique<SelectPrinterDialog>(QStringList{"PDF", "Office"});
    });
    row("Page Format", [](SizesFixture& f) { return std::make_unique<PageFormatDialog>(f.services); });
    row("Print Competition Day", [](SizesFixture& f) {
      return std::make_unique<PrintCompDayDialog>(std::vector<std::string>{"94030001"},
                                                  CompDayOptionsOf(f.settings), f.services);
    });
    row("Print progress", [](SizesFixture&) { return std::make_unique<PrintProgressDialog>(nullptr); });
  }

  void everyDialogFitsTheMainWindow() {
    QFETCH(MakeDialog, make);
    // A new fixture per row, so no dialog sees what an earlier one changed. It is declared before
    // the dialog and therefore outlives it.
    SizesFixture f;
    const std::unique_ptr<QDialog> dialog = make(f);
    dialog->show();
    // The window system may still settle size and frame after show(), so the measuring waits until
    // the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QSize size = dialog->frameGeometry().size();
    // On failure the message gives the measured size, for example "650 x 430", which tells which
    // side is too long.
    QVERIFY2(size.width() <= kMainWidth - kBorders && size.height() <= kMainHeight - kTitleBar,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
  }
};

}  // namespace kelvaro

// QTEST_MAIN supplies main() with the application object that widgets need. The moc file follows
// because the Q_OBJECT class is declared in this source file and has to be known before its
// generated code.
QTEST_MAIN(kelvaro::DialogSizesTest)
#include "dialog_sizes_test.moc"
