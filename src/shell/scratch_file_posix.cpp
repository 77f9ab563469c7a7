// Scratch files on Linux: an unnamed file (O_TMPFILE); on a file system
// without such files, a named one unlinked at once (a crash in between leaves
// a temporary name, which the picture cache's sweep removes).
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "shell/scratch_file.h"

namespace tolvarn {
namespace {

class PosixScratchFile final : public ScratchFile {
 public:
  explicit PosixScratchFile(int fd) : fd_(fd) {}
  ~PosixScratchFile() override { ::close(fd_); }

  bool WriteAt(std::int64_t offset, const char* bytes, std::size_t size) override {
    for (std::size_t done = 0; done < size;) {
      const ssize_t n = ::pwrite(fd_, bytes + done, size - done, offset + static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

  bool ReadAt(std::int64_t offset, char* bytes, std::size_t size) const override {
    for (std::size_t done = 0; done < size;) {
      const ssize_t n = ::pread(fd_, bytes + done, size - done, offset + static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
};

int OpenUnnamedFile(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
  static std::atomic<int> count{0};
  const std::filesystem::path named = folder / ("window-picture.tmp-" + std::to_string(::getpid()) +
                                                "-" + std::to_string(count.fetch_add(1)));
  fd = ::open(named.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) ::unlink(named.c_str());
  return fd;
}

}  // namespace

std::unique_ptr<ScratchFile> ScratchFile::Open(const std::filesystem::path& folder) {
  const int fd = OpenUnnamedFile(folder);
  if (fd < 0) return nullptr;
  return std::make_unique<PosixScratchFile>(fd);
}

}  // namespace tolvarn
