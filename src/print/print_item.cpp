/*
 * Builds the marks of an item page: Make fits its arguments into the stored fields, while Line and
 * Within adjust an item made before.
 */
#include "print/print_item.h"

#include <algorithm>

namespace kelvaro {

PrintItem PrintItem::Make(int x, int y, int height, int flags, int alignOrEnd, std::string_view face,
                          std::string_view text) {
  PrintItem item;
  item.text = std::string(text.substr(0, kMaxText));
  item.x = static_cast<std::int16_t>(x);
  item.y = static_cast<std::int16_t>(y);
  item.face = std::string(face.substr(0, kMaxFace));
  item.weight = (flags & kBold) ? 700 : 400;
  item.italic = (flags & kItalic) ? 1 : 0;
  item.underline = (flags & kUnderline) ? 1 : 0;
  // The field is one byte, so without the clamp a height of 300 would wrap to 44.
  item.height = static_cast<std::uint8_t>(std::clamp(height, 0, 255));
  item.alignOrEnd = static_cast<std::int16_t>(alignOrEnd);
  return item;
}

PrintItem PrintItem::Within(int width) const {
  PrintItem item = *this;
  // A negative width becomes 0, which means no limit.
  item.maxWidth = static_cast<std::int16_t>(std::max(width, 0));
  return item;
}

PrintItem PrintItem::Line(int x, int y, int xEnd) {
  // The end of the line travels in the alignment argument.
  PrintItem item = Make(x, y, 0, 0, xEnd, "", kLineText);
  item.line = true;
  return item;
}

}  // namespace kelvaro
