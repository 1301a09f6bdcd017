#pragma once

namespace kelvaro {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Baseline, Bottom };

// Where a text stands relative to the point it is written at: the point is its
// left end, middle or right end, and the top of its cell, its base line or the
// bottom of its cell.
struct TextAlign {
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;

  // From the numeric alignment the page plans store: 0 left/top, 2 right,
  // 6 centre, 8 bottom, 24 base line, combined by addition (30 is centre and
  // base line). Bits outside these values are ignored.
  static TextAlign FromCode(int code);

  bool operator==(const TextAlign&) const = default;
};

}  // namespace kelvaro
