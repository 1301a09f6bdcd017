#pragma once

#include <string>

#include "print/item_document.h"

namespace kelvaro::testing {

// A small report of positioned items, one page after another: on every page
// a bold title with the page number, a right-aligned and a centred text and
// a line 190 mm long at 50 mm from the top (from x = 20 mm).
inline ItemDocument TestPages(int pageCount) {
  ItemDocument document;
  for (int page = 1; page <= pageCount; ++page) {
    ItemPage& items = document.AddPage();
    items.Add(PrintItem::Make(200, 100, 60, PrintItem::kBold, 0, "Times New Roman",
                              "Kelvaro test page " + std::to_string(page)));
    items.Add(PrintItem::Make(2100, 300, 43, 0, 2, "Courier New", "right aligned"));
    items.Add(PrintItem::Make(1150, 400, 43, PrintItem::kItalic, 30, "Courier New", "centred"));
    items.Add(PrintItem::Line(200, 500, 2100));
  }
  return document;
}

}  // namespace kelvaro::testing
