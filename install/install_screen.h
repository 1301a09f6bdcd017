#pragma once

#include <QFont>
#include <QRect>

class QPainter;

namespace kelvaro {

// The title of the launcher's window.
inline constexpr char kInstallTitle[] = "Installation...";

// The bold italic "Times New Roman" of the title, sized so that its cell
// (ascent plus descent) is 50 pixels high, as a font of height 50 is on the
// old display.
QFont InstallTitleFont();

// Paints the launcher's picture over `area`: a blue gradient in bands two
// pixels high, darker by one step per band (the blue starts again from 255
// past 512 pixels), and the title in white with a black shadow two pixels to
// the right and below. The window and the tests share it.
void PaintInstallScreen(QPainter& painter, const QRect& area);

}  // namespace kelvaro
