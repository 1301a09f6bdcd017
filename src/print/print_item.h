#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro {

// One positioned mark on an item page, in fine units (0.1 mm): a text in a
// font of its own, or a horizontal line when the text is exactly "***LINE***".
// Texts are Windows-1252.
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

  // The item from its place, its font height (kept within 0 … 255), the
  // bold/italic/underline flags, the alignment or line end, the face and the
  // text; the texts are cut to their capacities.
  static PrintItem Make(int x, int y, int height, int flags, int alignOrEnd, std::string_view face,
                        std::string_view text);

  // Only the exact text makes a line; "***line***" is printed as text.
  bool IsLine() const { return text == kLineText; }
  bool operator==(const PrintItem&) const = default;
};

}  // namespace kelvaro
