/*
 * Turns marked source lines into numbered pages of placed text. Paginate makes one LinePage after
 * another and lets FillPage fill it, starting each page at the line after the last one taken.
 * FillPage relies on the capacity that the LinePage constructor works out from the format and the
 * header. LineItem turns a placed line into a drawable item.
 */
#include "print/line_pages.h"

#include <algorithm>
#include <utility>

#include "records/conventions.h"

namespace kelvaro {
namespace {

// The text alignment codes of an item (TextAlign::FromCode).
constexpr int kAlignLeft = 0;
constexpr int kAlignRight = 2;
constexpr int kAlignCentre = 6;

std::string Cut(std::string_view text, std::size_t capacity) { return std::string(text.substr(0, capacity)); }

}  // namespace

// The marker counts towards the 255 characters, so at most 254 of the text remain.
PrintLine SourceLine(char marker, std::string_view text, int flags) {
  return PrintLine{Cut(std::string(1, marker) + std::string(text), PrintLine::kMaxText), 0, 0,
                   static_cast<std::uint8_t>(flags)};
}

LinePage::LinePage(int pageNumber, LineHeader header, const PageFormat& format)
    : pageNumber_(pageNumber), header_(std::move(header)), left_(format.left), up_(format.up) {
  // Trimmed before counting, so that the capacity matches the header lines FillPage really prints.
  if (header_.lines.size() > LineHeader::kMaxLines) header_.lines.resize(LineHeader::kMaxLines);
  for (std::string& line : header_.lines) line = Cut(line, LineHeader::kMaxText);
  const int headerCount = static_cast<int>(header_.lines.size());
  // With length 2950 and two header lines: 2950 / 50 − 1 = 58, less 3 for the header and its gap,
  // leaves 55 body lines.
  int lines = format.length / kRowHeight - 1;
  if (headerCount > 0) lines -= headerCount + 1;
  linesPerPage_ = std::max(lines, 1);
}

void LinePage::AddText(int column, int row, std::string_view text, int flags) {
  lines_.push_back(PrintLine{Cut(text, PrintLine::kMaxText), static_cast<std::int16_t>(column * kColumnWidth + left_),
                             static_cast<std::int16_t>(row * kRowHeight + up_), static_cast<std::uint8_t>(flags)});
}

std::size_t FillPage(LinePage& page, const std::vector<PrintLine>& source, std::size_t first) {
  const std::size_t n = source.size();
  // An inclusive index. The source must not be empty, as n − 1 is unsigned; Paginate's loop
  // condition guarantees that.
  std::size_t last = std::min(first + static_cast<std::size_t>(page.LinesPerPage()) - 1, n - 1);
  if (last < n - 1) {
    // With 55 lines per page, blocks of eight and first = 0, last starts at 54; the block start at
    // 48 is found and the page ends at 47. The search stops before `first`, since ending the page
    // ahead of its own first line would leave Paginate on the same index for ever.
    for (std::size_t k = last; k > first; --k) {
      if (!source[k].text.empty() && source[k].text.front() == kBlockStart) {
        last = k - 1;
        break;
      }
    }
  }
  const std::vector<std::string>& header = page.Header().lines;
  for (std::size_t c = 0; c < header.size(); ++c) {
    const std::string text = c == 0 ? header[c] + "  -" + TwoDigits(page.PageNumber()) + "-" : header[c];
    page.AddText(0, static_cast<int>(c + 1), text, 0);
  }
  const int firstRow = static_cast<int>(header.size()) + 1;
  for (std::size_t i = first; i <= last; ++i) {
    const std::string& text = source[i].text;
    // The marker is dropped here; substr(1) would throw on an empty string, so such a line passes
    // as it is.
    page.AddText(0, firstRow + static_cast<int>(i - first), text.empty() ? text : text.substr(1), source[i].flags);
  }
  return last;
}

std::vector<LinePage> Paginate(const std::vector<PrintLine>& source, const LineHeader& header,
                               const PageFormat& format) {
  std::vector<LinePage> pages;
  int pageNumber = 1;
  // Written as index + 1 < size because size() − 1 would wrap round for an empty source, which has
  // to give no pages.
  for (std::size_t index = 0; index + 1 < source.size(); ++pageNumber) {
    LinePage page(pageNumber, header, format);
    index = FillPage(page, source, index) + 1;
    pages.push_back(std::move(page));
  }
  return pages;
}

PrintItem LineItem(const PrintLine& line) {
  // Flag 4 (left) is the default; of centre and right the right wins.
  int align = kAlignLeft;
  if (line.flags & PrintLine::kCentre) align = kAlignCentre;
  if (line.flags & PrintLine::kRight) align = kAlignRight;
  const int itemFlags = (line.flags & PrintLine::kBold) ? PrintItem::kBold : 0;
  return PrintItem::Make(line.x, line.y, LinePage::kFontHeight, itemFlags, align, LinePage::kFace, line.text);
}

}  // namespace kelvaro
