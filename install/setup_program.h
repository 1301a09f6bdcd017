#pragma once

#include <QString>

namespace kelvaro {

// The outside setup program that the launcher starts, as it is delivered
// beside it.
inline constexpr char kSetupProgramName[] = "RUNSETUP.EXE";

// The setup program in `directory`: the file of exactly that name, otherwise
// the one whose name matches it without regard to case (a setup copied from
// a DOS disk may be "runsetup.exe"); the empty text when there is none.
QString FindSetupProgram(const QString& directory);

// Starts the setup program of `directory` with the single argument "x",
// directly (no shell sees the path) and without waiting for it. Returns
// whether it could be started.
bool StartSetupProgram(const QString& directory);

}  // namespace kelvaro
