#pragma once

#include <cstdint>
#include <string>

namespace kelvaro {

// The eight user settings kept between runs in the section "KV11": the page
// format of the printed reports (in 0.1 mm), the two options of the
// competition-day print, and the name of the chosen printer.
struct Settings {
  static constexpr const char* kSection = "KV11";
  static constexpr std::size_t kMaxPrinterName = 99;

  std::int16_t up = 100;
  std::int16_t down = 200;
  std::int16_t left = 200;
  std::int16_t length = 2950;
  std::int16_t width = 2100;
  std::int16_t hatching = 1;
  std::int16_t statistics = 0;
  std::string printer = "not yet installed";

  bool operator==(const Settings&) const = default;
};

}  // namespace kelvaro
