#pragma once

namespace CLI {
class App;
}

namespace kelvaro {

class CliContext;

// `csv KIND [--output FILE]`: one of the lists as a CSV file for
// spreadsheets, on standard output or into FILE (written whole or not at
// all). KIND is players, days, games, stats [PLAYERNR], top20, ranking,
// day DAYNR or daystats DAYNR.
void AddCsvCommand(CLI::App& app, CliContext& context);

}  // namespace kelvaro
