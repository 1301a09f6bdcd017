#pragma once

namespace CLI {
class App;
}

namespace kelvaro {

class CliContext;

// `backup`: a copy of the three tables on demand. `backups`: the copies,
// newest first, with what made each and its counts. `restore NAME`: puts a
// copy back, after saving the tables as they are as one more backup.
void AddBackupCommands(CLI::App& app, CliContext& context);

}  // namespace kelvaro
