#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kelvaro {

// The pictures of the program, drawn as SVG in its resources.
inline constexpr const char* kProgramIcon = ":/icons/kelvaro.svg";  // icon 6000
inline constexpr const char* kAboutPicture = ":/icons/about.svg";   // bitmap 1201

// The picture rendered at `size` device-independent pixels, sharp on a
// screen of the given pixel ratio.
QPixmap SvgPixmap(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);

// An icon with the picture rendered at the usual icon sizes.
QIcon SvgIcon(const QString& resource);

}  // namespace kelvaro
