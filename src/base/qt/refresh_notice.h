#pragma once

#include <cstdint>

namespace kelvaro {

// A child window of the main window that reacts to the refresh notice: the
// games of a competition day were changed or deleted. The main window calls
// every open child window that implements this, one after the other, before
// it returns; windows that do not implement it are not told.
class RefreshNoticeReceiver {
 public:
  virtual ~RefreshNoticeReceiver() = default;

  // compDayNumber: the day's 8-character number as an integer.
  virtual void ReceiveRefreshNotice(std::int32_t compDayNumber) = 0;
};

}  // namespace kelvaro
