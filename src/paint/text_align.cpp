/*
 * Splits a stored alignment code into its horizontal and vertical parts.
 */
#include "paint/text_align.h"

namespace kelvaro {
namespace {

constexpr int kRight = 2;
constexpr int kCenter = 6;
constexpr int kHorizontalBits = 6;
constexpr int kBottom = 8;
constexpr int kBaseline = 24;
constexpr int kVerticalBits = 24;

}  // namespace

TextAlign TextAlign::FromCode(int code) {
  TextAlign align;
  // The masked bits are compared whole, because 6 contains the bit of 2 and 24 that of 8: 30 gives
  // 6 and 24, while a lone 4 keeps the default.
  switch (code & kHorizontalBits) {
    case kCenter: align.horizontal = HorizontalAlign::Center; break;
    case kRight: align.horizontal = HorizontalAlign::Right; break;
    default: break;
  }
  switch (code & kVerticalBits) {
    case kBaseline: align.vertical = VerticalAlign::Baseline; break;
    case kBottom: align.vertical = VerticalAlign::Bottom; break;
    default: break;
  }
  return align;
}

}  // namespace kelvaro
