#pragma once

namespace kelvaro {

class DeviceContext;
class LinePage;
struct CoarsePage;

// Draws a line page: each line as an item in fine units, in "Courier New"
// 4.3 mm, in the order the lines were added.
void DrawLinePage(DeviceContext& dc, const LinePage& page);

// Draws a page of marks in coarse units, on a transparent text background,
// boxes framed with the thinnest black pen and white inside. The context's
// font, pen, brush, colour, alignment and background mode are put back.
void DrawCoarsePage(DeviceContext& dc, const CoarsePage& page);

}  // namespace kelvaro
