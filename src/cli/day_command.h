#pragma once

namespace CLI {
class App;
}

namespace kelvaro {

class CliContext;

// `day DAYNR`: the games of a competition day in the order of the games
// window, one tab-separated line each, then an empty line and the day's
// statistics per player.
void AddDayCommand(CLI::App& app, CliContext& context);

}  // namespace kelvaro
