#pragma once

namespace kelvaro {

class DeviceContext;
class ItemDocument;
class ItemPage;
struct PrintItem;

// Draws one item in fine units: a text in the item's font and alignment
// (the previous font is put back; the alignment stays), or a line with the
// selected pen from (x, y) to (alignOrEnd, y).
void DrawPrintItem(DeviceContext& dc, const PrintItem& item);
// Draws the page's items in the order they were added.
void DrawItemPage(DeviceContext& dc, const ItemPage& page);
// Draws the page of the index (from 0); an index outside the document
// draws nothing.
void DrawDocumentPage(DeviceContext& dc, const ItemDocument& document, int index);

}  // namespace kelvaro
