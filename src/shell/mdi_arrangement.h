#pragma once

class QMdiArea;

namespace kelvaro {

// The arrangements of the window popup over the child windows of the main
// window. The minimised children lie as icons along the bottom of the
// area; tiling and cascading leave that strip free and arrange the others
// above it, so that no icon disappears behind an arranged window.

// Lines the minimised children up along the bottom of the area, from the
// left, in the order they were opened; a row that is full continues in the
// row above.
void ArrangeIcons(QMdiArea& area);

// Side by side in rows, the front-most child first; together they fill the
// space above the icons.
void TileWindows(QMdiArea& area);

// Overlapping, each a title bar's height further right and down, all of one
// size, with the front-most child in front; a stack that reaches half the
// space starts again at the top.
void CascadeWindows(QMdiArea& area);

}  // namespace kelvaro
