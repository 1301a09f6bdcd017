#pragma once

#include <QString>
#include <cstdint>

namespace kelvaro {

class PrintContext;

// The three lines a running job shows: the job's title followed by " to",
// the device followed by " connected with", and the port, each cut to the
// capacity of its line (60, 100 and 100 characters).
struct ProgressTexts {
  QString job;
  QString device;
  QString port;

  static ProgressTexts Of(const PrintContext& context);
  bool operator==(const ProgressTexts&) const = default;
};

// What shows a job's progress while it prints: the dialog "Print" on the
// desktop; nothing when a PDF is written without a window.
class PrintProgress {
 public:
  virtual ~PrintProgress() = default;
  virtual void Show(const ProgressTexts& texts) = 0;
  // Page `done` of the job's `total` pages is drawn.
  virtual void PageDrawn(std::int32_t done, std::int32_t total) = 0;
  virtual void Close() = 0;
};

}  // namespace kelvaro
