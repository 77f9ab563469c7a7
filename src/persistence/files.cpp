#include "persistence/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tolvarn {
namespace {

std::atomic<long long> fail_after_bytes{-1};
std::atomic<unsigned> temp_counter{0};

// Writes all of bytes, or stops early where a test asked for a failure.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t limit = bytes.size();
  long long fail_after = fail_after_bytes.load();
  bool inject = fail_after >= 0;
  if (inject && static_cast<unsigned long long>(fail_after) < limit) limit = fail_after;
  std::size_t done = 0;
  while (done < limit) {
    ssize_t n = ::write(fd, bytes.data() + done, limit - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return !inject;
}

// Makes the rename itself survive a power cut; a folder that cannot be
// opened or synced is no reason to call the write failed.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path GamePath(const std::filesystem::path& folder, std::string_view name) {
  return folder / std::filesystem::path(std::string(name));
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(buffer).str();
}

WriteResult WriteSucceeded() { return {true, {}}; }
WriteResult WriteFailed(std::string reason) { return {false, std::move(reason)}; }

WriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  // A name of its own per write: two saves of the same file may run at once.
  std::filesystem::path temp = path;
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(temp_counter++);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return WriteFailed("无法创建临时文件");
  bool ok = WriteAll(fd, bytes);
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return WriteFailed("写入失败");
  }
  SyncFolder(path.parent_path());
  return WriteSucceeded();
}

void SetWriteFailureAfterBytesForTesting(long long bytes) { fail_after_bytes = bytes; }

}  // namespace tolvarn
