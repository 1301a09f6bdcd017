#pragma once

#include "dialogs/qt/dialog_runner.h"

namespace kelvaro {

struct CommandContext;

// "&File -> Publish &Website...": asks for the folder and the title
// (remembered between runs), writes the site as kelvaro-cli publish does
// while a progress window counts the pages (its Cancel leaves the old site
// as it was), then offers to open the start page in the browser.
void PublishWebsiteCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

}  // namespace kelvaro
