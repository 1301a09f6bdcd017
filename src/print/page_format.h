#pragma once

#include <cstdint>

namespace kelvaro {

struct Settings;

// The page geometry of the printed reports, in 0.1 mm from the top-left
// corner of the printable area: three margins and the page size. The values
// are taken as they are; nothing checks that the margins fit on the page.
struct PageFormat {
  std::int16_t up = 100;
  std::int16_t down = 200;
  std::int16_t left = 200;
  std::int16_t width = 2100;
  std::int16_t length = 2950;

  bool operator==(const PageFormat&) const = default;
};

PageFormat PageFormatOf(const Settings& settings);
void SetPageFormat(Settings& settings, const PageFormat& format);

// A length in 0.1 mm in coarse units (1/3.3 mm), rounded to the nearest
// unit: how the reports drawn in coarse units take the margins.
int ToCoarseUnits(int tenthsOfMm);

}  // namespace kelvaro
