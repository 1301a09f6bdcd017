/*
 * Checks the printed page of one competition day by its drawing marks. A plan for the day is built
 * from the game and day tables, one page of it is composed into a list of positioned marks, and
 * the tests search that list or compare entries by their place in it. Many expected positions are
 * sums of the left margin at 61, a row height and a column offset, so a change in the layout shows
 * up as a shifted number. Two tests bypass the day and game tables and fill the plan by hand to
 * reach a second page.
 */
#include "print/comp_day_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "records/conventions.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::AddPlayer;
using testing::AppendGame;
using testing::Frames;
using testing::GameOf;
using testing::TempDir;

using Kind = CoarseMark::Kind;

const MarkFont kCourier16{"Courier New", 400, 16};

// A day of two rounds: Anna 300 and Bernd 90, then Anna 190 and Bernd 0.
struct PrintedDay {
  // Bernd's game is appended before Anna's in both rounds, so a page that shows Anna first has
  // ordered the sheets by score and not by their place in the file.
  PrintedDay() {
    AddPlayer(players, "94030001", "Anna", "Berger");
    AddPlayer(players, "94030002", "Bernd", "Kurz");
    days.AddCompDay({"95030001", "12.03.1995", "Bowlingtreff", "3-4"});
    AppendGame(games, GameOf(Frames("81", 10), "94030002", "95030001", "1"));
    AppendGame(games, GameOf(Frames("X ", 9) + "XXX", "94030001", "95030001", "1"));
    AppendGame(games, GameOf(Frames("--", 10), "94030002", "95030001", "2"));
    // Ten spares and a last nine: each frame scores 10 + 9 = 19, which makes 190.
    AppendGame(games, GameOf(Frames("9/", 10) + "9", "94030001", "95030001", "2"));
    // A game of another day. If it slipped in, the day would count five games and Anna's average
    // would drop from 245.00 to 580 / 3 = 193.33.
    AppendGame(games, GameOf(Frames("81", 10), "94030001", "95030002", "1"));
  }

  // Plans the whole day anew on each call and composes one page of it. An index without a page
  // makes at() throw std::out_of_range.
  CoarsePage Page(std::size_t index, bool hatching = true) {
    const CompDayPrint print = BuildCompDayPrint(games, days, "95030001", PageFormat{}, false);
    return ComposeCompDayPage(print, print.pages.at(index), players, PageFormat{}, hatching);
  }

  // Members are built in this order and destroyed in reverse, so the folder exists before the
  // tables and outlives them.
  TempDir dir;
  PlayerTable players;
  CompDayTable days;
  GameTable games;
};

// Returns a pointer into page.marks, or null when there are too few matches. The page must
// therefore be a named object that outlives the pointer, not a temporary.
const CoarseMark* TextMark(const CoarsePage& page, const std::string& text, std::size_t skip = 0) {
  for (const CoarseMark& mark : page.marks) {
    // The text is compared before the countdown, so only matches use up skip: 0 gives the first
    // match, 11 the twelfth.
    if (mark.kind == Kind::Text && mark.text == text && skip-- == 0) return &mark;
  }
  return nullptr;
}

// The copies keep the order of the page, which lets the tests pick sheets by index: frames[2] is
// the first sheet of round 2.
std::vector<CoarseMark> MarksOf(const CoarsePage& page, Kind kind) {
  std::vector<CoarseMark> marks;
  std::copy_if(page.marks.begin(), page.marks.end(), std::back_inserter(marks),
               [&](const CoarseMark& mark) { return mark.kind == kind; });
  return marks;
}

// The page holds exactly this text mark.
void ExpectText(const CoarsePage& page, const std::string& text, int x, int y, const MarkFont& font, int align,
                MarkColor color = kMarkBlack, int maxWidth = 0) {
  // The whole mark is compared, so alignment, colour and width limit must agree too, not just
  // place and font.
  const CoarseMark expected = CoarseMark::Text(x, y, font, align, text, color).Within(maxWidth);
  if (std::find(page.marks.begin(), page.marks.end(), expected) != page.marks.end()) return;
  // Lists the place and font of the marks with the same text. If one of them looks just as
  // expected, the difference lies in alignment, colour or width limit, which are not listed.
  std::string seen;
  for (const CoarseMark& mark : page.marks) {
    if (mark.kind == Kind::Text && mark.text == text) {
      seen += " (" + std::to_string(mark.x) + ", " + std::to_string(mark.y) + ") " + mark.font.face + " " +
              std::to_string(mark.font.weight) + " " + std::to_string(mark.font.height) + ";";
    }
  }
  ADD_FAILURE() << "no mark \"" << text << "\" at (" << x << ", " << y << "); seen:" << seen;
}

