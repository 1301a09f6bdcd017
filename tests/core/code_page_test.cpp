/*
 * Checks the single-byte conversion between the OEM code page 850 and the ANSI code page
 * Windows-1252 against Unicode. Unicode850 and Unicode1252 turn a byte of either page into its
 * character, and two bytes belong together when these are equal. Characters without a partner
 * still have to map one to one, so that no stored byte is lost on the way there and back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>

#include "storage/code_page.h"

namespace kelvaro {
namespace {

// Unicode of the upper halves of both code pages (0 for the five codes
// Windows-1252 leaves unassigned, which then match nothing): the reference the byte tables must obey.
constexpr std::array<char16_t, 128> kCp850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC,
    0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8,
    0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE,
    0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C,
    0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF,
    0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2,
    0x25A0, 0x00A0};

// Covers 0x80 to 0x9F only; from 0xA0 on, a Windows-1252 byte equals its Unicode value.
constexpr std::array<char16_t, 32> kCp1252Low = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t Unicode850(int byte) { return byte < 0x80 ? static_cast<char16_t>(byte) : kCp850[byte - 0x80]; }
char16_t Unicode1252(int byte) {
  if (byte < 0x80 || byte >= 0xA0) return static_cast<char16_t>(byte);
  // A plain 0 would match byte 0 of code page 850; 0xFFFF occurs in neither page.
  return kCp1252Low[byte - 0x80] == 0 ? char16_t{0xFFFF} : kCp1252Low[byte - 0x80];
}

// Where char is signed, '\x80' would widen to -128; the cast keeps bytes in 0 to 255.
int Byte(char c) { return static_cast<std::uint8_t>(c); }

TEST(CodePage, EveryByteRoundTripsBothWays) {
  std::set<int> ansiSeen, oemSeen;
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(Byte(AnsiToOem(OemToAnsi(c))), b);
    EXPECT_EQ(Byte(OemToAnsi(AnsiToOem(c))), b);
    ansiSeen.insert(Byte(OemToAnsi(c)));
    oemSeen.insert(Byte(AnsiToOem(c)));
  }
  // 256 different results from 256 inputs mean that each byte value is hit exactly once.
  EXPECT_EQ(ansiSeen.size(), 256u);
  EXPECT_EQ(oemSeen.size(), 256u);
}

TEST(CodePage, EveryCharacterOfBothCodePagesKeepsItsMeaning) {
  int shared = 0;
  for (int oem = 0; oem < 256; ++oem) {
    const char16_t character = Unicode850(oem);
    for (int ansi = 0; ansi < 256; ++ansi) {
      // Bytes whose character the other page lacks never get past this line; the round trip test
      // alone covers them.
      if (Unicode1252(ansi) != character) continue;
      EXPECT_EQ(Byte(OemToAnsi(static_cast<char>(oem))), ansi) << "OEM byte " << oem;
      ++shared;
    }
  }
  EXPECT_EQ(shared, 128 + 97);  // ASCII, the Latin-1 letters and signs, and the florin
}

TEST(CodePage, TellsWhichCharactersBothCodePagesHave) {
  int inBoth = 0;
  for (int ansi = 0; ansi < 256; ++ansi) {
    bool in850 = false;
    for (int oem = 0; oem < 256; ++oem) in850 = in850 || Unicode850(oem) == Unicode1252(ansi);
    EXPECT_EQ(InBothCodePages(static_cast<char>(ansi)), in850) << "ANSI byte " << ansi;
    inBoth += in850 ? 1 : 0;
  }
  // Of the 32 codes from 0x80 to 0x9F only the florin is in code page 850, which leaves 31 out.
  // The 225 remaining agree with the 128 + 97 pairs counted above.
  EXPECT_EQ(inBoth, 256 - 31);
  EXPECT_FALSE(InBothCodePages('\x8A'));  // Š
  EXPECT_FALSE(InBothCodePages('\x80'));  // €
  EXPECT_TRUE(InBothCodePages('\x83'));   // ƒ
}

TEST(CodePage, ConvertsWholeTexts) {
  // The literal is split before "bing" because b is a hex digit and would be read as part of the
  // escape \xF8.
  const std::string ansi = "M\xFCller \xC6r\xF8sk\xF8""bing";  // "Müller Ærøskøbing"
  const std::string oem = AnsiToOem(ansi);
  // For example ü is 0xFC in ANSI, and 0x00FC is entry 1 of kCp850, hence the OEM byte 0x81.
  EXPECT_EQ(oem, "M\x81ller \x92r\x9Bsk\x9B""bing");
  EXPECT_EQ(OemToAnsi(oem), ansi);
}

}  // namespace
}  // namespace kelvaro
