#pragma once

#include <QFont>
#include <QString>
#include <string_view>

class QPaintDevice;

namespace kelvaro {

// A font as the drawings ask for it: a face, a weight (400 normal, 700 bold)
// and a cell height (ascent + descent) in logical units of the mapping in
// use, written left to right or running upwards. The device context turns it
// into a Qt font of the right pixel size when it writes text.
struct Font {
  QString face;  // empty: the system's general font
  int weight = 400;
  int height = 16;
  bool italic = false;
  bool underline = false;
  bool upwards = false;

  bool operator==(const Font&) const = default;
};

// The face name is Windows-1252 text of at most 31 characters; a longer one
// is cut there.
Font MakeFont(int weight, int height, bool italic, bool underline, std::string_view faceName);
// The same font, with the text running upwards (turned by 90 degrees
// counter-clockwise).
Font MakeVerticalFont(int weight, int height, bool italic, bool underline,
                      std::string_view faceName);

// A family standing in for a missing bitmap face may draw much larger
// glyphs than that face, which had no sizes above a certain cell height and
// used its largest one for every taller request. With a limit, fonts of that
// face are sized for at most `limit` logical units of cell height, so that
// their texts keep fitting the boxes the drawings were laid out for; a limit
// of 0 removes it.
void SetStandInCellLimit(const QString& face, int limit);

// The Qt font of the font's face, weight and style whose cell height on the
// device comes closest to cellHeight pixels. Faces differ in how much of the
// cell their em square fills, so the pixel size is found by measuring.
QFont QtFont(const Font& font, double cellHeight, const QPaintDevice& device);

}  // namespace kelvaro