TEST(BuildCompDayPrint, TheHeadingAndTheTitleOfTheDay) {
  PrintedDay day;
  const CompDayPrint print = BuildCompDayPrint(day.games, day.days, "95030001", PageFormat{}, false);
  EXPECT_EQ(CompDayPrintTitle(print), "Competition Day : 95030001 (12.03.1995)");
  EXPECT_EQ(print.heading[0], "*** *** ***   Bowling : Results from 12.03.1995   *** *** ***");
  EXPECT_EQ(print.heading[1], "Alley : Bowlingtreff" + std::string(33, ' ') + "Lane : 3-4");
  EXPECT_EQ(print.day.games.Count(), 4u);
  EXPECT_EQ(print.day.summaries.Count(), 2u);
  ASSERT_EQ(print.pages.size(), 1u);
  EXPECT_TRUE(print.pages[0].showStatistics);
}

TEST(BuildCompDayPrint, AnUnknownDayHasNoPage) {
  PrintedDay day;
  const CompDayPrint print = BuildCompDayPrint(day.games, day.days, "95039999", PageFormat{}, true);
  EXPECT_TRUE(print.pages.empty());
  // The title is still built for a day that is not found; only the date between the parentheses
  // stays empty.
  EXPECT_EQ(CompDayPrintTitle(print), "Competition Day : 95039999 ()");
}

TEST(ComposeCompDayPage, PageLineAndHeadingFromTheMarginsInCoarseUnits) {
  PrintedDay day;
  const CoarsePage page = day.Page(0);
  ExpectText(page, "Page 01 / 01                 Kelvaro 1.1", 61, 30, MarkFont{"Times New Roman", 400, 10}, 0);
  ExpectText(page, "*** *** ***   Bowling : Results from 12.03.1995   *** *** ***", 61, 55,
             MarkFont{"Courier New", 700, 16}, 0);
  ExpectText(page, "Alley : Bowlingtreff" + std::string(33, ' ') + "Lane : 3-4", 61, 75, kCourier16, 0);
}

TEST(ComposeCompDayPage, RoundHeadersAndSheetsOneUnderTheOther) {
  PrintedDay day;
  const CoarsePage page = day.Page(0);
  // Round 1 from y = 125: header 11, sheets of 29; round 2 after 15 more.
  const std::vector<CoarseMark> frames = MarksOf(page, Kind::Frame);
  ASSERT_EQ(frames.size(), 4u);
  // Round 1: 125 + 11 = 136 for the first sheet, 136 + 29 = 165 for the second. Round 2: 165 + 29
  // + 15 = 209 for its header, then 220 and 249. Right and bottom lie one past the drawn edge, so
  // a frame from 136 ends at 166 and shares row 165 with the next.
  EXPECT_EQ(frames[0], CoarseMark::Frame(61, 136, 602, 166));
  EXPECT_EQ(frames[1], CoarseMark::Frame(61, 165, 602, 195));
  EXPECT_EQ(frames[2], CoarseMark::Frame(61, 220, 602, 250));
  EXPECT_EQ(frames[3], CoarseMark::Frame(61, 249, 602, 279));
  const MarkFont header{"Times New Roman", 400, 11};
  // Header texts sit 10 below the top of their header: 125 gives 135, 209 gives 219.
  ExpectText(page, "01", 71, 135, header, 30);
  ExpectText(page, "02", 71, 219, header, 30);
  ExpectText(page, "Name", 121, 135, header, 30);
  ExpectText(page, "Score", 581, 135, header, 30);
  const CoarseMark* frameTen = TextMark(page, "10");
  ASSERT_NE(frameTen, nullptr);
  // Frame columns are 40 wide and the first is centred on 61 + 120, so the tenth is nine columns
  // further, at 360.
  EXPECT_EQ(frameTen->x, 61 + 120 + 360);
  EXPECT_NE(std::find(page.marks.begin(), page.marks.end(), CoarseMark::Line(61, 125, 601, 125)), page.marks.end());
  EXPECT_NE(std::find(page.marks.begin(), page.marks.end(), CoarseMark::Line(601, 125, 601, 136)), page.marks.end());
}

