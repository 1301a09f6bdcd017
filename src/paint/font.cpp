/*
 * Builds Font values from Windows-1252 face names and turns them into Qt fonts of a wanted cell
 * height on a device. QtFont finds the pixel size by measuring: a probe at a fixed size gives an
 * estimate, and its two neighbours are measured before the closest is taken. The cell limits live
 * in one table for the whole process, read on each QtFont call, so a new limit affects only fonts
 * made after it.
 */
#include "paint/font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>

#include "base/ansi_text.h"

namespace kelvaro {
namespace {

constexpr std::size_t kMaxFaceLength = 31;
constexpr int kNormalWeight = 400;
constexpr int kMaxWeight = 1000;
// The pixel size at which a face's proportion of cell to em is measured.
constexpr int kProbePixelSize = 100;

QHash<QString, int>& StandInCellLimits() {
  static QHash<QString, int> limits;
  return limits;
}

// Leaves the font at the measured size, so QtFont has to set its final choice again after the last
// call.
double CellHeightAt(QFont& font, int pixelSize, const QPaintDevice& device) {
  font.setPixelSize(pixelSize);
  const QFontMetricsF metrics(font, &device);
  return metrics.ascent() + metrics.descent();
}

}  // namespace

void SetStandInCellLimit(const QString& face, int limit) {
  if (limit <= 0) {
    StandInCellLimits().remove(face);
  } else {
    StandInCellLimits().insert(face, limit);
  }
}

Font MakeFont(int weight, int height, bool italic, bool underline, std::string_view faceName) {
  Font font;
  font.face = FromAnsi(faceName.substr(0, kMaxFaceLength));
  font.weight = weight;
  font.height = height;
  font.italic = italic;
  font.underline = underline;
  return font;
}

Font MakeVerticalFont(int weight, int height, bool italic, bool underline,
                      std::string_view faceName) {
  Font font = MakeFont(weight, height, italic, underline, faceName);
  font.upwards = true;
  return font;
}

QFont QtFont(const Font& font, double cellHeight, const QPaintDevice& device) {
  QFont result(font.face.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()
                                   : font.face);
  result.setWeight(static_cast<QFont::Weight>(font.weight > 0 ? std::min(font.weight, kMaxWeight)
                                                               : kNormalWeight));
  result.setItalic(font.italic);
  result.setUnderline(font.underline);

  // The limit is in logical units and the target in pixels, so only their ratio is applied: limit
  // 20, height 40 and cellHeight 80 give a target of 40.
  const int limit = StandInCellLimits().value(font.face, 0);
  const double scale = (limit > 0 && font.height > limit) ? static_cast<double>(limit) / font.height : 1.0;
  const double target = std::max(cellHeight * scale, 1.0);
  const double probe = CellHeightAt(result, kProbePixelSize, device);
  // A cell of 115 pixels at the probe size and a target of 16 give 13.9, so 14 is measured first,
  // then 13 and 15.
  const int estimate =
      probe > 0 ? std::max(1, static_cast<int>(std::lround(target * kProbePixelSize / probe))) : 1;
  // Hinting rounds the metrics of small sizes, so a neighbour may come closer.
  int best = estimate;
  double bestError = std::abs(CellHeightAt(result, estimate, device) - target);
  for (int candidate : {estimate - 1, estimate + 1}) {
    if (candidate < 1) continue;
    const double error = std::abs(CellHeightAt(result, candidate, device) - target);
    if (error < bestError) {
      best = candidate;
      bestError = error;
    }
  }
  result.setPixelSize(best);
  return result;
}

}  // namespace kelvaro
