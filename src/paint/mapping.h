#pragma once

#include <QTransform>

class QPaintDevice;

namespace kelvaro {

// The logical units a device context draws in. Pixels are the painter's own
// coordinates (device-independent pixels on a screen). The two print
// mappings count from the top-left corner of the printable area: fine units
// are 0.1 mm, coarse units 1/3.3 mm.
enum class Mapping { Pixels, FineUnits, CoarseUnits };

// From logical units of the mapping to the painter's coordinates on the
// device. The print mappings are computed from the device's size in pixels
// and in whole millimetres, as printers report them: a viewport of
// width ÷ 10 (or ÷ 3.3) pixels, rounded, over a window of the width in
// millimetres, and the same vertically. A device that reports no size in
// millimetres is drawn on in pixels.
QTransform MappingTransform(Mapping mapping, const QPaintDevice& device);

}  // namespace kelvaro