TEST(ComposeCompDayPage, TheSheetsTexts) {
  PrintedDay day;
  const CoarsePage page = day.Page(0);
  const MarkFont names{"Courier New", 400, 14};
  // Anna's 300 leads round 1.
  // The names are squeezed into the box between the position and frame 1
  // when they are wider.
  ExpectText(page, "Anna", 121, 149, names, 30, kMarkBlack, 76);
  ExpectText(page, "Berger", 121, 162, names, 30, kMarkBlack, 76);
  // Rows are offsets from the top of the sheet, here 136: position 20, balls 12, frame totals and
  // score 27.
  ExpectText(page, "1", 72, 156, kCourier16, 30);
  ExpectText(page, "300", 581, 163, MarkFont{"Courier New", 700, 16}, 30, kMarkNavy);
  ExpectText(page, "X", 61 + 77 + 40, 148, kCourier16, 30, kMarkNavy);
  ExpectText(page, "30", 61 + 80 + 40, 163, kCourier16, 30, kMarkNavy);
  const CoarseMark* second = TextMark(page, "2");
  ASSERT_NE(second, nullptr) << "Bernd second in round 1";
  // Bernd's sheet starts 29 lower than Anna's, so his position moves from y 156 to 185.
  EXPECT_EQ(second->x, 72);
  EXPECT_EQ(second->y, 185);
  // Anna's 9/ frames in round 2: first ball 9, second /, third ball 9.
  const CoarseMark* spare = TextMark(page, "/");
  ASSERT_NE(spare, nullptr);
  // The second ball is 16 to the right of the first, which stands at 61 + 77 + 40. The row is
  // again 12 below the top of the sheet, 220 + 12.
  EXPECT_EQ(spare->x, 61 + 93 + 40);
  EXPECT_EQ(spare->y, 232);
  ExpectText(page, "190", 581, 247, MarkFont{"Courier New", 700, 16}, 30, kMarkNavy);
  // The text alone is not unique, since the first balls of Anna's ten spares are nines as well.
  // The skip of 11 depends on the order in which marks are added to the page.
  const CoarseMark* third = TextMark(page, "9", 11);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->x, 61 + 509);
  EXPECT_EQ(third->y, 231);
}

TEST(ComposeCompDayPage, HatchingShadesTheBallCellsYellow) {
  PrintedDay day;
  for (bool hatching : {true, false}) {
    const std::vector<CoarseMark> fills = MarksOf(day.Page(0, hatching), Kind::Fill);
    // Four sheets with eleven fills each: one per frame, wide enough for its two balls, and one
    // for the third ball of frame ten. Without hatching the cells are still filled, in white, so
    // the count stays the same.
    ASSERT_EQ(fills.size(), 4u * 11u);
    EXPECT_EQ(fills[0], CoarseMark::Fill(61 + 111, 137, 61 + 140, 150, hatching ? kMarkYellow : kMarkWhite));
    EXPECT_EQ(fills[10], CoarseMark::Fill(61 + 501, 137, 61 + 515, 150, hatching ? kMarkYellow : kMarkWhite));
    for (const CoarseMark& fill : fills) EXPECT_EQ(fill.color, hatching ? kMarkYellow : kMarkWhite);
  }
}

TEST(ComposeCompDayPage, TheStatisticsFollowTheLastRound) {
  PrintedDay day;
  const CoarsePage page = day.Page(0);
  // The last sheet ends at 278; the table starts 35 lower.
  const MarkFont font{"Courier New", 400, 15};
  const MarkFont bold{"Courier New", 700, 15};
  ExpectText(page, "And here are the statistics... ", 61, 313, font, 24);
  ExpectText(page, "   Avg     Max   Min   Strikes         Spares", 211, 338, bold, 24);
  ExpectText(page, "Name", 61, 338, bold, 24);
  // A name ends before the figures, squeezed when it is wider.
  ExpectText(page, "Anna Berger", 61, 363, font, 24, kMarkBlack, 145);
  // The limit of 145 ends a name at 61 + 145 = 206, five units before the figures at 211. Rows are
  // 17 apart.
  ExpectText(page, "Bernd Kurz", 61, 380, font, 24, kMarkBlack, 145);
  const CoarseMark* figures = TextMark(page, "Anna Berger");
  // The figures are a mark of their own, added directly after the name of the same row.
  const auto at = std::find(page.marks.begin(), page.marks.end(), *figures) + 1;
  ASSERT_NE(at, page.marks.end());
  EXPECT_EQ(at->x, 211);
  EXPECT_EQ(at->y, 363);
  // Average of 300 and 190 in seven places, then the maximum in six.
  EXPECT_EQ(at->text.substr(0, 13), " 245.00   300");
}

