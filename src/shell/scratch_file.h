// A file of the game's own for bytes it would rather keep off the heap (the
// resting window picture): nobody else sees it and nothing is left behind
// however the game ends. One implementation per system (scratch_file_posix.cpp,
// scratch_file_windows.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace tolvarn {

class ScratchFile {
 public:
  virtual ~ScratchFile() = default;
  // A new empty file in folder, or nullptr when none can be made there.
  static std::unique_ptr<ScratchFile> Open(const std::filesystem::path& folder);
  // All of the bytes at offset; false on a full disk or a failed write.
  virtual bool WriteAt(std::int64_t offset, const char* bytes, std::size_t size) = 0;
  // All of size bytes from offset; false when they cannot be read.
  virtual bool ReadAt(std::int64_t offset, char* bytes, std::size_t size) const = 0;
};

}  // namespace tolvarn
