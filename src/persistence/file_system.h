// The system calls an atomic write is made of, one small interface with one
// implementation per system (file_system_posix.cpp), so that a test can stand
// in for them and see their order. Errors are errno numbers (0 for none),
// which WriteErrorReason turns into the player's words.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tolvarn {

class FileSystem {
 public:
  // An open file of the system's kind (a descriptor on POSIX).
  using Handle = std::intptr_t;
  struct Existing {
    bool exists = false;
    bool regular = false;
    unsigned permissions = 0;  // 07777 bits
  };

  virtual ~FileSystem() = default;
  // What stands at a path now (after links).
  virtual Existing Inspect(const std::filesystem::path& path) = 0;
  // Creates a file that must not exist yet (EEXIST when it does), for writing,
  // with the permissions narrowed by the umask, or exactly them when exact.
  virtual int CreateNew(const std::filesystem::path& path, unsigned permissions, bool exact,
                        Handle* handle) = 0;
  // Writes all of bytes.
  virtual int Write(Handle handle, std::string_view bytes) = 0;
  // Flushes the file's bytes to the disk.
  virtual int SyncFile(Handle handle) = 0;
  virtual int Close(Handle handle) = 0;
  // Replaces to with from in one step.
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual void Remove(const std::filesystem::path& path) = 0;
  // Makes a rename in the folder survive a power cut. A folder that cannot be
  // opened or synced is no reason to call the write failed: nothing is told.
  virtual void SyncFolder(const std::filesystem::path& folder) = 0;
};

// The machine's own calls.
FileSystem& SystemFileSystem();

}  // namespace tolvarn
