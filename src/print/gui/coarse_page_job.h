#pragma once

#include <vector>

#include "print/coarse_page.h"
#include "print/gui/print_job.h"

namespace kelvaro {

// A job on the default printer whose pages are drawn in coarse units,
// printed over a range of pages from … to (PageRangeSteps clamps it).
class CoarsePageJob : public PrintJob {
 public:
  CoarsePageJob(std::string_view title, std::vector<CoarsePage> pages, int from, int to);

  const std::vector<CoarsePage>& Pages() const { return pages_; }
  void PrintPages(PrintContext& context) override;

 private:
  std::vector<CoarsePage> pages_;
  int from_;
  int to_;
};

}  // namespace kelvaro
