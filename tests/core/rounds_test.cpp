/*
 * Checks how the text of a round is read, shown, sorted, searched for and entered. One or two
 * digits without a leading zero, with blanks allowed in front, count as a number; the other texts
 * in the tables have number 0 and are shown unchanged. Sorting and searching build on that
 * difference, while the dialog check turns typed text into the form to be stored or refuses it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "records/rounds.h"

namespace kelvaro {
namespace {

TEST(Rounds, AStoredRoundIsItsNumberWithOrWithoutLeadingBlanks) {
  const struct {
    // The control byte and the digit after it are two literals because \x1A1 would be read as one
    // escape.
    const char* stored;
    int number;
    const char* shown;
  } cases[] = {
      {"1", 1, "1"},   {" 1", 1, "1"},     {"10", 10, "10"}, {"99", 99, "99"}, {"  7", 7, "7"},
      {"01", 0, "01"}, {"0", 0, "0"},      {"00", 0, "00"},  {"", 0, ""},      {"1 ", 0, "1 "},
      {"+1", 0, "+1"}, {"-1", 0, "-1"},    {"AB", 0, "AB"},  {"1A", 0, "1A"},  {"100", 0, "100"},
      {" ", 0, " "},   {"\x1A" "1", 0, "\x1A" "1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundNumber(c.stored), c.number) << '"' << c.stored << '"';
    EXPECT_EQ(RoundText(c.stored), c.shown) << '"' << c.stored << '"';
  }
}

TEST(Rounds, RoundsGoByNumberAndTextsWithALeadingZeroStandBesideTheirValue) {
  // " 1" and "1" compare as equal, so their order in the result is the one they have here, kept by
  // the stable sort.
  std::vector<std::string> rounds{"AB", "10", "2", "", "01", " 1", "9", "1", "02", "0", "x"};
  std::stable_sort(rounds.begin(), rounds.end(),
                   [](const std::string& a, const std::string& b) { return CompareRounds(a, b) < 0; });
  EXPECT_EQ(rounds, (std::vector<std::string>{"0", " 1", "1", "01", "2", "02", "9", "10", "", "AB", "x"}));

  const struct {
    const char* a;
    const char* b;
    int order;
  } pairs[] = {
      {"1", " 1", 0},  {"10", "2", 1}, {"2", "10", -1}, {"01", "1", 1}, {"01", "01", 0},
      {"01", " 01", 1}, {"AB", "AB", 0}, {"AB", "99", 1}, {"", "1", 1},  {"1 ", "1", 1},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(CompareRounds(p.a, p.b), p.order) << '"' << p.a << "\" vs \"" << p.b << '"';
    // Swapping the arguments must flip the sign, or the sort would have no consistent order to
    // work with.
    EXPECT_EQ(CompareRounds(p.b, p.a), -p.order) << '"' << p.b << "\" vs \"" << p.a << '"';
  }
}

// The search is one-sided: typed "03" has the value 3 and finds "3", but typed "3" does not find a
// stored "03", which is a text.
TEST(Rounds, ATypedRoundFindsTheRoundOfItsNumberAndWhatIsStoredAsTyped) {
  const struct {
    const char* stored;
    const char* typed;
    bool found;
  } cases[] = {
      {"3", "", true},    {"AB", "", true},  {"3", "3", true},   {"3", "03", true},  {"3", " 3", true},
      {" 3", "3", true},  {" 3", "03", true}, {"03", "03", true}, {"03", "3", false}, {"13", "3", false},
      {"3", "13", false}, {"AB", "AB", true}, {"AB", "ab", false}, {"0", "0", true},  {"1", "0", false},
      {"1", "00", false}, {"", "1", false},   {"10", "10", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoundMatches(c.stored, c.typed), c.found) << '"' << c.typed << "\" finding \"" << c.stored << '"';
}

TEST(Rounds, TheGameDialogTakesOneOrTwoDigitsWithoutLeadingZeros) {
  const struct {
    const char* typed;
    std::optional<std::string> stored;
  } cases[] = {
      {"1", "1"},           {"01", "1"},          {"10", "10"},         {"99", "99"},
      {" 3", "3"},          {"0", std::nullopt},  {"00", std::nullopt}, {"", std::nullopt},
      {"AB", std::nullopt}, {"1A", std::nullopt}, {"+1", std::nullopt}, {"100", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(EnteredRound(c.typed), c.stored) << '"' << c.typed << '"';
}

}  // namespace
}  // namespace kelvaro
