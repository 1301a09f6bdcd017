#include "memory_cases.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "scans.h"

namespace kelvaro {
namespace {

constexpr double kPeakTargetMegabytes = 30;

struct Case {
  const char* name;
  const char* label;
};

constexpr Case kCases[] = {
    {"start", "program start, nothing read"},
    {"construct", "DbfTable construction"},
    {"findnext", "FindNext loop"},
    {"readrecord", "ReadRecord of every record"},
    {"shapelib-scan", "shapelib one-field scan"},
    {"shapelib-all", "shapelib all-fields loop"},
    {"floor", "floor (whole file in memory)"},
};

// The value of `key` in a /proc/self file of "key: value" lines, or -1
// where the system does not tell.
long ProcValue(const char* file, const std::string& key) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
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
std::optional<Figures> RunChild(const std::string& program, const char* name, const GamesFile& file) {
  int output[2];
  if (::pipe(output) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    ::dup2(output[1], STDOUT_FILENO);
    ::close(output[0]);
    ::close(output[1]);
    ::execl(program.c_str(), program.c_str(), "--memory-case", name, file.path.c_str(), file.player.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(output[1]);
  std::string text;
  char chunk[256];
  for (ssize_t n; (n = ::read(output[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(n));
  ::close(output[0]);
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  Figures figures;
  std::istringstream(text) >> figures.peakKilobytes >> figures.reads;
  return figures;
}

double Megabytes(long kilobytes) { return static_cast<double>(kilobytes) / 1024; }

}  // namespace

int RunMemoryCase(const std::string& name, const std::string& path, const std::string& player) {
  long reads = -1;
  std::vector<char> buffer;
  if (name == "start") {
    reads = 0;
  } else if (name == "construct") {
    reads = ReadCallsOf([&] { DbfTable table(path); });
  } else if (name == "findnext") {
    DbfTable table(path);
    reads = ReadCallsOf([&] { FindNextLoop(table, player); });
  } else if (name == "readrecord") {
    DbfTable table(path);
    reads = ReadCallsOf([&] { ReadEveryRecord(table); });
  } else if (name == "shapelib-scan") {
    reads = ReadCallsOf([&] { ShapelibOneFieldScan(path, player); });
  } else if (name == "shapelib-all") {
    reads = ReadCallsOf([&] { ShapelibAllFields(path); });
  } else if (name == "floor") {
    reads = ReadCallsOf([&] { FloorScan(path, player, buffer); });
  } else {
    std::fprintf(stderr, "kelvaro-bench: no memory case \"%s\"\n", name.c_str());
    return 2;
  }
  std::printf("%ld %ld\n", PeakKilobytes(), reads);
  return 0;
}

bool PrintMemoryFigures(const std::string& program, const GamesFile& file) {
  std::printf("\nPeak memory and read calls at %d records, each case in a fresh process\n", file.records);
  std::printf("(peak RSS: VmHWM; read calls: the read and pread system calls of the loop, from /proc/self/io):\n");
  std::optional<Figures> findNext, readRecord;
  for (const Case& c : kCases) {
    const std::optional<Figures> figures = RunChild(program, c.name, file);
    if (!figures) {
      std::printf("  %-30s failed\n", c.label);
      continue;
    }
    std::printf("  %-30s %8.1f MB  %10ld read calls\n", c.label, Megabytes(figures->peakKilobytes), figures->reads);
    if (std::string(c.name) == "findnext") findNext = figures;
    if (std::string(c.name) == "readrecord") readRecord = figures;
  }
  if (!findNext || !readRecord) return false;

  // A figure this system does not give is reported, not counted as missed.
  auto verdict = [](bool measured, bool met) { return !measured ? "not measurable here" : met ? "met" : "MISSED"; };
  const long peak = std::max(findNext->peakKilobytes, readRecord->peakKilobytes);
  const bool peakMeasured = findNext->peakKilobytes >= 0 && readRecord->peakKilobytes >= 0;
  const bool peakMet = Megabytes(peak) < kPeakTargetMegabytes;
  std::printf("  target: peak memory of the FindNext loop and of ReadRecord under %.0f MB: %s\n", kPeakTargetMegabytes,
              verdict(peakMeasured, peakMet));

  const long pastCache = std::max<long>(0, file.records - DbfTable::kCacheCapacity);
  const long reads = std::max(findNext->reads, readRecord->reads);
  const bool readsMeasured = findNext->reads >= 0 && readRecord->reads >= 0;
  // Not a system call each: at most one read call per hundred records.
  const bool readsMet = reads * 100 <= pastCache;
  std::printf("  target: the %ld records past the cache read without a system call each: %s", pastCache,
              verdict(readsMeasured, readsMet));
  if (readsMeasured && reads > 0) std::printf(" (one read call per %ld records)", pastCache / reads);
  std::printf("\n");
  return (!peakMeasured || peakMet) && (!readsMeasured || readsMet);
}

}  // namespace kelvaro
