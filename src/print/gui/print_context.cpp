/*
 * Keeps page changes lazy: NextPage only sets pageEnded_, and StartPendingPage asks the device for
 * the new page at the next Dc or NextPage.
 */
#include "print/gui/print_context.h"

#include <QPagedPaintDevice>
#include <utility>

namespace kelvaro {

PrintContext::PrintContext(QPagedPaintDevice& device, QString title, PrintDestination destination)
    : device_(device), title_(std::move(title)), destination_(std::move(destination)) {
  if (painter_.begin(&device_)) dc_.emplace(painter_);
}

PrintContext::~PrintContext() { Close(); }

DeviceContext& PrintContext::Dc() {
  StartPendingPage();
  return *dc_;
}

void PrintContext::NextPage() {
  if (!Ok() || pagesRefused_) return;
  StartPendingPage();
  pageEnded_ = true;
}

bool PrintContext::Close() {
  if (!Ok()) return true;
  // The device context was built on the painter, so it goes first; without it Ok is false, which
  // makes a second Close harmless.
  dc_.reset();
  return painter_.end();
}

void PrintContext::StartPendingPage() {
  if (!pageEnded_) return;
  pageEnded_ = false;
  if (!device_.newPage()) pagesRefused_ = true;
}

}  // namespace kelvaro
