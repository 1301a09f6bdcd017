/*
 * Builds the progress lines from the context's title and destination, cutting after the suffix is
 * added, so a 60-character title loses its " to".
 */
#include "print/gui/print_progress.h"

#include "print/gui/print_context.h"

namespace kelvaro {
namespace {

constexpr int kMaxJobLine = 60;
constexpr int kMaxDeviceLine = 100;

}  // namespace

ProgressTexts ProgressTexts::Of(const PrintContext& context) {
  return ProgressTexts{(context.Title() + " to").left(kMaxJobLine),
                       (context.Destination().deviceName + " connected with").left(kMaxDeviceLine),
                       context.Destination().port.left(kMaxDeviceLine)};
}

}  // namespace kelvaro
