/*
 * Builds page marks as plain values, setting the fields their kind needs and leaving the others at
 * their defaults. Frame and Fill start from Line, since a box's two corners use the same four
 * fields as a line's two ends, and then replace the kind.
 */
#include "print/coarse_page.h"

#include <utility>

namespace kelvaro {

CoarseMark CoarseMark::Text(int x, int y, MarkFont font, int align, std::string_view text, MarkColor color) {
  CoarseMark mark;
  mark.x = x;
  mark.y = y;
  mark.font = std::move(font);
  mark.align = align;
  mark.color = color;
  mark.text = std::string(text);
  return mark;
}

// Works on a copy, so the original mark keeps its own limit.
CoarseMark CoarseMark::Within(int width) const {
  CoarseMark mark = *this;
  mark.maxWidth = width;
  return mark;
}

CoarseMark CoarseMark::Line(int x1, int y1, int x2, int y2) {
  CoarseMark mark;
  mark.kind = Kind::Line;
  mark.x = x1;
  mark.y = y1;
  mark.x2 = x2;
  mark.y2 = y2;
  return mark;
}

CoarseMark CoarseMark::Frame(int left, int top, int right, int bottom) {
  CoarseMark mark = Line(left, top, right, bottom);
  mark.kind = Kind::Frame;
  return mark;
}

CoarseMark CoarseMark::Fill(int left, int top, int right, int bottom, MarkColor color) {
  CoarseMark mark = Line(left, top, right, bottom);
  mark.kind = Kind::Fill;
  mark.color = color;
  return mark;
}

}  // namespace kelvaro
