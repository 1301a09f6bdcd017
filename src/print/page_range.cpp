#include "print/page_range.h"

namespace kelvaro {

std::vector<PrintStep> PageRangeSteps(int pageCount, int from, int to) {
  std::vector<PrintStep> steps;
  // Clamping alone would turn an empty document into a request for its page
  // 1, a page that does not exist.
  if (pageCount <= 0) return steps;
  if (to > pageCount) to = pageCount;
  if (from > pageCount) from = pageCount;
  if (to <= 0) to = 1;
  if (from <= 0) from = 1;
  for (int page = from; page <= to; ++page) {
    steps.push_back(PrintStep::Draw(page));
    if (page < to) steps.push_back(PrintStep::Next());
  }
  return steps;
}

}  // namespace kelvaro
