#pragma once

#include <QByteArray>
#include <QString>

namespace kelvaro {

// The file types "Save as Image..." offers.
inline const QString kImageFilter = QStringLiteral("PNG image (*.png);;JPEG image (*.jpg *.jpeg);;BMP image (*.bmp)");

// "<caption>.png" in the working directory; characters that cannot stand
// in a file name become "_".
QString ProposedImageName(const QString& caption);

// The name to write: as typed when its extension names a format the
// program writes (x.jpg, x.bmp), otherwise with ".png" added (x, or
// "Day 12.03.1995"); empty when nothing was typed.
QString ImageFileName(const QString& typed);

// The format the extension of a name from ImageFileName stands for.
QByteArray ImageFormat(const QString& fileName);

}  // namespace kelvaro
