#pragma once

namespace CLI {
class App;
}

namespace kelvaro {

class CliContext;

// `export DAYNR...`: the competition days, their games and players into
// <lowest DAYNR>.kvf in the working directory. `import FILE`: a transfer
// file's days, games and new players added to the tables.
void AddTransferCommands(CLI::App& app, CliContext& context);

}  // namespace kelvaro
