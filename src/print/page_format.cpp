/*
 * Copies the page geometry between the settings and a PageFormat, and converts lengths to coarse
 * units.
 */
#include "print/page_format.h"

#include <cmath>

#include "print/settings.h"

namespace kelvaro {

PageFormat PageFormatOf(const Settings& settings) {
  return PageFormat{settings.up, settings.down, settings.left, settings.width, settings.length};
}

void SetPageFormat(Settings& settings, const PageFormat& format) {
  settings.up = format.up;
  settings.down = format.down;
  settings.left = format.left;
  settings.width = format.width;
  settings.length = format.length;
}

// A left margin of 200 gives 200 / 3.3 = 60.6 and so 61 units.
int ToCoarseUnits(int tenthsOfMm) { return static_cast<int>(std::lround(tenthsOfMm / 3.3)); }

}  // namespace kelvaro
