#pragma once

namespace CLI {
class App;
}

namespace kelvaro {

class CliContext;

// `top20`: the title and the twenty best games ever stored, as the Top 20
// dialog lists them.
void AddTop20Command(CLI::App& app, CliContext& context);

}  // namespace kelvaro
