#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kelvaro {

// The pictures of the program, drawn as SVG in its resources.
inline constexpr const char* kProgramIcon = ":/icons/kelvaro.svg";  // icon 6000
inline constexpr const char* kAboutPicture = ":/icons/about.svg";   // bitmap 1201
// The icons of the child window classes.
inline constexpr const char* kCompDayWindowIcon = ":/icons/comp_day_window.svg";    // icon 6001
inline constexpr const char* kDevelopWindowIcon = ":/icons/develop_window.svg";     // icon 6002
inline constexpr const char* kCompareWindowIcon = ":/icons/compare_window.svg";     // icon 6003
inline constexpr const char* kSCompDayWindowIcon = ":/icons/scomp_day_window.svg";  // icon 6004

// The icon of a child window class ("CompDayWindow", "DevelopWindow",
// "CompareWindow", "SCompDayWindow"); nullptr for any other name.
const char* WindowClassIcon(const QString& className);

// The picture rendered at `size` device-independent pixels, sharp on a
// screen of the given pixel ratio.
QPixmap SvgPixmap(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);

// An icon with the picture rendered at the usual icon sizes.
QIcon SvgIcon(const QString& resource);

}  // namespace kelvaro
