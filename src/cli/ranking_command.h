#pragma once

namespace CLI {
class App;
}

namespace kelvaro {

class CliContext;

// `ranking`: every player by rank, as the printed ranking lists them.
// `ranking --player NAME`: that player's twelve rows of day results as the
// ranking dialog fills them.
void AddRankingCommand(CLI::App& app, CliContext& context);

}  // namespace kelvaro
