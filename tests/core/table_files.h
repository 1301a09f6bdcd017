#pragma once

#include <filesystem>
#include <vector>

#include "records/tables.h"
#include "temp_dir.h"

namespace kelvaro::testing {

// The bytes of the three table files of a data folder (by default the
// working directory's DATEN), in the order of TableFileNames(): what a test
// compares to see that nothing changed, or writes back to start again.
inline std::vector<std::vector<char>> TableFilesBytes(const std::filesystem::path& folder = "DATEN") {
  std::vector<std::vector<char>> bytes;
  for (const std::string& name : TableFileNames()) bytes.push_back(FileBytes(folder / name));
  return bytes;
}

// Puts the three table files back as TableFilesBytes gave them.
inline void WriteTableFiles(const std::filesystem::path& folder, const std::vector<std::vector<char>>& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) WriteFileBytes(folder / TableFileNames()[i], bytes[i]);
}

}  // namespace kelvaro::testing
