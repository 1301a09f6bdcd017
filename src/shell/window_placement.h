#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace kelvaro {

// Where the main window was when the program last ended: the position of
// its frame, the size of its inside and whether it was maximised (then the
// position and size are those it has when not maximised). Kept in the
// section "MainWindow" of the settings file, beside "KV11".
struct WindowPlacement {
  static constexpr const char* kSection = "MainWindow";
  // The first start's: at 0,0 with 640 x 480.
  QPoint position{0, 0};
  QSize size{640, 480};
  bool maximised = false;

  bool operator==(const WindowPlacement&) const = default;
};

// nullopt when the settings hold no usable placement.
std::optional<WindowPlacement> LoadWindowPlacement();
// False when the settings file cannot be written.
bool SaveWindowPlacement(const WindowPlacement& placement);

// The placement stays when enough of the window lies on one of the screens
// (their available areas) to take hold of it; otherwise the first start's.
WindowPlacement FitToScreens(const WindowPlacement& placement, const QList<QRect>& screens);

// The window's placement now, and the window put there (not yet shown).
WindowPlacement PlacementOf(const QWidget& window);
void Place(QWidget& window, const WindowPlacement& placement);

}  // namespace kelvaro
