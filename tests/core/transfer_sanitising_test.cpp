/*
 * Checks how values read from a transfer file are made readable before they are stored. The cases
 * start from the same sound contents, spoil something in them and look at what
 * SanitiseTransferContents leaves behind and returns: the number of values changed, or no value
 * when a day's date is unusable and the whole file counts as damaged. The last test sends such
 * contents through ImportContents into real tables and checks the stored records, the message and
 * that a refused file adds nothing.
 */
#include "transfer/transfer_sanitising.h"

#include <gtest/gtest.h>

#include "records/slot_text.h"
#include "storage/table_opening.h"
#include "test_league.h"
#include "transfer/transfer_commands.h"

namespace kelvaro {
namespace {

using testing::Frames;
using testing::GameOf;
using testing::TestLeague;
using Kind = TransferOutcome::Kind;

// The date is written straight into its slot field as given, so a case can store one that is not
// on the calendar.
CompDayItem Day(std::string_view number, std::string_view stored, std::string_view facility = "Bowlingtreff",
                std::string_view lane = "3-4") {
  CompDayItem day;
  day.SetNumber(number);
  SetSlotText(day.bytes, CompDayItem::kDate, 9, stored);
  SetSlotText(day.bytes, CompDayItem::kFacility, 31, facility);
  SetSlotText(day.bytes, CompDayItem::kLane, 7, lane);
  return day;
}

PlayerEntry Player(std::string_view number, std::string_view firstname, std::string_view name, std::string_view born) {
  PlayerEntry player;
  player.number = number;
  player.firstname = firstname;
  player.name = name;
  player.born = born;
  return player;
}

// One day, one player and one game of 90 (ten frames of 8 and 1): sound
// contents that a case then spoils in one place.
TransferContents Sound() {
  TransferContents contents;
  contents.days = {Day("95030001", "19950305")};
  contents.players = {Player("94010001", "Anna", "Berger", "03.04.1960")};
  // Each frame of 8 and 1 scores 9 with no strike or spare to add a bonus, so ten frames make 90.
  contents.games = {GameOf(Frames("81", 10), "94010001", "95030001", "1")};
  return contents;
}

TEST(SanitiseTransferContents, SoundContentsStayAsTheyAre) {
  // A leading blank, a leading zero and an empty round are all acceptable and must not be
  // rewritten.
  for (const char* round : {"1", " 1", "10", "01", ""}) {
    TransferContents contents = Sound();
    contents.games[0].SetRound(round);
    contents.games[0].SetScore(" 90");
    // An empty player entry has no texts to look at and has to be passed over, not counted.
    contents.players.push_back(std::nullopt);
    contents.players.push_back(Player("94010002", "Jan", "Cern\xFD", ""));
    const TransferContents before = contents;
    // The result is an optional compared with 0, so contents taken for damaged would fail here
    // too.
    EXPECT_EQ(SanitiseTransferContents(contents), 0) << '"' << round << '"';
    EXPECT_EQ(contents, before);
  }
}

TEST(SanitiseTransferContents, ADayWhoseDateIsNoCalendarDateMakesTheFileDamaged) {
  // The 29th of February passes for 2024 and for 2000, which 400 divides, but not for 2023 or
  // 1900. The stored form is eight digits, so dates with dots, seven digits or a blank inside are
  // refused as well.
  const struct {
    const char* stored;
    bool damaged;
  } cases[] = {
      {"19950305", false}, {"20240229", false}, {"20000229", false}, {"19951231", false},
      {"20230229", true},  {"19000229", true},  {"19800231", true},  {"19959999", true},
      {"19950005", true},  {"19951300", true},  {"19950400", true},  {"1.3.2024", true},
      {"01.03.2024", true}, {"", true},         {"1995030", true},   {"1995 305", true},
  };
  for (const auto& c : cases) {
    TransferContents contents = Sound();
    // The spoiled day is the second one, so a check that stopped after the first day would be
    // caught.
    contents.days.push_back(Day("95030002", c.stored));
    EXPECT_EQ(SanitiseTransferContents(contents).has_value(), !c.damaged) << '"' << c.stored << '"';
  }
}

TEST(SanitiseTransferContents, ADateOfBirthThatIsNoDateIsStoredEmpty) {
  // Unlike a day's date, a bad date of birth costs only its own value. The form has to be two, two
  // and four digits with dots: "1.2.1960" names a real day but is emptied for lack of the zeros.
  const struct {
    const char* born;
    const char* stored;
  } cases[] = {
      {"03.04.1960", "03.04.1960"}, {"29.02.2024", "29.02.2024"}, {"", ""},
      {"1.2.1960", ""},             {"31.02.1980", ""},           {"29.02.2023", ""},
      {"29.02.1900", ""},           {"00.01.1960", ""},           {"01.13.1960", ""},
      {"99.99.1995", ""},           {"1960-04-03", ""},           {"03.04.60", ""},
      {"1111111111", ""},           {"03.04.196x", ""},
  };
  for (const auto& c : cases) {
    TransferContents contents = Sound();
    contents.players[0]->born = c.born;
    const std::optional<int> changed = SanitiseTransferContents(contents);
    ASSERT_TRUE(changed);
    EXPECT_EQ(contents.players[0]->born, c.stored) << '"' << c.born << '"';
    // A value counts only when its text changed; an already empty date stays empty and adds
    // nothing.
    EXPECT_EQ(*changed, std::string(c.born) == c.stored ? 0 : 1) << '"' << c.born << '"';
  }
}

TEST(SanitiseTransferContents, ARoundThatIsNotOneOrTwoDigitsIsStoredEmpty) {
  // One or two digits pass, also with a blank in front, and "0" passes too. A sign is not a digit,
  // so "+1" and "-1" are emptied although they fit the field.
  const struct {
    const char* round;
    const char* stored;
  } cases[] = {
      {"7", "7"}, {" 7", " 7"}, {"12", "12"}, {"01", "01"}, {"0", "0"}, {"", ""},
      {"x", ""},  {"AB", ""},   {"+1", ""},   {"-1", ""},   {"1x", ""}, {"\x1A", ""},
  };
  for (const auto& c : cases) {
    TransferContents contents = Sound();
    contents.games[0].SetRound(c.round);
    // This asks only whether a count came back; a count of 0 would pass as well.
    ASSERT_TRUE(SanitiseTransferContents(contents));
    EXPECT_EQ(contents.games[0].Round(), c.stored) << '"' << c.round << '"';
  }
}

TEST(SanitiseTransferContents, AScoreThatIsNotDigitsIsTheScoreOfTheFrames) {
  // Digits are kept without comparing them with the frames, so "120" stays in a game whose frames
  // make 90. Anything else, including an empty or blank score, is replaced by the computed 90.
  const struct {
    const char* score;
    const char* stored;
  } cases[] = {
      {"90", "90"},  {" 90", " 90"}, {"090", "090"}, {"120", "120"},  // digits stay, even when they differ
      {"abc", "90"}, {"99/", "90"},  {"-5", "90"},   {"+90", "90"},
      {"9 0", "90"}, {"", "90"},     {" ", "90"},
  };
  for (const auto& c : cases) {
    TransferContents contents = Sound();
    contents.games[0].SetScore(c.score);
    const std::optional<int> changed = SanitiseTransferContents(contents);
    ASSERT_TRUE(changed);
    EXPECT_EQ(contents.games[0].Score(), c.stored) << '"' << c.score << '"';
    EXPECT_EQ(*changed, std::string(c.score) == c.stored ? 0 : 1) << '"' << c.score << '"';
  }
}

TEST(SanitiseTransferContents, AControlByteInATextBecomesABlank) {
  TransferContents contents = Sound();
  contents.players[0]->name = "Ber\x1Ager";
  contents.players[0]->firstname = "\tAnna\x7F";
  // The facility is split into two literals because the "c" and "e" of "center" are hex digits and
  // would be drawn into the escape.
  contents.days[0] = Day("95030001", "19950305", "Bowling\x1A\x1A" "center", "3\r4");
  contents.games[0].SetFrame(3, '\x1A', '1');
  contents.games[0].SetThird('\x01');
  // The count goes by value, not by byte: the two control bytes in the facility count once, and so
  // do the tab and the 7F in the first name.
  EXPECT_EQ(SanitiseTransferContents(contents), 6) << "name, first name, facility, lane, two cells";
  EXPECT_EQ(contents.players[0]->name, "Ber ger");
  EXPECT_EQ(contents.players[0]->firstname, " Anna ");
  // Each control byte turns into one blank, so the text keeps its length.
  EXPECT_EQ(SlotText(contents.days[0].bytes, CompDayItem::kFacility, 31), "Bowling  center");
  EXPECT_EQ(SlotText(contents.days[0].bytes, CompDayItem::kLane, 7), "3 4");
  EXPECT_EQ(contents.games[0].First(3), ' ');
  EXPECT_EQ(contents.games[0].Third(), ' ');
  EXPECT_EQ(contents.games[0].Score(), "90") << "a digit score stays";
}

TEST(SanitiseTransferContents, TextsBeyondAsciiStayAsTheyAre) {
  TransferContents contents = Sound();
  // Where char is signed these bytes are negative, and a plain comparison with the blank would
  // take them for control characters.
  contents.players[0]->name = "\x8A" "imek \x80\x9F\xFF";  // Šimek €Ÿÿ in Windows-1252
  EXPECT_EQ(SanitiseTransferContents(contents), 0);
  EXPECT_EQ(contents.players[0]->name, "\x8A" "imek \x80\x9F\xFF");
}

// The import stores the sanitised values and says how many it changed; a
// day without a date imports nothing.
TEST(ImportContents, StoresReadableValuesAndCountsThem) {
  TestLeague league("19950312");
  TransferContents contents = Sound();
  contents.players[0]->born = "1.2.1960";
  contents.games[0].SetRound("x");
  contents.games[0].SetScore("abc");
  const TransferOutcome outcome = ImportContents(contents, "95030001.kvf", league.players, league.days, league.games);
  ASSERT_EQ(outcome.kind, Kind::Info) << outcome.message;
  // The three are the date of birth, the round and the score; the score is recomputed from the
  // frames as 90.
  EXPECT_EQ(outcome.counts.changedValues, 3);
  EXPECT_EQ(outcome.message,
            "Imported <- 95030001.kvf\r     01   Player\r     01   Competion Day(s)\r     01   Game(s)"
            "\r     03   Value(s) made readable");
  ASSERT_EQ(league.players.Count(), 1u);
  EXPECT_EQ(league.players.EntryAt(0).born, "");
  std::vector<GameRecord> games;
  {
    // The table is held open just for this query, and the block ends that before the next import.
    const TableOpening opened(league.games);
    games = league.games.GamesWhere("Player Nr", league.players.EntryAt(0).number);
  }
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].Round(), "");
  EXPECT_EQ(games[0].Score(), "90");

  TransferContents damaged = Sound();
  // The bad day follows a sound one, and the file is still refused as a whole instead of being
  // imported in part.
  damaged.days.push_back(Day("95030002", "19800231"));
  const TransferOutcome refused = ImportContents(damaged, "95030001.kvf", league.players, league.days, league.games);
  EXPECT_EQ(refused.kind, Kind::DataError);
  EXPECT_EQ(refused.message, "Error reading file");
  EXPECT_EQ(league.days.RecordCount(), 1) << "nothing more imported";
  EXPECT_EQ(league.games.RecordCount(), 1);
}

}  // namespace
}  // namespace kelvaro
