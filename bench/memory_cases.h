#pragma once

#include <string>

#include "bench_data.h"

namespace kelvaro {

// Peak memory and read system calls of the loops the benchmarks time. Each
// case runs in a fresh process of this program (`program --memory-case`),
// so that its peak resident memory is its own and not the highest of a run.

// Runs every case over the file in a child process and prints the figures,
// with the targets: peak memory under 30 MB for the FindNext loop and
// ReadRecord, and far fewer read calls than records past the cache.
// Returns false when a target is missed.
bool PrintMemoryFigures(const std::string& program, const GamesFile& file);

// The child's side: runs the case named `name` and writes the read calls
// of its loop to stdout. Returns the exit status.
int RunMemoryCase(const std::string& name, const std::string& path, const std::string& player);

}  // namespace kelvaro
