#pragma once

#include <QPainter>
#include <QString>
#include <optional>
#include <utility>

#include "paint/device_context.h"
#include "records/walk_progress.h"

class QPagedPaintDevice;

namespace kelvaro {

// The printer a document goes to, as the progress dialog names it: the
// device and the port it is connected with.
struct PrintDestination {
  QString deviceName;
  QString port;
};

// The one open document of a print job on a paged device (a printer, a PDF
// file, the print preview): the device context its pages are drawn through,
// the step from one page to the next, and the end of the document.
//
// Pages follow the printer escapes the jobs are written against: NextPage
// ends the current page, and the next page starts only when something is
// drawn after it, or when NextPage comes again, which ejects an empty page.
// Close ends the document; the page the job ended last adds nothing, so a
// job's closing NextPage leaves no blank sheet behind, and a document in
// which nothing was drawn still comes out as one empty page.
class PrintContext {
 public:
  // Starts the document on the device; Ok() tells whether it was accepted.
  // The device must outlive the context.
  PrintContext(QPagedPaintDevice& device, QString title, PrintDestination destination);
  ~PrintContext();
  PrintContext(const PrintContext&) = delete;
  PrintContext& operator=(const PrintContext&) = delete;

  // The document was started and is not closed yet.
  bool Ok() const { return dc_.has_value(); }
  const QString& Title() const { return title_; }
  const PrintDestination& Destination() const { return destination_; }

  // The device context of the current page; when the last page was ended,
  // the next one starts here. Only while Ok().
  DeviceContext& Dc();
  // Ends the current page. Does nothing once the device refused a page.
  void NextPage();
  // Ends the document; false when the device could not finish it. Later
  // calls do nothing.
  bool Close();

  // Who hears of every page drawn (PrintPageRange): how many of the job's
  // pages are done. Empty: nobody.
  void ReportPagesTo(WalkProgress progress) { pageProgress_ = std::move(progress); }
  const WalkProgress& PageProgress() const { return pageProgress_; }

 private:
  void StartPendingPage();

  QPagedPaintDevice& device_;
  QString title_;
  PrintDestination destination_;
  QPainter painter_;
  std::optional<DeviceContext> dc_;
  bool pageEnded_ = false;
  bool pagesRefused_ = false;
  WalkProgress pageProgress_;
};

}  // namespace kelvaro
