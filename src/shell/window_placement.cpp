/*
 * Remembers the main window's place between runs and brings it back where the user can reach it.
 * PlacementOf reads what SaveWindowPlacement writes; LoadWindowPlacement returns it, or nothing if
 * the entry is unusable. FitToScreens then swaps a placement that is out of reach for the default
 * one, and Place applies the result.
 */
#include "shell/window_placement.h"

#include <QWidget>

#include "base/settings_file.h"

namespace kelvaro {
namespace {

// A window counts as reachable when this much of it shows on one screen.
constexpr int kReachableWidth = 100;
constexpr int kReachableHeight = 40;
// A size below this is taken for a damaged entry.
constexpr int kSmallestSide = 50;

}  // namespace

std::optional<WindowPlacement> LoadWindowPlacement() {
  SettingsFile store;
  store.beginGroup(WindowPlacement::kSection);
  bool ok[4] = {};
  WindowPlacement placement;
  placement.position = {store.value("X").toInt(&ok[0]), store.value("Y").toInt(&ok[1])};
  placement.size = {store.value("Width").toInt(&ok[2]), store.value("Height").toInt(&ok[3])};
  placement.maximised = store.value("Maximised").toString() == "1";
  // One missing or unreadable number rejects the whole entry. A missing "Maximised" does not; it
  // only reads as false.
  for (bool read : ok)
    if (!read) return std::nullopt;
  if (placement.size.width() < kSmallestSide || placement.size.height() < kSmallestSide) return std::nullopt;
  return placement;
}

bool SaveWindowPlacement(const WindowPlacement& placement) {
  SettingsFile store;
  store.beginGroup(WindowPlacement::kSection);
  store.setValue("X", QString::number(placement.position.x()));
  store.setValue("Y", QString::number(placement.position.y()));
  store.setValue("Width", QString::number(placement.size.width()));
  store.setValue("Height", QString::number(placement.size.height()));
  store.setValue("Maximised", placement.maximised ? "1" : "0");
  store.endGroup();
  return store.Write();
}

WindowPlacement FitToScreens(const WindowPlacement& placement, const QList<QRect>& screens) {
  const QRect window(placement.position, placement.size);
  for (const QRect& screen : screens) {
    const QRect shown = window.intersected(screen);
    // On a screen 1920 wide, a window 640 wide at x = 1850 shows only 70 pixels and is given up;
    // at x = 1800 it shows 120 and stays. A window narrower than 100 must show its full width.
    // Each screen is tested alone, and without screens the default is returned.
    if (shown.width() >= std::min(kReachableWidth, window.width()) &&
        shown.height() >= std::min(kReachableHeight, window.height()))
      return placement;
  }
  return WindowPlacement{};
}

WindowPlacement PlacementOf(const QWidget& window) {
  // Full screen is recorded as maximised.
  if (window.isMaximized() || window.isFullScreen()) {
    const QRect normal = window.normalGeometry();
    // Qt knows the normal geometry only of a window that was shown normal.
    if (normal.isValid()) return {normal.topLeft(), normal.size(), true};
    return {window.pos(), window.size(), true};
  }
  return {window.pos(), window.size(), false};
}

void Place(QWidget& window, const WindowPlacement& placement) {
  window.move(placement.position);
  window.resize(placement.size);
  // Set last, so that the position and size above are those the window returns to when it is
  // restored.
  if (placement.maximised) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

}  // namespace kelvaro
