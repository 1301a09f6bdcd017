#pragma once

namespace kelvaro {

struct CommandContext;

// Exit: asks the main window to close, as its close button does.
void ExitCommand(CommandContext& context);

// The commands of the window popup, over the child windows of the main
// window (mdi_arrangement.h).
void TileCommand(CommandContext& context);
void CascadeCommand(CommandContext& context);
void ArrangeIconsCommand(CommandContext& context);
void CloseAllCommand(CommandContext& context);
// Closes the active child window (Ctrl+W, Ctrl+F4).
void CloseWindowCommand(CommandContext& context);
// Activates the next child window (Ctrl+Tab).
void NextWindowCommand(CommandContext& context);

}  // namespace kelvaro
