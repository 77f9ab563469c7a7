// Whole-file reads and atomic writes in the program folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tolvarn {

// The path of a game file: the folder plus the file name ("Tolvarn.edb").
std::filesystem::path GamePath(const std::filesystem::path& folder, std::string_view name);

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Whether a write reached the disk, and if not, why (in the game's language,
// to be shown to the player with the file's name).
struct WriteResult {
  bool ok = false;
  std::string reason;  // "" when ok
  explicit operator bool() const { return ok; }
};
WriteResult WriteSucceeded();
WriteResult WriteFailed(std::string reason);

// Writes a temporary file beside the target, flushes it to disk and renames it
// over the target, so a crash or a full disk leaves the old file intact.
// Failed (and the old file untouched) on any failure.
WriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// For tests: makes every following WriteFileAtomic fail after writing this many
// bytes of its temporary file (-1: never). Not thread-safe; tests only.
void SetWriteFailureAfterBytesForTesting(long long bytes);

}  // namespace tolvarn
