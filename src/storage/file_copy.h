#pragma once

#include <filesystem>
#include <functional>
#include <span>

namespace kelvaro {

// Copies the bytes of `from` into a new file `to` (replacing one of that
// name), with the permissions of `from`, and flushes it to the disk; every
// block read is shown to `seen` first (for a checksum). False, with errno set, when a read or a write
// fails; a part of `to` may then be left, which the caller removes.
bool CopyFileBytes(const std::filesystem::path& from, const std::filesystem::path& to,
                   const std::function<void(std::span<const char>)>& seen = {});

// Replaces `target` by a copy of `from` in one step: the copy is made
// beside `target` under a temporary name and then renamed over it, so that
// `target` is at every moment either the old file or the whole copy, and
// keeps its permissions (see KeepPermissionsOf). False,
// with errno set, on failure (the temporary copy is removed again).
bool ReplaceByCopy(const std::filesystem::path& from, const std::filesystem::path& target);

// Gives `replacement` the permissions of `target` when `target` is there,
// so that a table put back in its place stays as writable for the users of
// the folder as it was. False, with errno set, when they cannot be given.
bool KeepPermissionsOf(const std::filesystem::path& target, const std::filesystem::path& replacement);

// The temporary name ReplaceByCopy uses beside `target`; one left by a
// kill may be removed.
std::filesystem::path ReplacementName(const std::filesystem::path& target);

}  // namespace kelvaro
