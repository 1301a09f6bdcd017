#pragma once

namespace CLI {
class App;
}

namespace kelvaro {

class CliContext;

// `publish DIR [--title TEXT] [--all]`: the results website into DIR.
void AddPublishCommand(CLI::App& app, CliContext& context);

}  // namespace kelvaro
