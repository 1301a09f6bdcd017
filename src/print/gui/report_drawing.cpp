/*
 * Draws the two simpler page kinds. A line page is turned into print items and goes through
 * DrawPrintItem, while a coarse page sets up the device context once, draws its marks in order and
 * then restores what it changed.
 */
#include "print/gui/report_drawing.h"

#include "paint/device_context.h"
#include "print/coarse_page.h"
#include "print/gui/item_drawing.h"
#include "print/line_pages.h"

namespace kelvaro {
namespace {

QColor ColorOf(const MarkColor& color) { return QColor(color.red, color.green, color.blue); }

void DrawMark(DeviceContext& dc, const CoarseMark& mark) {
  switch (mark.kind) {
    case CoarseMark::Kind::Text: {
      const Font previous = dc.SelectFont(MakeFont(mark.font.weight, mark.font.height, false, false, mark.font.face));
      // Alignment and colour are not put back here: the next text sets its own, and DrawCoarsePage
      // restores both after the last mark.
      dc.SetTextAlign(TextAlign::FromCode(mark.align));
      dc.SetTextColor(ColorOf(mark.color));
      dc.TextOut(mark.x, mark.y, mark.text, mark.maxWidth);
      dc.SelectFont(previous);
      break;
    }
    // Lines and frames ignore the mark's colour; they use the pen and brush that DrawCoarsePage
    // selected.
    case CoarseMark::Kind::Line:
      dc.MoveTo(mark.x, mark.y);
      dc.LineTo(mark.x2, mark.y2);
      break;
    // The inside is painted too, so a frame covers marks added before it, and a text inside it has
    // to come later in the list.
    case CoarseMark::Kind::Frame: dc.Rectangle(mark.x, mark.y, mark.x2, mark.y2); break;
    case CoarseMark::Kind::Fill:
      dc.FillRect(mark.x, mark.y, mark.x2, mark.y2, MakeBrush(ColorOf(mark.color), BrushStyle::Solid));
      break;
  }
}

}  // namespace

void DrawLinePage(DeviceContext& dc, const LinePage& page) {
  for (const PrintLine& line : page.Lines()) DrawPrintItem(dc, LineItem(line));
}

void DrawCoarsePage(DeviceContext& dc, const CoarsePage& page) {
  const Mapping mapping = dc.SetMapping(Mapping::CoarseUnits);
  const BackgroundMode background = dc.SetBackgroundMode(BackgroundMode::Transparent);
  const Pen pen = dc.SelectPen(Pen{});
  const Brush brush = dc.SelectBrush(Brush{});
  const QColor color = dc.SetTextColor(QColor(0, 0, 0));
  const TextAlign align = dc.SetTextAlign(TextAlign{});
  for (const CoarseMark& mark : page.marks) DrawMark(dc, mark);
  dc.SetTextAlign(align);
  dc.SetTextColor(color);
  dc.SelectBrush(brush);
  dc.SelectPen(pen);
  dc.SetBackgroundMode(background);
  dc.SetMapping(mapping);
}

}  // namespace kelvaro
