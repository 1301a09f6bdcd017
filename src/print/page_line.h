#pragma once

#include <string>

#include "records/conventions.h"

namespace kelvaro {

// "Page 02 / 03                 Kelvaro 1.1": the line at the top of every
// page of the competition-day print, the report and the ranking print.
inline std::string PageLineText(int page, int pageCount) {
  return "Page " + TwoDigits(page) + " / " + TwoDigits(pageCount) + std::string(17, ' ') + kProductText;
}

}  // namespace kelvaro
