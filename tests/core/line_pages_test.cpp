/*
 * Checks how marked source lines become printed pages: how many lines a page holds, where each is
 * placed, where a page ends and what print item a line turns into. Source and Block build the
 * marked lines, FormatOfLines makes pages short enough to count by hand, and TextsOf reduces a
 * page to its texts. Paginate yields all the pages of a source, while FillPage fills a single one
 * and returns the index of the last source line it took, so the next page continues one after
 * that.
 */
#include "print/line_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvaro {
namespace {

using Texts = std::vector<std::string>;

// A page format whose pages hold this many body lines without a header.
PageFormat FormatOfLines(int lines) {
  // One row more than the lines asked for, because the body starts in row 1, not row 0. With rows
  // of 50, four lines need a length of 250. The length is a 16-bit number, so lines must stay
  // small.
  PageFormat format;
  format.length = static_cast<std::int16_t>((lines + 1) * LinePage::kRowHeight);
  return format;
}

Texts TextsOf(const LinePage& page) {
  Texts texts;
  for (const PrintLine& line : page.Lines()) texts.push_back(line.text);
  return texts;
}

// Source lines from marked texts: "+A" opens a block, "-B" continues it.
std::vector<PrintLine> Source(const Texts& marked) {
  std::vector<PrintLine> source;
  // The first character is the mark and the rest the text, so "-" alone gives a blank line. An
  // empty string is not allowed: substr(1) would throw.
  for (const std::string& text : marked) source.push_back(SourceLine(text[0], text.substr(1)));
  return source;
}

// A block of `count` lines: "0", "1", ... the first one opening it.
Texts Block(int count, const std::string& prefix = "") {
  // Block(3, "a") gives "+a0", "-a1", "-a2". The prefix tells the blocks apart when several are
  // joined.
  Texts block;
  for (int i = 0; i < count; ++i) block.push_back((i == 0 ? "+" : "-") + prefix + std::to_string(i));
  return block;
}

// The second line is empty but still takes up a row of the page.
LineHeader TwoLineHeader() { return LineHeader{{"Heading", ""}}; }

TEST(LinePage, LinesPerPageFollowTheLengthAndTheHeader) {
  EXPECT_EQ(LinePage(1, LineHeader{}, PageFormat{}).LinesPerPage(), 58);
  EXPECT_EQ(LinePage(1, TwoLineHeader(), PageFormat{}).LinesPerPage(), 55);
  EXPECT_EQ(LinePage(1, LineHeader{{"one"}}, PageFormat{}).LinesPerPage(), 56);
  EXPECT_EQ(LinePage(1, LineHeader{}, FormatOfLines(4)).LinesPerPage(), 4);
}

TEST(LinePage, APageTooShortForAnyLineStillTakesOne) {
  PageFormat format;
  format.length = 60;
  EXPECT_EQ(LinePage(1, TwoLineHeader(), format).LinesPerPage(), 1);
  format.length = -500;
  // Even a negative length gives one line, without which filling pages could make no progress.
  EXPECT_EQ(LinePage(1, LineHeader{}, format).LinesPerPage(), 1);
  const std::vector<LinePage> pages = Paginate(Source({"+A", "-B", "-C", "-"}), TwoLineHeader(), format);
  ASSERT_EQ(pages.size(), 3u) << "one line per page, the last blank line starting no page";
}

TEST(LinePage, AddTextPlacesByColumnAndRowFromTheMargins) {
  LinePage page(1, LineHeader{}, PageFormat{});
  // A column is 22 wide and a row 50 high, counted from the margins at 200 and 100: column 48
  // gives 200 + 48 * 22 = 1256, row 22 gives 100 + 22 * 50 = 1200.
  page.AddText(1, 1, "first", PrintLine::kBold);
  page.AddText(48, 22, "score", 0);
  page.AddText(0, 0, "corner", 0);
  ASSERT_EQ(page.Lines().size(), 3u);
  EXPECT_EQ(page.Lines()[0], (PrintLine{"first", 222, 150, PrintLine::kBold}));
  EXPECT_EQ(page.Lines()[1], (PrintLine{"score", 1256, 1200, 0}));
  EXPECT_EQ(page.Lines()[2], (PrintLine{"corner", 200, 100, 0}));
  PageFormat shifted;
  shifted.left = 150;
  shifted.up = 0;
  LinePage other(1, LineHeader{}, shifted);
  other.AddText(5, 3, "x", 0);
  // With the margins moved to 150 and 0, column 5 gives 150 + 110 = 260 and row 3 gives 150.
  EXPECT_EQ(other.Lines()[0].x, 260);
  EXPECT_EQ(other.Lines()[0].y, 150);
}

TEST(FillPage, ABlockThatWouldBeSplitMovesToTheNextPage) {
  // D would still fit as the fourth line, but E would not, so the whole block moves and page 1
  // stays one line short.
  const std::vector<LinePage> pages = Paginate(Source({"+A", "-B", "-C", "+D", "-E"}), LineHeader{}, FormatOfLines(4));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(TextsOf(pages[0]), (Texts{"A", "B", "C"}));
  EXPECT_EQ(TextsOf(pages[1]), (Texts{"D", "E"}));
  EXPECT_EQ(pages[1].PageNumber(), 2);
  EXPECT_EQ(pages[1].Lines()[0].y, 150) << "the body starts in row 1 on every page";
}

TEST(FillPage, ABlockLongerThanAPageIsCutAtThePageEnd) {
  // 70 lines and a blank one make 71. The first page takes 55 of them, 0 to 54, and the second the
  // remaining 16; the extra 2 in the sizes below are the header lines on each page.
  Texts marked = Block(70);
  marked.push_back("-");
  const std::vector<LinePage> pages = Paginate(Source(marked), TwoLineHeader(), PageFormat{});
  ASSERT_EQ(pages.size(), 2u);
  const Texts first = TextsOf(pages[0]);
  ASSERT_EQ(first.size(), 2u + 55u);
  EXPECT_EQ(first[2], "0");
  EXPECT_EQ(first.back(), "54");
  const Texts second = TextsOf(pages[1]);
  ASSERT_EQ(second.size(), 2u + 16u);
  EXPECT_EQ(second[2], "55");
  EXPECT_EQ(second.back(), "") << "the blank line after the block";
}

TEST(FillPage, ThePageEndsBeforeTheLastBlockStartWhileLinesFollow) {
  // Blocks of 20 lines: the third one would end on line 60 of 55.
  Texts marked;
  for (const char* prefix : {"a", "b", "c"}) {
    const Texts block = Block(20, prefix);
    marked.insert(marked.end(), block.begin(), block.end());
  }
  const std::vector<PrintLine> source = Source(marked);
  LinePage page(1, TwoLineHeader(), PageFormat{});
  EXPECT_EQ(FillPage(page, source, 0), 39u);
  LinePage next(2, TwoLineHeader(), PageFormat{});
  EXPECT_EQ(FillPage(next, source, 40), 59u) << "nothing follows: the page takes all that is left";
  // Exactly 55 lines and nothing after them: all on page 1.
  const std::vector<PrintLine> full = Source(Block(55));
  LinePage whole(1, TwoLineHeader(), PageFormat{});
  // The source ends exactly at the page end, so there is no block to move and all lines are taken.
  EXPECT_EQ(FillPage(whole, full, 0), 54u);
}

TEST(FillPage, TheHeaderComesFirstWithThePageNumber) {
  LinePage page(12, LineHeader{{"X", "second"}}, PageFormat{});
  FillPage(page, Source({"+body", "-more"}), 0);
  ASSERT_EQ(page.Lines().size(), 4u);
  // The page number is added to the first header line only, with at least two digits: 12 gives
  // -12- and 3 gives -03-. The body follows in the row right after the header.
  EXPECT_EQ(page.Lines()[0], (PrintLine{"X  -12-", 200, 150, 0}));
  EXPECT_EQ(page.Lines()[1], (PrintLine{"second", 200, 200, 0}));
  EXPECT_EQ(page.Lines()[2], (PrintLine{"body", 200, 250, 0}));
  EXPECT_EQ(page.Lines()[3].y, 300);
  LinePage third(3, LineHeader{{"Heading"}}, PageFormat{});
  FillPage(third, Source({"+a", "-b"}), 0);
  EXPECT_EQ(third.Lines()[0].text, "Heading  -03-");
}

TEST(FillPage, SourceFlagsReachThePage) {
  LinePage page(1, LineHeader{}, PageFormat{});
  FillPage(page, {SourceLine('+', "bold", PrintLine::kBold), SourceLine('-', "plain"), SourceLine('-', "")}, 0);
  // The blank line takes its place on the page like any other.
  ASSERT_EQ(page.Lines().size(), 3u);
  EXPECT_EQ(page.Lines()[0].flags, PrintLine::kBold);
  EXPECT_EQ(page.Lines()[1].flags, 0);
}

TEST(Paginate, FewerThanTwoLinesMakeNoPage) {
  EXPECT_TRUE(Paginate({}, TwoLineHeader(), PageFormat{}).empty());
  EXPECT_TRUE(Paginate(Source({"+alone"}), TwoLineHeader(), PageFormat{}).empty());
  // A blank line counts as the second line, so one line of text followed by it does make a page.
  EXPECT_EQ(Paginate(Source({"+A", "-"}), TwoLineHeader(), PageFormat{}).size(), 1u);
}

TEST(Paginate, OneLineLeftOverStartsNoPage) {
  // 4 lines per page: A B C D fill page 1, E alone is left over.
  const std::vector<LinePage> pages = Paginate(Source({"+A", "-B", "-C", "-D", "-E"}), LineHeader{}, FormatOfLines(4));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(TextsOf(pages[0]), (Texts{"A", "B", "C", "D"}));
}

TEST(LineItem, DrawsInCourierNewWithTheFlagsAlignment) {
  struct Case {
    int flags;
    int weight;
    int align;
  };
  // The combined cases fix which flag wins: centre over left, and right over centre. Bold changes
  // only the weight and leaves the alignment alone.
  for (const Case& c : {Case{0, 400, 0}, Case{PrintLine::kBold, 700, 0}, Case{PrintLine::kLeft, 400, 0},
                        Case{PrintLine::kCentre, 400, 6}, Case{PrintLine::kRight, 400, 2},
                        Case{PrintLine::kLeft | PrintLine::kCentre, 400, 6},
                        Case{PrintLine::kCentre | PrintLine::kRight | PrintLine::kBold, 700, 2}}) {
    // The position must pass through unchanged, and the height and typeface are the same whatever
    // the flags.
    const PrintItem item = LineItem(PrintLine{"text", 222, 150, static_cast<std::uint8_t>(c.flags)});
    EXPECT_EQ(item.weight, c.weight) << c.flags;
    EXPECT_EQ(item.alignOrEnd, c.align) << c.flags;
    EXPECT_EQ(item.height, 43);
    EXPECT_EQ(item.face, "Courier New");
    EXPECT_EQ(item.x, 222);
    EXPECT_EQ(item.y, 150);
    EXPECT_FALSE(item.IsLine());
  }
}

}  // namespace
}  // namespace kelvaro
