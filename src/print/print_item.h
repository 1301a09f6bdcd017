#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro {

// One positioned mark on an item page, in fine units (0.1 mm): a text in a
// font of its own, or a horizontal line. A line carries the text
// "***LINE***", but only an item made as a line is one: a text that happens
// to read so (an alley of that name) is printed as text. Texts are
// Windows-1252.
struct PrintItem {
  static constexpr std::size_t kMaxText = 255;
  static constexpr std::size_t kMaxFace = 30;
  static constexpr std::string_view kLineText = "***LINE***";
  // The flags a PrintItem is made from.
  static constexpr int kBold = 1;
  static constexpr int kItalic = 2;
  static constexpr int kUnderline = 4;

  std::string text;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::string face;
  std::int16_t weight = 400;
  std::int16_t italic = 0;
  std::int16_t underline = 0;
  std::uint8_t height = 0;  // font cell height in fine units
  // For a text its alignment code (TextAlign::FromCode), for a line the x
  // coordinate where it ends.
  std::int16_t alignOrEnd = 0;
  bool line = false;
  // A text wider than this many fine units is squeezed sideways into it
  // (0: no limit), so that a long name ends before the next column.
  std::int16_t maxWidth = 0;

  // The item from its place, its font height (kept within 0 … 255), the
  // bold/italic/underline flags, the alignment or line end, the face and the
  // text; the texts are cut to their capacities.
  static PrintItem Make(int x, int y, int height, int flags, int alignOrEnd, std::string_view face,
                        std::string_view text);
  // A horizontal line from (x, y) to (xEnd, y), drawn with the current pen.
  static PrintItem Line(int x, int y, int xEnd);
  // The same text, at most `width` fine units wide.
  PrintItem Within(int width) const;

  bool IsLine() const { return line; }
  bool operator==(const PrintItem&) const = default;
};

}  // namespace kelvaro
