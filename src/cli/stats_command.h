#pragma once

namespace CLI {
class App;
}

namespace kelvaro {

class CliContext;

// `stats PLAYERNR`: every value of the player statistics, one line per
// label as the statistics dialog shows it.
void AddStatsCommand(CLI::App& app, CliContext& context);

}  // namespace kelvaro
