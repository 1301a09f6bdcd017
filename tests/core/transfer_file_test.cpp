/*
 * Pins down the byte layout of transfer files and what reading and writing them accepts or
 * refuses. The builders at the top make one small sample of days, players and games, which the
 * layout, damage and padding tests turn into bytes with TransferFileBytes, change in place and
 * give to ParseTransferFile, expecting either equal contents or no value. The list offsets are
 * worked out from that sample, so adding or removing an entry in it shifts them. The last tests go
 * through real files in a temporary directory and cover replacement, the length limit and leftover
 * temporary files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "game_fixture.h"
#include "records/scoring.h"
#include "records/slot_text.h"
#include "temp_dir.h"
#include "transfer/transfer_file.h"

namespace kelvaro {
namespace {

using testing::FileBytes;
using testing::TempDir;
using testing::WriteFileBytes;

// Each text goes straight into the slot bytes at its field's offset and width. The widths 9 + 9 +
// 31 + 7 make the 56 bytes that the offset constants count for one day.
CompDayItem Day(const std::string& number) {
  CompDayItem day;
  SetSlotText(day.bytes, CompDayItem::kNumber, 9, number);
  SetSlotText(day.bytes, CompDayItem::kDate, 9, "19950311");
  SetSlotText(day.bytes, CompDayItem::kFacility, 31, "Bowlingcenter");
  SetSlotText(day.bytes, CompDayItem::kLane, 7, "3-4");
  return day;
}

PlayerEntry Player(const std::string& number, const std::string& firstname, const std::string& name) {
  PlayerEntry player;
  player.number = number;
  player.firstname = firstname;
  player.name = name;
  player.born = "03.04.1960";
  return player;
}

// GameScoring takes the player before the day, the reverse of this helper. The texts share one
// type, so a mix-up would still compile.
GameRecord Game(std::string_view day, std::string_view round, std::string_view player, int score,
                std::string_view number) {
  GameRecord game = testing::GameScoring(score, player, day, round);
  game.SetGameNumber(number);
  return game;
}

// One day, a player and an empty player entry, one game.
TransferContents Sample() {
  TransferContents contents;
  contents.days = {Day("95030001")};
  // The nullopt is a player entry without a player; in the file it is a tag word of 0 with no data
  // behind it.
  contents.players = {Player("94010001", "Anna", "Berger"), std::nullopt};
  contents.games = {Game("95030001", "1", "94010001", 90, "95030007")};
  return contents;
}

// Reads a 16-bit word, low byte first. The cast to an unsigned byte comes before the widening:
// where char is signed, the bytes 96 00 (hex) would otherwise give 0xFF96 instead of 150.
std::uint16_t Word(const std::vector<char>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

// The inverse of Word: 0x8000 is stored as 00 80. It overwrites two bytes in place, so the size
// and the offsets behind them stay valid.
void SetWord(std::vector<char>& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

// Where the parts of Sample()'s file start.
constexpr std::size_t kDayList = 0, kPlayerList = 8 + 2 + 56, kEmptyEntry = kPlayerList + 8 + 2 + 66,
                      kGameList = kEmptyEntry + 2, kFileSize = kGameList + 8 + 2 + 86;

TEST(TransferFile, ListsAndEntriesByteForByte) {
  const TransferContents contents = Sample();
  const std::vector<char> bytes = TransferFileBytes(contents);
  // The day list takes 8 + 2 + 56 = 66 bytes, the player list 8 + 2 + 66 + 2 = 78 and the game
  // list 8 + 2 + 86 = 96, together 240. This must hold before the checks below index into the
  // bytes.
  ASSERT_EQ(bytes.size(), kFileSize);
  // A list starts with four words: its tag 50, the count, the capacity and the growth step 10. The
  // word at offset 8 is already the tag of the first entry.
  struct Header {
    std::size_t at;
    std::uint16_t count, capacity, entryTag;
  };
  for (const Header& list : {Header{kDayList, 1, 20, 151}, Header{kPlayerList, 2, 20, 152}, Header{kGameList, 1, 100, 150}}) {
    EXPECT_EQ(Word(bytes, list.at), 50) << list.at;
    EXPECT_EQ(Word(bytes, list.at + 2), list.count) << list.at;
    EXPECT_EQ(Word(bytes, list.at + 4), list.capacity) << list.at;
    EXPECT_EQ(Word(bytes, list.at + 6), 10) << list.at;
    EXPECT_EQ(Word(bytes, list.at + 8), list.entryTag) << list.at;
  }
  // An entry's data begins 10 bytes into its list, after 8 header bytes and 2 tag bytes. A day is
  // stored as its slot bytes unchanged, while players and games have a stream form.
  EXPECT_TRUE(std::equal(contents.days[0].bytes.begin(), contents.days[0].bytes.end(), bytes.begin() + kDayList + 10));
  const auto player = contents.players[0]->StreamForm();
  EXPECT_TRUE(std::equal(player.begin(), player.end(), bytes.begin() + kPlayerList + 10));
  EXPECT_EQ(Word(bytes, kEmptyEntry), 0) << "an empty entry is its tag alone";
  const auto game = contents.games[0].StreamForm();
  EXPECT_TRUE(std::equal(game.begin(), game.end(), bytes.begin() + kGameList + 10));
  // The score fills 4 bytes at offset 62 of the game, padded with zeros. The length 4 is given
  // because the literal would otherwise end at its first zero byte.
  EXPECT_EQ(std::string(bytes.begin() + kGameList + 10 + 62, bytes.begin() + kGameList + 10 + 66), std::string("90\0\0", 4));
  // The last 20 bytes of a game are ten running totals, 66 + 2 * 10 = 86. 0xFFFF is -1 as a signed
  // word and stands for a total not yet computed.
  for (std::size_t total = 0; total < 10; ++total) EXPECT_EQ(Word(bytes, kGameList + 10 + 66 + 2 * total), 0xFFFF);
}

TEST(TransferFile, CapacityGrowsByTenFromItsStart) {
  struct Case {
    std::size_t count;
    std::int16_t initial, capacity;
  };
  // Capacity starts at the initial value and grows in steps of 10 until the count fits: 21 entries
  // from 20 give 30, and 105 from 100 give 110. At 32760 the growth ends, since one more entry
  // would need 32770 and a signed 16-bit word holds at most 32767.
  for (const Case& c : {Case{0, 20, 20}, Case{20, 20, 20}, Case{21, 20, 30}, Case{30, 20, 30}, Case{31, 20, 40},
                        Case{25, 100, 100}, Case{100, 100, 100}, Case{101, 100, 110}, Case{105, 100, 110},
                        Case{32760, 100, 32760}, Case{32760, 20, 32760}})
    EXPECT_EQ(TransferCapacity(c.count, c.initial), c.capacity) << c.count << " from " << c.initial;

  TransferContents tooMany;
  tooMany.games.resize(kTransferMaxEntries + 1);
  EXPECT_THROW(TransferFileBytes(tooMany), std::length_error) << "its capacity would not fit 16 bits";
}

TEST(TransferFile, ReadsBackWhatItWrote) {
  TransferContents contents = Sample();
  contents.days.push_back(Day("95030002"));
  // The bytes F6 and FC lie above ASCII and have to come back unchanged.
  contents.players.push_back(Player("94010002", "J\xF6rg", "M\xFCller"));
  const auto parsed = ParseTransferFile(TransferFileBytes(contents));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, contents);

  // Running totals in the file are not taken over.
  TransferContents computed = Sample();
  // Computing the tenth total leaves it cached in the game, so the file written next carries real
  // totals instead of -1.
  RunningTotal(computed.games[0], 10);
  const std::vector<char> bytes = TransferFileBytes(computed);
  // The tenth total lies 2 * 9 = 18 bytes behind the first.
  EXPECT_NE(Word(bytes, kGameList + 10 + 66 + 18), 0xFFFF);
  const auto reread = ParseTransferFile(bytes);
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->games[0].CachedTotal(10), -1);
  // The record fields still agree; only the cached totals are dropped on reading.
  EXPECT_EQ(reread->games[0].RecordOf(), computed.games[0].RecordOf());

  const auto empty = ParseTransferFile(TransferFileBytes(TransferContents{}));
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, TransferContents{});
}

TEST(TransferFile, EveryFileCutShortIsRefused) {
  const std::vector<char> bytes = TransferFileBytes(Sample());
  // Two of these cuts, at 66 and at 144 bytes, fall exactly between lists. What is left then
  // consists of whole lists, so the parser has to notice that a list is absent.
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(ParseTransferFile(std::span(bytes.data(), size))) << "cut to " << size << " bytes";
}

TEST(TransferFile, DamagedListsAndEntriesAreRefused) {
  struct Case {
    const char* what;
    std::size_t at;
    std::uint16_t value;
  };
  // Each case replaces one word and leaves the rest sound. Counts and capacities are signed, so
  // 0xFFFF reads as -1 and 0x8000 as -32768. The tags 150, 151 and 152 are valid only in their own
  // list, and 0 only among the players.
  const Case cases[] = {
      {"a list tag other than 50", kPlayerList, 51},
      {"a negative count", kGameList + 2, 0xFFFF},
      {"a count above the capacity", kDayList + 2, 21},
      {"a negative capacity", kDayList + 4, 0x8000},
      {"an unknown entry tag", kGameList + 8, 153},
      {"a player in the day list", kDayList + 8, 152},
      {"an empty entry in the day list", kDayList + 8, 0},
      {"an empty entry in the game list", kGameList + 8, 0},
      {"a game in the player list", kEmptyEntry, 150},
  };
  for (const Case& c : cases) {
    // The bytes are built anew for each case, so no damage carries over to the next.
    std::vector<char> bytes = TransferFileBytes(Sample());
    SetWord(bytes, c.at, c.value);
    EXPECT_FALSE(ParseTransferFile(bytes)) << c.what;
  }

  // The first two bytes, "PK", read as the word 0x4B50, which is 19280 and not the list tag 50.
  const std::string other = "PK\3\4 not a transfer file at all";
  EXPECT_FALSE(ParseTransferFile(std::span(other.data(), other.size())));
}

// Copy tools and old disks pad a file with end-of-file marks or zero bytes:
// those after the game list are read over; anything else is damage.
TEST(TransferFile, OnlyPaddingMayFollowTheGameList) {
  // Tails with zero bytes are built with an explicit length, because a plain literal would end at
  // the first zero. The "A" stands in a literal of its own, as the hex escape before it would
  // otherwise take it in as another digit.
  const struct {
    std::string tail;
    bool accepted;
  } cases[] = {
      {std::string(1, '\x1A'), true},
      {std::string(1, '\0'), true},
      {std::string(127, '\x1A'), true},
      {std::string("\x1A\0\x1A\0", 4), true},
      {std::string(4096, '\0'), true},
      {std::string(1, ' '), false},
      {std::string("\x1A\x1A" "A", 3), false},
      {std::string("\0\0\x01", 3), false},
      {std::string("\x32\0", 2), false},  // the start of a fourth list
  };
  for (const auto& c : cases) {
    std::vector<char> bytes = TransferFileBytes(Sample());
    bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
    const auto parsed = ParseTransferFile(bytes);
    EXPECT_EQ(parsed.has_value(), c.accepted) << c.tail.size() << " bytes after the lists, the first " << int{c.tail[0]};
    // Accepted padding must not alter what was read from the lists.
    if (parsed) {
      EXPECT_EQ(*parsed, Sample());
    }
  }
}

TEST(TransferFile, PlayerTextsThatFillTheirFieldsEndAtTheirCapacity) {
  std::vector<char> bytes = TransferFileBytes(Sample());
  // The field is 9 bytes wide and the fill also covers its terminating zero. Reading stops at 8
  // characters, one less than the width, and does not run on into the name behind it. The 21-byte
  // name gives 20 characters and the 11-byte date 10 in the same way.
  std::fill_n(bytes.begin() + kPlayerList + 10, 9, '7');          // number: no zero byte
  std::fill_n(bytes.begin() + kPlayerList + 10 + 9, 21, 'n');     // name
  std::fill_n(bytes.begin() + kPlayerList + 10 + 51, 11, '1');    // date of birth
  const auto parsed = ParseTransferFile(bytes);
  ASSERT_TRUE(parsed);
  const PlayerEntry& player = *parsed->players[0];
  EXPECT_EQ(player.number, "77777777");
  EXPECT_EQ(player.name, std::string(20, 'n'));
  EXPECT_EQ(player.born, "1111111111");
  EXPECT_EQ(player.firstname, "Anna");
  EXPECT_EQ(ParseTransferFile(TransferFileBytes(*parsed)), parsed) << "what was read writes back the same";
}

TEST(TransferFile, CapacityAndGrowthStepOnlyBoundTheCount) {
  std::vector<char> bytes = TransferFileBytes(Sample());
  SetWord(bytes, kDayList + 4, 1);  // exactly the count
  // Growing from 100 by tens never reaches 32767, yet a reader accepts it, since the capacity only
  // has to be at least the count.
  SetWord(bytes, kGameList + 4, 32767);
  // The word at offset 6 is the growth step. Neither it nor the capacity is part of the contents,
  // so the result still equals the sample.
  SetWord(bytes, kPlayerList + 6, 5);
  const auto parsed = ParseTransferFile(bytes);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, Sample());
}

TEST(TransferFile, WritesInOnePieceAndReadsWholeFiles) {
  TempDir dir;
  const std::filesystem::path file = dir.Path() / "95030001.kvf";
  ASSERT_TRUE(WriteTransferFile(file, Sample()));
  EXPECT_EQ(FileBytes(file), TransferFileBytes(Sample()));
  const auto read = ReadTransferFile(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, Sample());

  TransferContents changed = Sample();
  // Without its day the file is 2 + 56 = 58 bytes shorter, so bytes left over from the longer file
  // would show in the comparison.
  changed.days.clear();
  ASSERT_TRUE(WriteTransferFile(file, changed)) << "an existing file is replaced";
  EXPECT_EQ(FileBytes(file), TransferFileBytes(changed));
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u) << "no temporary file is left";

  // The missing directory is not created; the write reports failure instead.
  EXPECT_FALSE(WriteTransferFile(dir.Path() / "missing" / "95030001.kvf", Sample()));
  EXPECT_FALSE(ReadTransferFile(dir.Path() / "missing.kvf"));
  EXPECT_FALSE(ReadTransferFile(dir.Path())) << "a directory";
  std::vector<char> cut = TransferFileBytes(Sample());
  cut.pop_back();
  WriteFileBytes(file, cut);
  EXPECT_FALSE(ReadTransferFile(file));
  std::vector<char> padded = TransferFileBytes(Sample());
  // The sample has 240 bytes and 240 % 128 is 112, so 16 marks fill it up to 256.
  padded.resize(padded.size() + 128 - padded.size() % 128, '\x1A');
  WriteFileBytes(file, padded);
  EXPECT_EQ(ReadTransferFile(file), Sample()) << "padded to a whole block of 128 bytes";
  // The added zeros are of the kind allowed as padding; here it is the length of the file that
  // gets it refused.
  padded.resize(padded.size() + 10'000'000, '\0');
  WriteFileBytes(file, padded);
  EXPECT_FALSE(ReadTransferFile(file)) << "longer than any transfer file with its padding";
}

// A kill in the middle of an export leaves its temporary file; the next
// export of that name removes it, and only files of that pattern: a user's
// own copy beside it ("95030001.kvf.backup") stays.
TEST(TransferFile, AWriteRemovesTheTemporaryFilesKillsLeftOfItsName) {
  TempDir dir;
  const std::vector<std::string> left = {".95030001.kvf.kelvaro-Ab12Cd", ".95030001.kvf.kelvaro-zzzzzz"};
  // These names miss the pattern of a leading dot, the file's own name, ".kelvaro-" and six
  // letters or digits: two lack the dot, one has a hyphen among its six characters, one belongs to
  // another file and one has seven characters.
  const std::vector<std::string> kept = {"95030001.kvf.backup", "95030001.kvf.Ab12Cd", ".95030001.kvf.kelvaro-ab-cde",
                                         ".95030002.kvf.kelvaro-Ab12Cd", ".95030001.kvf.kelvaro-Ab12Cde"};
  for (const auto& names : {left, kept})
    for (const std::string& name : names) WriteFileBytes(dir.Path() / name, {'x'});
  ASSERT_TRUE(WriteTransferFile(dir.Path() / "95030001.kvf", Sample()));
  for (const std::string& name : left) EXPECT_FALSE(std::filesystem::exists(dir.Path() / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(dir.Path() / name)) << name;
  // Of the kept names, the one with the hyphen and the one with seven characters share this
  // prefix. A third match would be the temporary file of the write itself.
  int temporaries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    temporaries += entry.path().filename().string().starts_with(".95030001.kvf.kelvaro-");
  EXPECT_EQ(temporaries, 2) << "the two kept ones: the write's own temporary file is gone";
}

}  // namespace
}  // namespace kelvaro
