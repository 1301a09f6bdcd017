/*
 * Measures peak memory and read calls by starting the program again for each case, so that one
 * case's memory cannot show in another's figure. PrintMemoryFigures walks the case table and has
 * RunChild fork and execute the program. In that new process RunMemoryCase does the work and
 * prints two numbers. They come back through a pipe, are parsed, and are then held against the
 * targets. The case name is the link between the two sides, and -1 stands for a figure the system
 * does not give.
 */
#include "memory_cases.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "ranking/ranking.h"
#include "records/tables.h"
#include "scans.h"
#include "stats/player_stats.h"
#include "stats/top20.h"
#include "transfer/transfer_commands.h"
#include "validation/validation.h"

namespace kelvaro {
namespace {

// Megabytes here are 1024 kilobytes, as in Megabytes(): a target of 30 is met below 30,720 kB.
constexpr double kScanTargetMegabytes = 30;
constexpr double kCommandTargetMegabytes = 50;

// What a case works on: the league as it is, or a fresh copy of it for a
// case that changes the tables.
enum class Data { League, Copy };

// The name travels on the child's command line and is matched as text there, so a new row also
// needs a branch in RunMemoryCase or CommandCase.
struct Case {
  const char* name;
  const char* label;
  Data data;
  double targetMegabytes;  // 0: no target
};

// The rows run and print in this order. "findnext" and "readrecord" have to stay under these
// names, since PrintMemoryFigures judges the read calls from these two.
constexpr Case kCases[] = {
    {"start", "program start, nothing read", Data::League, 0},
    {"construct", "DbfTable construction", Data::League, 0},
    {"findnext", "FindNext loop", Data::League, kScanTargetMegabytes},
    {"readrecord", "ReadRecord of every record", Data::League, kScanTargetMegabytes},
    {"shapelib-scan", "shapelib one-field scan", Data::League, 0},
    {"shapelib-all", "shapelib all-fields loop", Data::League, 0},
    {"floor", "floor (whole file in memory)", Data::League, 0},
    {"stats", "CollectPlayerStats, one player", Data::League, kCommandTargetMegabytes},
    {"top20", "SelectTop20", Data::League, kCommandTargetMegabytes},
    {"ranking", "Ranking of the league", Data::League, kCommandTargetMegabytes},
    {"validate", "ValidateDatabase (on a copy)", Data::Copy, kCommandTargetMegabytes},
    {"export", "export of a day (on a copy)", Data::Copy, kCommandTargetMegabytes},
    {"import", "import of a day (on a copy)", Data::Copy, kCommandTargetMegabytes},
};

// The value of `key` in a /proc/self file of "key: value" lines, or -1
// where the system does not tell.
long ProcValue(const char* file, const std::string& key) {
  // A file that does not open ends the loop at once and gives -1 as well.
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // stol skips the blanks after the key and stops at the unit: "VmHWM:   5120 kB" gives 5120.
    if (line.starts_with(key)) return std::stol(line.substr(key.size()));
  }
  return -1;
}

// read, pread and the like made so far by this process.
long ReadCalls() { return ProcValue("/proc/self/io", "syscr:"); }

// The peak resident memory of this process image in kilobytes. Unlike the
// ru_maxrss of getrusage and wait4, which carries over the parent's peak
// through fork and exec, it belongs to this image alone.
long PeakKilobytes() { return ProcValue("/proc/self/status", "VmHWM:"); }

// The difference of two readings of the process-wide counter. An unknown count is passed on as -1,
// so that it is not mistaken for work that read nothing.
long ReadCallsOf(const std::function<void()>& work) {
  const long before = ReadCalls();
  work();
  return before < 0 ? -1 : ReadCalls() - before;
}

struct Figures {
  long peakKilobytes = -1;
  long reads = -1;
};

// Runs one case in a child process, which writes its figures.
std::optional<Figures> RunChild(const std::string& program, const char* name, const League& league,
                                const std::string& transferFile) {
  int output[2];
  if (::pipe(output) != 0) return std::nullopt;
  // fork alone would leave the child with the parent's memory, so it goes on to exec, with the
  // pipe as its stdout. execl returns only on failure. _exit then ends the child without flushing
  // its copy of the parent's buffered output, which would otherwise be printed twice.
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    ::dup2(output[1], STDOUT_FILENO);
    ::close(output[0]);
    ::close(output[1]);
    ::execl(program.c_str(), program.c_str(), "--memory-case", name, league.folder.c_str(), league.player.c_str(),
            league.day.c_str(), transferFile.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(output[1]);
  // The read loop ends when the last write end of the pipe is closed, which is why the parent
  // closes its own first. Reading comes before waitpid, so that the child never waits on a full
  // pipe for a parent that waits for it.
  std::string text;
  char chunk[256];
  for (ssize_t n; (n = ::read(output[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(n));
  ::close(output[0]);
  int status = 0;
  // Figures count only from a child that ended normally with status 0. A signal, the 127 of a
  // failed exec and the 2 of an unknown case name all discard the output.
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  Figures figures;
  std::istringstream(text) >> figures.peakKilobytes >> figures.reads;
  return figures;
}

// The unknown value -1 comes out slightly below 0 and would pass as under a target, so callers
// check for it separately.
double Megabytes(long kilobytes) { return static_cast<double>(kilobytes) / 1024; }

// The work of the cases that run the commands on the league's tables.
std::optional<std::function<void(Tables&)>> CommandCase(const std::string& name, const League& league,
                                                        const std::string& transferFile) {
  // Some of the returned functions hold league and transferFile by reference and must be called
  // while both still exist, as RunMemoryCase does.
  if (name == "stats") return [&](Tables& t) { CollectPlayerStats(t.Games(), league.player); };
  if (name == "top20") return [](Tables& t) { SelectTop20(t.Games(), t.Players(), t.CompDays()); };
  if (name == "ranking") return [](Tables& t) { const Ranking ranking(t.Games(), t.CompDays(), t.Players()); };
  if (name == "validate") return [](Tables& t) { ValidateDatabase(t.Games()); };
  if (name == "export")
    return [&](Tables& t) {
      // parent_path gives the folder above only when the folder has no slash at its end:
      // "/x/DATEN" gives "/x", but "/x/DATEN/" gives "/x/DATEN".
      ExportCommand({league.day}, std::filesystem::path(league.folder).parent_path(), t.Players(), t.CompDays(),
                    t.Games());
    };
  if (name == "import")
    return [&](Tables& t) { ImportCommand(transferFile, t.Players(), t.CompDays(), t.Games()); };
  return std::nullopt;
}

}  // namespace

// What is built outside ReadCallsOf does not count towards the read calls but does count towards
// the peak, which covers the whole life of the process. "construct" therefore builds its table
// inside, and the two loops over DbfTable build theirs before.
int RunMemoryCase(const std::string& name, const League& league, const std::string& transferFile) {
  const std::string& path = league.path;
  long reads = -1;
  std::vector<char> buffer;
  if (name == "start") {
    reads = 0;
  } else if (name == "construct") {
    reads = ReadCallsOf([&] { DbfTable table(path); });
  } else if (name == "findnext") {
    DbfTable table(path);
    reads = ReadCallsOf([&] { FindNextLoop(table, league.player); });
  } else if (name == "readrecord") {
    DbfTable table(path);
    reads = ReadCallsOf([&] { ReadEveryRecord(table); });
  } else if (name == "shapelib-scan") {
    reads = ReadCallsOf([&] { ShapelibOneFieldScan(path, league.player); });
  } else if (name == "shapelib-all") {
    reads = ReadCallsOf([&] { ShapelibAllFields(path); });
  } else if (name == "floor") {
    reads = ReadCallsOf([&] { FloorScan(path, league.player, buffer); });
  } else if (const auto work = CommandCase(name, league, transferFile)) {
    const LeagueToday today;
    Tables tables(league.folder);
    reads = ReadCallsOf([&] { (*work)(tables); });
  } else {
    // The message goes to stderr because RunChild parses stdout.
    std::fprintf(stderr, "kelvaro-bench: no memory case \"%s\"\n", name.c_str());
    return 2;
  }
  // The peak is taken after the work, and the order of the two numbers is the one RunChild reads
  // them in.
  std::printf("%ld %ld\n", PeakKilobytes(), reads);
  return 0;
}

bool PrintMemoryFigures(const std::string& program, const League& league) {
  std::printf("\nPeak memory and read calls on %s, each case in a fresh process\n", NameOf(league).c_str());
  std::printf("(peak RSS: VmHWM; read calls: the read and pread system calls of the work, from /proc/self/io):\n");
  // A figure this system does not give is reported, not counted as missed.
  auto verdict = [](bool measured, bool met) { return !measured ? "not measurable here" : met ? "met" : "MISSED"; };
  bool met = true;
  const std::string transferFile = TransferFileOf(league);
  std::optional<Figures> findNext, readRecord;
  for (const Case& c : kCases) {
    // Only the place of the tables changes for a copy. The player and the day stay those of the
    // league.
    League data = league;
    if (c.data == Data::Copy) {
      data.folder = ScratchCopyOf(league);
      data.path = data.folder + "/GAMES.DBF";
    }
    const std::optional<Figures> figures = RunChild(program, c.name, data, transferFile);
    // A failed case makes the whole result false, but the remaining cases still run and print.
    if (!figures) {
      std::printf("  %-32s failed\n", c.label);
      met = false;
      continue;
    }
    std::printf("  %-32s %8.1f MB  %10ld read calls", c.label, Megabytes(figures->peakKilobytes), figures->reads);
    if (c.targetMegabytes > 0) {
      const bool measured = figures->peakKilobytes >= 0;
      const bool under = Megabytes(figures->peakKilobytes) < c.targetMegabytes;
      std::printf("  (target: under %.0f MB) %s", c.targetMegabytes, verdict(measured, under));
      met = met && (!measured || under);
    }
    std::printf("\n");
    if (std::string(c.name) == "findnext") findNext = figures;
    if (std::string(c.name) == "readrecord") readRecord = figures;
  }
  // Without both scans there is nothing to judge the read calls by, and that counts as a miss.
  if (!findNext || !readRecord) return false;

  // A league that fits the cache gives 0 here rather than a negative number.
  const long pastCache = std::max<long>(0, league.records - DbfTable::kCacheCapacity);
  // The worse of the two scans has to meet the target. With 900,000 records past the cache, up to
  // 9,000 read calls pass.
  const long reads = std::max(findNext->reads, readRecord->reads);
  const bool readsMeasured = findNext->reads >= 0 && readRecord->reads >= 0;
  // Not a system call each: at most one read call per hundred records.
  const bool readsMet = reads * 100 <= pastCache;
  std::printf("  target: the %ld records past the cache read without a system call each: %s", pastCache,
              verdict(readsMeasured, readsMet));
  // The test for reads above 0 also keeps the division from dividing by zero.
  if (readsMeasured && reads > 0) std::printf(" (one read call per %ld records)", pastCache / reads);
  std::printf("\n");
  return met && (!readsMeasured || readsMet);
}

}  // namespace kelvaro
