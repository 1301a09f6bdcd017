#pragma once

#include <map>

namespace kelvaro {

struct CommandContext;

// What a menu command does, given what it borrows from the main window.
using CommandHandler = void (*)(CommandContext&);

// The handler of every menu command that exists, by command number. A menu
// item whose command has no handler here is shown disabled.
const std::map<int, CommandHandler>& CommandTable();

// The handler of a command, or nullptr when there is none.
CommandHandler FindCommand(int number);

}  // namespace kelvaro
