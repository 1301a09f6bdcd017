#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "print/page_format.h"
#include "print/print_item.h"

namespace kelvaro {

// One text of a line page at its place in fine units (0.1 mm), or one
// source line before pagination (x and y 0, the first character its block
// marker). Texts are Windows-1252.
struct PrintLine {
  static constexpr std::size_t kMaxText = 255;
  static constexpr int kBold = 1;
  static constexpr int kLeft = 4;
  static constexpr int kCentre = 8;
  static constexpr int kRight = 16;

  std::string text;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::uint8_t flags = 0;

  bool operator==(const PrintLine&) const = default;
};

// Source-line markers: '+' opens a block of lines that belong on one page,
// '-' continues it. The marker is never printed.
inline constexpr char kBlockStart = '+';
inline constexpr char kBlockLine = '-';

// A source line: the marker, the text and the flags.
PrintLine SourceLine(char marker, std::string_view text, int flags = 0);

// The header lines repeated at the top of every page (at most four); the
// first one is printed with the page number after it.
struct LineHeader {
  static constexpr std::size_t kMaxLines = 4;
  static constexpr std::size_t kMaxText = 100;

  std::vector<std::string> lines;
};

// One page of the simple line model: texts on a grid of columns 2.2 mm
// wide and rows 5 mm high from the top and left margins, all in
// "Courier New" 4.3 mm high.
class LinePage {
 public:
  static constexpr int kColumnWidth = 22;
  static constexpr int kRowHeight = 50;
  static constexpr int kFontHeight = 43;
  static constexpr const char* kFace = "Courier New";

  LinePage(int pageNumber, LineHeader header, const PageFormat& format);

  int PageNumber() const { return pageNumber_; }
  // The body lines that fit below the header: length ÷ 50 − 1, less the
  // header and the gap below it; never below 1, so that pagination always
  // goes on.
  int LinesPerPage() const { return linesPerPage_; }
  const LineHeader& Header() const { return header_; }
  const std::vector<PrintLine>& Lines() const { return lines_; }

  // Places the text at x = column × 22 + left, y = row × 50 + up.
  void AddText(int column, int row, std::string_view text, int flags);

 private:
  int pageNumber_;
  int linesPerPage_;
  LineHeader header_;
  std::int16_t left_;
  std::int16_t up_;
  std::vector<PrintLine> lines_;
};

// Puts the header and the source lines first … last on the page and gives
// last: as many lines as fit, but when more lines follow, the page ends
// before the last block start after `first`, so that the block moves to
// the next page whole. A block longer than a page is cut at the page end.
std::size_t FillPage(LinePage& page, const std::vector<PrintLine>& source, std::size_t first);

// The pages of the source lines, each with the header and its number. The
// pages are made while at least two source lines remain: the reports end
// every block with a blank line, which starts no page of its own.
std::vector<LinePage> Paginate(const std::vector<PrintLine>& source, const LineHeader& header,
                               const PageFormat& format);

// How a line is drawn: as an item in "Courier New" 4.3 mm, bold with flag
// 1, aligned left, centred or right as the last of the flags 4, 8, 16 says.
PrintItem LineItem(const PrintLine& line);

}  // namespace kelvaro
