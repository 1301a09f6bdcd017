/*
 * Turns print items into drawing calls, from a document's page down to the single text or line.
 */
#include "print/gui/item_drawing.h"

#include "paint/device_context.h"
#include "print/item_document.h"

namespace kelvaro {

void DrawPrintItem(DeviceContext& dc, const PrintItem& item) {
  dc.SetMapping(Mapping::FineUnits);
  // Must be decided before alignOrEnd is read: for a line it is the x where the line ends, for a
  // text an alignment code.
  if (item.IsLine()) {
    dc.MoveTo(item.x, item.y);
    dc.LineTo(item.alignOrEnd, item.y);
    return;
  }
  const Font previous =
      dc.SelectFont(MakeFont(item.weight, item.height, item.italic != 0, item.underline != 0, item.face));
  dc.SetTextAlign(TextAlign::FromCode(item.alignOrEnd));
  dc.TextOut(item.x, item.y, item.text, item.maxWidth);
  dc.SelectFont(previous);
}

void DrawItemPage(DeviceContext& dc, const ItemPage& page) {
  for (const PrintItem& item : page.Items()) DrawPrintItem(dc, item);
}

void DrawDocumentPage(DeviceContext& dc, const ItemDocument& document, int index) {
  if (const ItemPage* page = document.Page(index)) DrawItemPage(dc, *page);
}

}  // namespace kelvaro
