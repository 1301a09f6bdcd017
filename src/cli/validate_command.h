#pragma once

namespace CLI {
class App;
}

namespace kelvaro {

class CliContext;

// `validate`: backs up the tables, recomputes the score of every active game
// and writes it back, then tells how many stored scores were corrected.
void AddValidateCommand(CLI::App& app, CliContext& context);

}  // namespace kelvaro
