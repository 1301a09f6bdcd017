/*
 * Scales print units to painter pixels from the size a device reports, separately across and down,
 * and leaves pixels unscaled.
 */
#include "paint/mapping.h"

#include <QPaintDevice>
#include <cmath>

namespace kelvaro {
namespace {

constexpr double kFineUnitsPerMm = 10.0;
constexpr double kCoarseUnitsPerMm = 3.3;

// Rounds before dividing by the millimetres: 4800 pixels over 203 mm in coarse units give 1455 /
// 203, about 7.17 pixels per unit.
double PixelsPerUnit(int pixels, int millimetres, double unitsPerMm) {
  return std::round(pixels / unitsPerMm) / millimetres;
}

}  // namespace

QTransform MappingTransform(Mapping mapping, const QPaintDevice& device) {
  if (mapping == Mapping::Pixels || device.widthMM() <= 0 || device.heightMM() <= 0) {
    return QTransform();
  }
  const double unitsPerMm = mapping == Mapping::FineUnits ? kFineUnitsPerMm : kCoarseUnitsPerMm;
  return QTransform::fromScale(PixelsPerUnit(device.width(), device.widthMM(), unitsPerMm),
                               PixelsPerUnit(device.height(), device.heightMM(), unitsPerMm));
}

}  // namespace kelvaro
