#pragma once

namespace CLI {
class App;
}

namespace kelvaro {

class CliContext;

// `export DAYNR...`: the competition days, their games and players into
// <lowest DAYNR>.kvf in the working directory. `import FILE [--again]`: a
// transfer file's days, games and new players added to the tables, after a
// backup; a file with days that are here already is refused without
// --again.
void AddTransferCommands(CLI::App& app, CliContext& context);

}  // namespace kelvaro
