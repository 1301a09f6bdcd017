/*
 * Checks the conversions between in-memory descriptions and the raw bytes of a DBF file, without
 * opening one. MakeField builds the descriptors that the header checks and RecordLayout work on.
 * RecordLayout then moves a record between the blank-padded file image and the slots, where a
 * field takes its width plus a closing zero. LayoutProblem compares a header with its fields.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "storage/dbf_format.h"

namespace kelvaro {
namespace {

// Names are upper-cased, blanks become underscores, dots are dropped and the result is cut to 10
// characters: "Twelve Chars" ends as "TWELVE_CHA". The byte \xE4 stays as it is.
TEST(DbfFormat, StoredFieldNames) {
  const struct {
    const char* schema;
    const char* stored;
  } cases[] = {
      {"Game Nr", "GAME_NR"},      {"Player Nr", "PLAYER_NR"}, {"born", "BORN"},
      {"Comp.Day", "COMPDAY"},     {"Twelve Chars", "TWELVE_CHA"}, {"\xE4rger", "\xE4RGER"},
  };
  for (const auto& c : cases) EXPECT_EQ(StoredFieldName(c.schema), c.stored) << c.schema;
  EXPECT_EQ(LookupFieldName("Comp.Day nr"), "COMP.DAY_NR");  // lookups neither drop dots nor cut
}

TEST(DbfFormat, DescriptorAndHeaderBytes) {
  const DbfField field = MakeField("Game Nr", 'C', 8, 0, 3);
  const auto bytes = field.ToBytes();
  EXPECT_EQ(std::string(bytes.data(), 7), "GAME_NR");
  EXPECT_EQ(bytes[7], 0);
  EXPECT_EQ(bytes[10], 0);
  EXPECT_EQ(bytes[11], 'C');
  EXPECT_EQ(bytes[16], 8);
  EXPECT_EQ(bytes[20], 3);
  const DbfField back = DbfField::FromBytes(bytes);
  EXPECT_EQ(back.name, "GAME_NR");
  EXPECT_EQ(back.width, 8);

  DbfHeader header;
  header.SetDate({2003, 7, 9});
  header.recordCount = 0x01020304;
  // 161 is 32 for the header, 4 * 32 for descriptors and 1 for the terminator, which is how
  // DescriptorCount gets 4.
  header.headerLength = 161;
  header.recordLength = 53;
  const auto raw = header.ToBytes();
  EXPECT_EQ(raw[0], 3);
  EXPECT_EQ(raw[1], 3);  // 2003 is stored as 3
  EXPECT_EQ(raw[2], 7);
  // The count is stored low byte first, so 0x01020304 begins with 4 and ends with 1.
  EXPECT_EQ(raw[4], 4);
  EXPECT_EQ(raw[7], 1);
  EXPECT_EQ(static_cast<unsigned char>(raw[8]), 161);
  EXPECT_EQ(DbfHeader::FromBytes(raw).DescriptorCount(), 4);
}

TEST(DbfFormat, SlotLayoutConversions) {
  const RecordLayout layout({MakeField("A", 'C', 3, 0, 0), MakeField("B", 'C', 5, 0, 1)});
  EXPECT_EQ(layout.ImageLength(), 8u);
  EXPECT_EQ(layout.SlotLength(), 10u);

  // A fills bytes 0 to 3 and B bytes 4 to 9.
  char slots[10] = {'a', 'b', 0, 0, 'x', ' ', 0, 'q', 'q', 0};
  char image[8];
  layout.SlotsToImage(slots, image);
  EXPECT_EQ(std::string(image, 8), "ab x    ");  // trailing blank of "x " lost, text after the zero too

  char back[10];
  layout.ImageToSlots("  1M\x81ll ", back);
  EXPECT_EQ(std::string(back, 4), std::string("  1\0", 4));
  EXPECT_EQ(std::string(back + 4, 6), std::string("M\xFCll\0\0", 6));
}

TEST(DbfFormat, ImageToSlotsWritesEverySlotAndConvertsOnlyUpToAZeroByte) {
  const RecordLayout layout({MakeField("A", 'C', 4, 0, 0), MakeField("B", 'C', 3, 0, 1)});
  char slots[9];
  // The filler makes a slot byte that the conversion leaves unwritten show up as 'z'.
  std::memset(slots, 'z', sizeof slots);
  // Field A holds a zero byte, as a foreign writer may leave one: the text
  // ends there and the byte after it is kept as read.
  const std::string image = std::string("\x81\0\x81 ", 4) + "\x81  ";
  layout.ImageToSlots(image.data(), slots);
  EXPECT_EQ(std::string(slots, 5), std::string("\xFC\0\x81\0\0", 5));
  EXPECT_EQ(std::string(slots + 5, 4), std::string("\xFC\0\0\0", 4));
}

TEST(DbfFormat, ImpossibleLayoutsAreRefused) {
  const std::vector<DbfField> fields = {MakeField("A", 'C', 10, 0, 0)};
  DbfHeader good;
  // One descriptor gives 32 + 32 + 1 = 65, and the deletion flag plus 10 characters give 11.
  good.headerLength = 65;
  good.recordLength = 11;
  EXPECT_FALSE(LayoutProblem(good, fields));
  const struct {
    std::uint16_t headerLength, recordLength;
  } bad[] = {{32, 11}, {66, 11}, {65, 0}, {65, 10}, {65, 4097}};
  for (const auto& c : bad) {
    DbfHeader header = good;
    header.headerLength = c.headerLength;
    header.recordLength = c.recordLength;
    EXPECT_TRUE(LayoutProblem(header, fields)) << c.headerLength << " " << c.recordLength;
  }
}

}  // namespace
}  // namespace kelvaro
