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
// Writes a temporary file beside the target, flushes it to disk and renames it
// over the target, so a crash or a full disk leaves the old file intact.
// False (and the old file untouched) on any failure.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// For tests: makes every following WriteFileAtomic fail after writing this many
// bytes of its temporary file (-1: never). Not thread-safe; tests only.
void SetWriteFailureAfterBytesForTesting(long long bytes);

}  // namespace tolvarn