TEST(ComposeCompDayPage, ContinuationPagesStartBelowThePageLineWithOrdinalOne) {
  TempDir dir;
  PlayerTable players;
  AddPlayer(players, "94030001", "Anna", "Berger");
  CompDayPrint print;
  print.dayNumber = "95030001";
  // The games go straight into the plan, ten rounds of four sheets, which is more than one page
  // holds.
  for (int round = 1; round <= 10; ++round) {
    for (int g = 0; g < 4; ++g) {
      print.day.games.Insert(GameOf(Frames("81", 10), "94030001", "95030001", TwoDigits(round)));
    }
  }
  print.day.summaries = SummariseDay(print.day.games);
  print.pages = PlanCompDayPages(print.day.games, print.day.summaries.Count(), PageFormat{}, false);
  ASSERT_EQ(print.pages.size(), 2u);
  const CoarsePage second = ComposeCompDayPage(print, print.pages[1], players, PageFormat{}, true);
  ExpectText(second, "Page 02 / 02                 Kelvaro 1.1", 61, 30, MarkFont{"Times New Roman", 400, 10}, 0);
  EXPECT_EQ(TextMark(second, print.heading[0]), nullptr);
  ASSERT_FALSE(second.marks.empty());
  // With no headings on this page, the top line of the first round header directly follows the
  // page line in the list, and the header starts at 55 instead of 125.
  EXPECT_EQ(second.marks[1], CoarseMark::Line(61, 55, 601, 55)) << "the first round header right below the page line";
  ExpectText(second, "01", 71, 65, MarkFont{"Times New Roman", 400, 11}, 30);
  // A round of four sheets takes 40 for the header and first sheet, 3 * 29 for the others and 15
  // for the gap, 142 in all. The fifth label is thus at 65 + 568 = 633.
  ExpectText(second, "05", 71, 65 + 4 * (40 + 3 * 29 + 15), MarkFont{"Times New Roman", 400, 11}, 30);
  // Page 2 ends at 239 mm; the one player's statistics need 26 mm more.
  EXPECT_NE(TextMark(second, "And here are the statistics... "), nullptr) << "room on the last page";
}

TEST(ComposeCompDayPage, ASplitRoundNumbersItsSheetsOnTheNextPage) {
  TempDir dir;
  PlayerTable players;
  CompDayPrint print;
  // Forty equal games in one round. Ties do not share a position, so the sheets can be told apart
  // by number. The player table stays empty, and the page is composed all the same.
  for (int g = 0; g < 40; ++g) print.day.games.Insert(GameOf(Frames("81", 10), "94030001", "95030001", "1"));
  print.day.summaries = SummariseDay(print.day.games);
  print.pages = PlanCompDayPages(print.day.games, 1, PageFormat{}, false);
  ASSERT_EQ(print.pages.size(), 2u);
  const CoarsePage second = ComposeCompDayPage(print, print.pages[1], players, PageFormat{}, true);
  std::vector<std::string> positions;
  for (const CoarseMark& mark : second.marks) {
    // Only positions stand at x 72; the round label is at 71 and stays out of the list.
    if (mark.kind == Kind::Text && mark.x == 72) positions.push_back(mark.text);
  }
  std::vector<std::string> expected;
  for (int p = 27; p <= 40; ++p) expected.push_back(std::to_string(p));
  EXPECT_EQ(positions, expected) << "the sheets go on from the 26 of page 1";
  // The header starts at 55 and the sheet at 66, with the position 20 below its top. The round
  // label starts again at 01 while the positions go on.
  ExpectText(second, "27", 72, 66 + 20, kCourier16, 30);
  ExpectText(second, "01", 71, 65, MarkFont{"Times New Roman", 400, 11}, 30);
}

}  // namespace
}  // namespace kelvaro
