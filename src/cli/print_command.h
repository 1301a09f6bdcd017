#pragma once

namespace CLI {
class App;
}

namespace kelvaro {

class CliContext;

// `print KIND ... --pdf FILE`: one of the five printed reports written as a
// PDF file, with the page format of the program's settings, without a
// window:
//   print day DAYNR... [--from N] [--to N] [--statistics-always] [--no-hatching]
//   print report DAYNR...
//   print stats PLAYERNR...
//   print top20
//   print ranking
// Several days go into one file, each day beginning on a new page.
void AddPrintCommand(CLI::App& app, CliContext& context);

}  // namespace kelvaro
