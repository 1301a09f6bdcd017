#pragma once

#include <string>

namespace kelvaro {

// Where a printer is reached: its device (queue) name, the port it is
// connected with and its driver, as Windows-1252 texts of at most 100
// characters. An empty device name means no particular printer: the job
// goes to the default printer.
struct PrinterDevice {
  static constexpr std::size_t kMaxText = 100;

  std::string deviceName;
  std::string port;
  std::string driverName;

  bool IsDefault() const { return deviceName.empty(); }
  bool operator==(const PrinterDevice&) const = default;
};

}  // namespace kelvaro
