#pragma once

#include <string>

#include "bench_data.h"

namespace kelvaro {

// Peak memory and read system calls of the loops and commands the
// benchmarks time. Each case runs in a fresh process of this program
// (`program --memory-case NAME FOLDER PLAYER DAY KVF`), so that its peak
// resident memory is its own and not the highest of a run.

// Runs every case over the league in a child process and prints the
// figures, with the targets: peak memory under 30 MB for the FindNext loop
// and ReadRecord and under 50 MB for each statistics, ranking, rescoring
// and transfer command, and far fewer read calls than records past the
// cache. Returns false when a target is missed.
bool PrintMemoryFigures(const std::string& program, const League& league);

// The child's side: runs the case named `name` on the league whose DATEN
// folder is given (the import reads the transfer file) and writes its peak
// memory and the read calls of its work to stdout. Returns the exit status.
int RunMemoryCase(const std::string& name, const League& league, const std::string& transferFile);

}  // namespace kelvaro
