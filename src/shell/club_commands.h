#pragma once

namespace kelvaro {

struct CommandContext;

// "&File → &Open Club Folder...": asks for a folder and opens the club in
// it in place of the current one (KVWindow::OpenClub). Nothing happens
// when the choice is cancelled.
void OpenClubFolderCommand(CommandContext& context);

}  // namespace kelvaro
