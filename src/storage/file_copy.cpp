/*
 * Copies whole files block by block and puts a copy in another file's place by renaming.
 * ReplaceByCopy chains the steps: the temporary file is written and flushed, then given the
 * target's mode, and only then renamed, so the target is untouched until the copy is complete.
 * Failures travel up as false with the cause in errno.
 */
#include "storage/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "storage/file_io.h"

namespace kelvaro {
namespace {

constexpr std::size_t kBlockBytes = 1 << 20;

// Closes a descriptor at the end of a scope, keeping errno.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    const int error = errno;
    if (fd_ >= 0) ::close(fd_);
    errno = error;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool CopyFileBytes(const std::filesystem::path& from, const std::filesystem::path& to,
                   const std::function<void(std::span<const char>)>& seen) {
  const Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat source {};
  if (in.Get() < 0 || ::fstat(in.Get(), &source) != 0) return false;
  const Descriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  // open applies its mode only to a file it creates, and under the umask, so fchmod sets the final
  // one: a source of mode 0664 gives exactly 0664.
  if (out.Get() < 0 || ::fchmod(out.Get(), source.st_mode & 0777) != 0) return false;
  const std::string target = to.string();
  std::vector<char> block(kBlockBytes);
  for (;;) {
    const ssize_t got = ::read(in.Get(), block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    const std::span<const char> bytes(block.data(), static_cast<std::size_t>(got));
    if (seen) seen(bytes);
    if (!WriteFile(out.Get(), target, bytes)) return false;
  }
  return SyncFile(out.Get(), target);
}

// Stays in the target's folder, since a rename cannot cross file systems: data/a.dbf gives
// data/.a.dbf.kelvaro-new.
std::filesystem::path ReplacementName(const std::filesystem::path& target) {
  return target.parent_path() / ("." + target.filename().string() + ".kelvaro-new");
}

bool KeepPermissionsOf(const std::filesystem::path& target, const std::filesystem::path& replacement) {
  struct stat kept {};
  // Without a target there is no mode to keep, and the replacement retains its own.
  if (::stat(target.c_str(), &kept) != 0) return errno == ENOENT;
  return ::chmod(replacement.c_str(), kept.st_mode & 0777) == 0;
}

bool ReplaceByCopy(const std::filesystem::path& from, const std::filesystem::path& target) {
  const std::filesystem::path temporary = ReplacementName(target);
  if (CopyFileBytes(from, temporary) && KeepPermissionsOf(target, temporary) && RenameFile(temporary, target))
    return true;
  // RemoveFile may overwrite errno, so the cause of the failure is saved around it.
  const int error = errno;
  RemoveFile(temporary);
  errno = error;
  return false;
}

}  // namespace kelvaro
