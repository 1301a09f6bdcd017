#pragma once

#include <vector>

namespace kelvaro {

// One step of printing a range of pages: draw a page (numbered from 1) or
// end the page and start the next one.
struct PrintStep {
  enum class Kind { DrawPage, NextPage };

  Kind kind = Kind::DrawPage;
  int page = 0;  // for DrawPage

  static PrintStep Draw(int page) { return {Kind::DrawPage, page}; }
  static PrintStep Next() { return {Kind::NextPage, 0}; }
  bool operator==(const PrintStep&) const = default;
};

// The steps that print pages from … to of a document of pageCount pages:
// the range is clamped into the document (an end past the last page becomes
// the last page, a start or end of 0 or less becomes page 1), then each page
// is drawn with a new page between two of them. A range whose start lies
// after its end, and a document without pages, give no step; the job's
// closing NextPage still ejects one empty page.
std::vector<PrintStep> PageRangeSteps(int pageCount, int from, int to);

// All pages of the document, 1 … pageCount.
inline std::vector<PrintStep> AllPagesSteps(int pageCount) { return PageRangeSteps(pageCount, 1, pageCount); }

}  // namespace kelvaro
