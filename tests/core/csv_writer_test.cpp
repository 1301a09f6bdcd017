/*
 * Pins down the CSV export from single bytes up to finished records. Text goes in as Windows-1252
 * and comes out as UTF-8, quoted where a field needs it. The field helpers for names, dates and
 * frames are checked apart from the writer, on plain strings and one hand-made game.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "csv/csv_writer.h"
#include "export/game_fields.h"
#include "game_fixture.h"
#include "storage/windows_1252.h"

namespace kelvaro {
namespace {

// The text is read while the writer is still alive, and no rows at all already give the byte order
// mark, so the mark must be in the stream before the first Row.
std::string Written(const std::vector<std::vector<std::string>>& rows) {
  std::ostringstream out;
  CsvWriter csv(out);
  for (const auto& row : rows) csv.Row(row);
  return out.str();
}

TEST(CsvWriter, StartsWithTheByteOrderMarkAndEndsEveryRecordWithCrLf) {
  EXPECT_EQ(Written({}), "\xEF\xBB\xBF");
  // The literal is split after \xBF because a hex escape takes in every hex digit that follows, so
  // the "a" would become part of it.
  EXPECT_EQ(Written({{"a", "b"}, {"1", ""}}), "\xEF\xBB\xBF" "a,b\r\n1,\r\n");
}

TEST(CsvWriter, QuotesFieldsWithCommasQuotesAndLineBreaks) {
  struct Case {
    std::string field, written;
  } cases[] = {
      {"Berger", "Berger"},
      {"Berger, Anna", "\"Berger, Anna\""},
      {"Anna \"Ace\"", "\"Anna \"\"Ace\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"line\nfeed", "\"line\nfeed\""},
      {"", ""},
      {" blank ", " blank "},
  };
  for (const Case& c : cases) EXPECT_EQ(Written({{c.field, "x"}}), "\xEF\xBB\xBF" + c.written + ",x\r\n") << c.field;
}

TEST(CsvWriter, WritesTheCoresTextInUtf8) {
  EXPECT_EQ(Written({{"M\xFCller", "S\xF8ren", "\x80 5"}}), "\xEF\xBB\xBF" "Müller,Søren,€ 5\r\n");
}

TEST(TextField, ANameASpreadsheetWouldTakeForAFormulaGetsAnApostrophe) {
  for (const char* formula : {"=HYPERLINK(\"x\")", "+1", "-1+2", "@SUM(A1)", "\tx", "\rx"})
    EXPECT_EQ(TextField(formula), std::string("'") + formula);
  // Just the first character decides: "1-2" and " =x" contain formula characters further on and
  // stay as they are.
  for (const char* plain : {"Anna", "", "1-2", "O'Neill", " =x"}) EXPECT_EQ(TextField(plain), plain);
}

TEST(Windows1252, EveryByteHasItsUnicodeCharacterInUtf8) {
  for (int b = 1; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const char32_t u = AnsiToUnicode(byte);
    EXPECT_EQ(UnicodeToAnsi(u), b);
    const std::string utf8 = AnsiToUtf8(std::string(1, byte));
    // Decode the one character again.
    char32_t decoded = 0;
    const auto lead = static_cast<unsigned char>(utf8[0]);
    if (utf8.size() == 1) {
      decoded = lead;
    } else if (utf8.size() == 2) {
      decoded = (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(utf8[1]) & 0x3Fu);
    } else {
      ASSERT_EQ(utf8.size(), 3u);
      // For the euro sign the bytes E2 82 AC give 0x2000 + 0x80 + 0x2C = 0x20AC.
      decoded = (lead & 0x0Fu) << 12 | (static_cast<unsigned char>(utf8[1]) & 0x3Fu) << 6 |
                (static_cast<unsigned char>(utf8[2]) & 0x3Fu);
    }
    EXPECT_EQ(decoded, u) << b;
  }
  EXPECT_EQ(AnsiToUnicode('\x80'), U'\u20AC');
  EXPECT_EQ(AnsiToUnicode('\x9F'), U'\u0178');
  EXPECT_EQ(UnicodeToAnsi(U'\u0141'), -1);  // Ł
}

TEST(GameFields, DatesAsYearMonthDay) {
  EXPECT_EQ(IsoDate("05.03.1995"), "1995-03-05");
  EXPECT_EQ(IsoDate(""), "");
  EXPECT_EQ(IsoDate("5.3.95"), "5.3.95");  // not a displayed date: left as it is
}

TEST(GameFields, FramesAsStored) {
  // Two characters per frame, blank-padded: "X " is frame 1 and the two blanks are an empty frame
  // 4. The tenth has three, and the last of them is the third ball.
  const GameRecord game = testing::GameOf("X 9/-5  " + testing::Frames("81", 5) + "XX9");
  EXPECT_EQ(FrameField(game, 1), "X");
  EXPECT_EQ(FrameField(game, 2), "9/");
  EXPECT_EQ(FrameField(game, 3), "-5");
  EXPECT_EQ(FrameField(game, 4), "");
  EXPECT_EQ(FrameField(game, 10), "XX");
  EXPECT_EQ(ThirdBallField(game), "9");
  EXPECT_EQ(ThirdBallField(testing::GameOf(testing::Frames("81", 10))), "");
}

}  // namespace
}  // namespace kelvaro
