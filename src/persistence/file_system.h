// The system calls an atomic write (and a whole-file read) is made of, one small interface with one
// implementation per system (file_system_posix.cpp), so that a test can stand
// in for them and see their order. Errors are errno numbers (0 for none),
// which WriteErrorReason turns into the player's words.
#pragma once

#include <cstddef>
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
  // Opens an existing file for reading; never waits for a writer (a FIFO or a
  // device opens and is then refused by Measure).
  virtual int OpenForReading(const std::filesystem::path& path, Handle* handle) = 0;
  // Whether an open file is a regular one, and its size.
  virtual int Measure(Handle handle, bool* regular, std::uintmax_t* size) = 0;
  // Reads up to size bytes; *read is 0 at the end of the file.
  virtual int Read(Handle handle, char* buffer, std::size_t size, std::size_t* read) = 0;
  // Makes a rename in the folder survive a power cut. A folder that cannot be
  // opened or synced is no reason to call the write failed: nothing is told.
  virtual void SyncFolder(const std::filesystem::path& folder) = 0;
};

// The machine's own calls.
FileSystem& SystemFileSystem();

// Removes the entries of folder (and, when deep, of its subfolders down to
// max_depth levels) whose names is_ours takes for the game's own leftovers,
// never following a link: a link is never entered, one named like a leftover
// is removed as a link, its target untouched. A deep sweep is of a folder the
// game makes itself, so one that is a link is not swept at all. Returns how
// many entries went.
int SweepFolder(const std::filesystem::path& folder, bool deep, int max_depth,
                bool (*is_ours)(std::string_view name));

// Whether this process may create files in folder (an existing folder).
bool IsWritableFolder(const std::filesystem::path& folder);

}  // namespace tolvarn
