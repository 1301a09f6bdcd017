#pragma once

namespace CLI {
class App;
}

namespace kelvaro {

class CliContext;

// `info`: the data folder and its three tables with their records, active
// and deleted.
void AddInfoCommand(CLI::App& app, CliContext& context);

}  // namespace kelvaro
