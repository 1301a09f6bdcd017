/*
 * Drives a job from its progress display to the closed document, and turns a page range into
 * alternating draw and page-end steps on the context.
 */
#include "print/gui/print_job.h"

#include <algorithm>
#include <utility>

#include "print/gui/print_context.h"
#include "print/gui/print_progress.h"
#include "print/page_range.h"

namespace kelvaro {

PrintJob::PrintJob(std::string_view title) : title_(title.substr(0, kMaxTitle)) {}

SelectedPrinterJob::SelectedPrinterJob(std::string_view title, PrinterDevice printer)
    : PrintJob(title), printer_(std::move(printer)) {}

bool RunJob(PrintJob& job, PrintContext& context, PrintProgress* progress) {
  if (progress) {
    progress->Show(ProgressTexts::Of(context));
    // The context keeps this callback with the bare pointer, so the progress must outlive the
    // printing.
    context.ReportPagesTo([progress](std::int32_t done, std::int32_t total) { progress->PageDrawn(done, total); });
  }
  job.PrintPages(context);
  context.NextPage();
  const bool finished = context.Close();
  // The progress is closed even when the document could not be finished.
  if (progress) progress->Close();
  return finished;
}

void PrintPageRange(PrintContext& context, int pageCount, int from, int to,
                    const std::function<void(DeviceContext&, int page)>& drawPage) {
  const std::vector<PrintStep> steps = PageRangeSteps(pageCount, from, to);
  // The total counts the pages to be drawn, not those of the document: printing pages 2 to 4 of 10
  // reports 1 of 3, 2 of 3 and 3 of 3.
  const auto pages = static_cast<std::int32_t>(std::count_if(
      steps.begin(), steps.end(), [](const PrintStep& step) { return step.kind == PrintStep::Kind::DrawPage; }));
  std::int32_t drawn = 0;
  for (const PrintStep& step : steps) {
    if (step.kind == PrintStep::Kind::DrawPage) {
      drawPage(context.Dc(), step.page);
      if (context.PageProgress()) context.PageProgress()(++drawn, pages);
    } else {
      context.NextPage();
    }
  }
}

}  // namespace kelvaro
