// The atomic write's calls on Linux and other POSIX systems.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "persistence/file_system.h"

namespace tolvarn {
namespace {

class PosixFileSystem final : public FileSystem {
 public:
  Existing Inspect(const std::filesystem::path& path) override {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return {true, S_ISREG(info.st_mode), static_cast<unsigned>(info.st_mode & 07777)};
  }

  int CreateNew(const std::filesystem::path& path, unsigned permissions, bool exact,
                Handle* handle) override {
    const mode_t mode = static_cast<mode_t>(permissions);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return errno;
    if (exact) ::fchmod(fd, mode);  // not narrowed by the umask
    *handle = fd;
    return 0;
  }

  int Write(Handle handle, std::string_view bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::write(Fd(handle), bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      done += static_cast<std::size_t>(n);
    }
    return 0;
  }

  int SyncFile(Handle handle) override { return ::fsync(Fd(handle)) == 0 ? 0 : errno; }

  int Close(Handle handle) override { return ::close(Fd(handle)) == 0 ? 0 : errno; }

  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
  }

  void Remove(const std::filesystem::path& path) override { ::unlink(path.c_str()); }

  int OpenForReading(const std::filesystem::path& path, Handle* handle) override {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno;
    *handle = fd;
    return 0;
  }

  int Measure(Handle handle, bool* regular, std::uintmax_t* size) override {
    struct stat info {};
    if (::fstat(Fd(handle), &info) != 0) return errno;
    *regular = S_ISREG(info.st_mode);
    *size = static_cast<std::uintmax_t>(info.st_size);
    return 0;
  }

  int Read(Handle handle, char* buffer, std::size_t size, std::size_t* read) override {
    for (;;) {
      ssize_t n = ::read(Fd(handle), buffer, size);
      if (n >= 0) {
        *read = static_cast<std::size_t>(n);
        return 0;
      }
      if (errno != EINTR) return errno;
    }
  }

  void SyncFolder(const std::filesystem::path& folder) override {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
  }

 private:
  static int Fd(Handle handle) { return static_cast<int>(handle); }
};

// One folder of a sweep, opened by its descriptor, so that what is looked at
// is what is removed: every entry is read without following it (fstatat with
// AT_SYMLINK_NOFOLLOW), a subfolder is entered with O_NOFOLLOW (a link put in
// its place between the look and the entering is refused), and unlinkat
// removes the entry itself, never what a link points to.
int SweepOpenFolder(int folder_fd, bool deep, int depth, int max_depth,
                    bool (*is_ours)(std::string_view)) {
  DIR* dir = ::fdopendir(folder_fd);
  if (!dir) {
    ::close(folder_fd);
    return 0;
  }
  int removed = 0;
  std::vector<std::string> subfolders;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    if (::fstatat(folder_fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      if (deep && depth < max_depth) subfolders.emplace_back(name);
      continue;
    }
    // A link named like a leftover is removed as a link; its target is not ours.
    if ((S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) && is_ours(name) &&
        ::unlinkat(folder_fd, entry->d_name, 0) == 0)
      ++removed;
  }
  for (const std::string& name : subfolders) {
    const int sub = ::openat(folder_fd, name.c_str(),
                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (sub >= 0) removed += SweepOpenFolder(sub, deep, depth + 1, max_depth, is_ours);
  }
  ::closedir(dir);  // closes folder_fd
  return removed;
}

}  // namespace

FileSystem& SystemFileSystem() {
  // Never destroyed: a save worker left behind on a dead disk may still be
  // writing while the process ends.
  static PosixFileSystem& system = *new PosixFileSystem();
  return system;
}

int SweepFolder(const std::filesystem::path& folder, bool deep, int max_depth,
                bool (*is_ours)(std::string_view name)) {
  // The program folder is the one the player chose, a link to it included; a
  // deep sweep is of a folder the game makes itself, which is never a link:
  // one in its place leads somewhere that is not ours, and is not swept.
  const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK | (deep ? O_NOFOLLOW : 0);
  const int fd = ::open(folder.c_str(), flags);
  if (fd < 0) return 0;
  return SweepOpenFolder(fd, deep, 0, max_depth, is_ours);
}

bool IsWritableFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace tolvarn
