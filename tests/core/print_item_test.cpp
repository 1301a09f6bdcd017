/*
 * Checks the values a printed page is built from: how PrintItem::Make stores its arguments, how a
 * line item is told from a text item, how an ItemDocument hands out its pages, and how margins
 * travel between Settings, PageFormat and coarse units. Each test builds its own objects, so none
 * depends on another having run first.
 */
#include "print/print_item.h"

#include <gtest/gtest.h>

#include "print/item_document.h"
#include "print/page_format.h"
#include "print/settings.h"

namespace kelvaro {
namespace {

TEST(PrintItem, TakesItsFontFromTheFlags) {
  struct Case {
    int flags;
    int weight, italic, underline;
  };
  // Bit 1 makes the weight 700 instead of 400, bit 2 sets italic and bit 4 underline. 7 is 1 + 2 +
  // 4 and sets all three, while 8 holds none of these bits and leaves the font plain.
  for (const Case& c : {Case{0, 400, 0, 0}, Case{1, 700, 0, 0}, Case{2, 400, 1, 0}, Case{4, 400, 0, 1},
                        Case{7, 700, 1, 1}, Case{8, 400, 0, 0}}) {
    const PrintItem item = PrintItem::Make(200, 500, 43, c.flags, 6, "Times New Roman", "Name");
    EXPECT_EQ(item.weight, c.weight) << "flags " << c.flags;
    EXPECT_EQ(item.italic, c.italic) << "flags " << c.flags;
    EXPECT_EQ(item.underline, c.underline) << "flags " << c.flags;
  }
}

TEST(PrintItem, KeepsItsPlaceHeightAlignmentFaceAndText) {
  const PrintItem item = PrintItem::Make(-20, 2900, 60, 0, 30, "Courier New", "Alley : 12");
  EXPECT_EQ(item.x, -20);
  EXPECT_EQ(item.y, 2900);
  EXPECT_EQ(item.height, 60);
  EXPECT_EQ(item.alignOrEnd, 30);
  EXPECT_EQ(item.face, "Courier New");
  EXPECT_EQ(item.text, "Alley : 12");
}

TEST(PrintItem, CutsItsTextsToTheirCapacities) {
  // One repeated letter proves how many characters are kept, but not which end is cut.
  const PrintItem item = PrintItem::Make(0, 0, 40, 0, 0, std::string(40, 'F'), std::string(300, 'T'));
  EXPECT_EQ(item.face, std::string(30, 'F'));
  EXPECT_EQ(item.text, std::string(255, 'T'));
}

TEST(PrintItem, KeepsItsHeightInAByte) {
  EXPECT_EQ(PrintItem::Make(0, 0, 255, 0, 0, "", "x").height, 255);
  // Heights are clamped, not wrapped: reduced to a byte, 300 would become 44 and -3 would become
  // 253.
  EXPECT_EQ(PrintItem::Make(0, 0, 300, 0, 0, "", "x").height, 255);
  EXPECT_EQ(PrintItem::Make(0, 0, -3, 0, 0, "", "x").height, 0);
}

TEST(PrintItem, OnlyALineItemIsALine) {
  const PrintItem line = PrintItem::Line(200, 500, 2100);
  EXPECT_TRUE(line.IsLine());
  EXPECT_EQ(line.x, 200);
  EXPECT_EQ(line.y, 500);
  EXPECT_EQ(line.alignOrEnd, 2100);
  EXPECT_EQ(line.text, "***LINE***");
  // An alley may be called so: its text is printed as text.
  for (const char* text : {"***LINE***", "***line***", "***LINE*** ", " ***LINE***", "***LINE**", ""}) {
    // The first text equals the one a line item carries, so IsLine has to decide by something
    // other than the text.
    EXPECT_FALSE(PrintItem::Make(0, 0, 40, 0, 0, "", text).IsLine()) << '"' << text << '"';
  }
}

TEST(ItemDocument, GivesItsPagesInOrderAndNothingOutsideThem) {
  ItemDocument document;
  EXPECT_EQ(document.PageCount(), 0);
  EXPECT_EQ(document.Page(0), nullptr);
  // This reference is used again after fifty more pages are added, so growing the document must
  // not move existing pages, as a plain vector of pages would.
  ItemPage& first = document.AddPage();
  first.Add(PrintItem::Make(0, 0, 40, 0, 0, "Courier New", "A"));
  // The first page stays where it is while more pages are added.
  for (int i = 0; i < 50; ++i) document.AddPage();
  first.Add(PrintItem::Make(0, 50, 40, 0, 0, "Courier New", "B"));
  EXPECT_EQ(document.PageCount(), 51);
  ASSERT_EQ(document.Page(0), &first);
  ASSERT_EQ(first.Items().size(), 2u);
  EXPECT_EQ(first.Items()[0].text, "A");
  EXPECT_EQ(first.Items()[1].text, "B");
  EXPECT_TRUE(document.Page(50)->Items().empty());
  EXPECT_EQ(document.Page(51), nullptr);
  EXPECT_EQ(document.Page(-1), nullptr);
}

TEST(PageFormat, ComesFromAndGoesToTheSettings) {
  Settings settings;
  EXPECT_EQ(PageFormatOf(settings), (PageFormat{100, 200, 200, 2100, 2950}));
  // The values run up, down, left, width, length. The 0 and the 9999 arrive unchanged, and the
  // printer keeps its default.
  SetPageFormat(settings, PageFormat{150, 0, 9999, 2970, 2100});
  EXPECT_EQ(settings.up, 150);
  EXPECT_EQ(settings.down, 0);
  EXPECT_EQ(settings.left, 9999);
  EXPECT_EQ(settings.width, 2970);
  EXPECT_EQ(settings.length, 2100);
  EXPECT_EQ(settings.printer, Settings{}.printer);
}

TEST(PageFormat, MarginsInCoarseUnitsAreRounded) {
  // These values fit a division by 3.3: 5 / 3.3 is 1.52 and gives 2, where truncation would give
  // 1.
  EXPECT_EQ(ToCoarseUnits(100), 30);   // 30.30
  EXPECT_EQ(ToCoarseUnits(200), 61);   // 60.61
  EXPECT_EQ(ToCoarseUnits(5), 2);      // 1.52
  EXPECT_EQ(ToCoarseUnits(0), 0);
  EXPECT_EQ(ToCoarseUnits(2950), 894);  // 893.94
}

}  // namespace
}  // namespace kelvaro
