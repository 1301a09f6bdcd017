#pragma once

class QMdiArea;

namespace kelvaro {

struct CommandContext;

// Exit: asks the main window to close, as its close button does.
void ExitCommand(CommandContext& context);

// The commands of the window popup, over the child windows of the main window.
void TileCommand(CommandContext& context);
void CascadeCommand(CommandContext& context);
void ArrangeIconsCommand(CommandContext& context);
void CloseAllCommand(CommandContext& context);

// Lines the minimised child windows up along the bottom of the area, from
// the left, in the order they were opened; a row that is full continues in
// the row above.
void ArrangeIcons(QMdiArea& area);

}  // namespace kelvaro
