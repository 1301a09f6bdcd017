#pragma once

#include <QColor>

namespace kelvaro {

// The colours the windows and charts draw with.
inline constexpr QColor kBlack{0, 0, 0};
inline constexpr QColor kWhite{255, 255, 255};
inline constexpr QColor kNavy{0, 0, 128};
inline constexpr QColor kMaroon{128, 0, 0};
inline constexpr QColor kBlue{0, 0, 255};
inline constexpr QColor kRed{255, 0, 0};
inline constexpr QColor kGreen{0, 128, 0};
inline constexpr QColor kBrightGreen{0, 255, 0};
inline constexpr QColor kYellow{255, 255, 0};
inline constexpr QColor kGray{128, 128, 128};
inline constexpr QColor kLightGray{192, 192, 192};
// The background of the competition-day chart.
inline constexpr QColor kPanelGray{200, 200, 200};

}  // namespace kelvaro
