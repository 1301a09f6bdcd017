// Which days of a transfer file are here already: the same date, alley and
// lane and the same games, each by its player's name, round and balls.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "test_league.h"
#include "transfer/duplicate_days.h"

namespace kelvaro {
namespace {

using testing::Frames;
using testing::GameOf;
using testing::TestLeague;

// Here: Anna and Jan on 12.03.1995 at the Bowlingcenter, lane 1-2.
struct Here : TestLeague {
  Here() {
    AddPlayer("95010001", "Anna", "Berger");
    AddPlayer("95010002", "Jan", "Cerny");
    AddDay("95030001", "12.03.1995");
    testing::AppendGame(games, GameOf(Frames("81", 10), "95010001", "95030001", "1"));
    // The spare in the tenth frame earns one more ball, hence the extra "9".
    testing::AppendGame(games, GameOf(Frames("9/", 10) + "9", "95010002", "95030001", "1"));
  }
};

// The same day as another installation numbers it: other numbers, the
// games in another order.
TransferContents TheDayFromElsewhere() {
  TransferContents file;
  CompDayItem day;
  day.SetNumber("96020007");
  // The date is stored as year, month and day without dots, so 12.03.1995 becomes 19950312.
  std::memcpy(day.bytes.data() + CompDayItem::kDate, "19950312", 8);
  std::memcpy(day.bytes.data() + CompDayItem::kFacility, "Bowlingcenter", 13);
  std::memcpy(day.bytes.data() + CompDayItem::kLane, "1-2", 3);
  file.days.push_back(day);
  // Jan comes first here and the numbers differ from the league's, so the games can match only by
  // way of the players' names, last name before first name.
  file.players.push_back(PlayerEntry{"96010005", "Cerny", "Jan", "", 1, 0});
  file.players.push_back(PlayerEntry{"96010009", "Berger", "Anna", "", 0, 1});
  file.games.push_back(GameOf(Frames("9/", 10) + "9", "96010005", "96020007", "1"));
  file.games.push_back(GameOf(Frames("81", 10), "96010009", "96020007", "1"));
  return file;
}

DuplicateDays Find(Here& here, const TransferContents& file) {
  return FindDuplicateDays(file, here.players, here.days, here.games);
}

TEST(DuplicateDays, TheSameDayFromAnotherInstallationIsHereAlready) {
  Here here;
  const DuplicateDays found = Find(here, TheDayFromElsewhere());
  // The result holds positions in file.days, not day numbers; WithoutDays takes the same kind of
  // index.
  EXPECT_EQ(found.days, std::vector<std::size_t>{0});
  EXPECT_EQ(found.Question(),
            "1 of the 1 competition days in this file are already here (12.03.1995). Import them again?");
}

TEST(DuplicateDays, ADayThatDiffersInAnythingIsNew) {
  struct Change {
    const char* what;
    std::function<void(TransferContents&)> make;
  };
  // One difference at a time. The changed ball turns Anna's last frame from 8 and 1 into 7 and 2,
  // which keeps the nine pins, so comparing scores alone would miss it. The extra game repeats one
  // already there, so the number of games has to match too.
  const Change changes[] = {
      {"another lane", [](TransferContents& f) { std::memcpy(f.days[0].bytes.data() + CompDayItem::kLane, "3-4", 3); }},
      {"another date", [](TransferContents& f) { std::memcpy(f.days[0].bytes.data() + CompDayItem::kDate, "19950319", 8); }},
      {"a ball", [](TransferContents& f) { f.games[1].SetFrame(10, '7', '2'); }},
      {"a round", [](TransferContents& f) { f.games[1].SetRound("2"); }},
      {"a player's name", [](TransferContents& f) { f.players[1]->firstname = "Anne"; }},
      {"a game more", [](TransferContents& f) { f.games.push_back(f.games[0]); }},
      {"a game less", [](TransferContents& f) { f.games.pop_back(); }},
  };
  for (const Change& change : changes) {
    // A fresh league and file for each change keep the differences from adding up.
    Here here;
    TransferContents file = TheDayFromElsewhere();
    change.make(file);
    EXPECT_FALSE(Find(here, file).Any()) << change.what;
  }
}

TEST(DuplicateDays, ADeletedDayIsNotHere) {
  Here here;
  here.days.OpenForWrite();
  // Only the day is deleted. Its games stay in the table, yet they must not make the day count as
  // present.
  here.days.DeleteRecord(0);
  here.days.Close();
  EXPECT_FALSE(Find(here, TheDayFromElsewhere()).Any());
}

TEST(DuplicateDays, WithoutTheDuplicatesTheOtherDaysAndTheirGamesStay) {
  TransferContents file = TheDayFromElsewhere();
  // A copy that differs only in its number, so the right day and games can be kept only by telling
  // the days apart by position and number, not by content.
  CompDayItem other = file.days[0];
  other.SetNumber("96020008");
  file.days.push_back(other);
  file.games.push_back(GameOf(Frames("72", 10), "96010005", "96020008", "1"));
  // Removes day 0 together with the two games that carry its number; the game of 96020008 remains.
  const TransferContents kept = WithoutDays(file, {0});
  ASSERT_EQ(kept.days.size(), 1u);
  EXPECT_EQ(kept.days[0].Number(), "96020008");
  ASSERT_EQ(kept.games.size(), 1u);
  EXPECT_EQ(kept.games[0].CompDayNumber(), "96020008");
  // The players are kept whole, including Anna, whose only game has gone with the removed day.
  EXPECT_EQ(kept.players.size(), 2u);
}

}  // namespace
}  // namespace kelvaro
