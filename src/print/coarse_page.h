#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvaro {

// A colour of a printed mark.
struct MarkColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const MarkColor&) const = default;
};

inline constexpr MarkColor kMarkBlack{0, 0, 0};
inline constexpr MarkColor kMarkWhite{255, 255, 255};
inline constexpr MarkColor kMarkNavy{0, 0, 128};
inline constexpr MarkColor kMarkYellow{255, 255, 0};

// A print font: face, weight (400 normal, 700 bold) and cell height in the
// units of the page.
struct MarkFont {
  std::string face;
  int weight = 400;
  int height = 0;

  bool operator==(const MarkFont&) const = default;
};

// One mark of a page drawn in coarse units (1/3.3 mm from the top-left
// corner of the printable area): a text, a line, a framed box or a filled
// box. Texts are Windows-1252 and drawn on a transparent background.
struct CoarseMark {
  enum class Kind { Text, Line, Frame, Fill };

  Kind kind = Kind::Text;
  // A text's point, a line's start, a box's top-left corner.
  int x = 0;
  int y = 0;
  // A line's end (left out of it), a box's bottom-right corner (outside it).
  int x2 = 0;
  int y2 = 0;
  MarkFont font;
  int align = 0;  // TextAlign::FromCode
  MarkColor color;  // a text's colour, a fill's colour
  std::string text;
  // A text wider than this is squeezed sideways into it (0: no limit), so
  // that a long name stays in its place.
  int maxWidth = 0;

  static CoarseMark Text(int x, int y, MarkFont font, int align, std::string_view text, MarkColor color = kMarkBlack);
  static CoarseMark Line(int x1, int y1, int x2, int y2);
  // Outlined with the thinnest black pen, white inside.
  static CoarseMark Frame(int left, int top, int right, int bottom);
  static CoarseMark Fill(int left, int top, int right, int bottom, MarkColor color);
  // The same text, at most maxWidth units wide.
  CoarseMark Within(int width) const;

  bool operator==(const CoarseMark&) const = default;
};

// The marks of one page in the order they are drawn.
struct CoarsePage {
  std::vector<CoarseMark> marks;

  void Add(CoarseMark mark) { marks.push_back(std::move(mark)); }
};

}  // namespace kelvaro
