// On Linux the folder is opened (as a handle only) for the rest of the process
// and named through /proc/self/fd: an ASCII name the kernel resolves to it,
// whatever bytes its own name has.
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>

#include "shell/folder_alias.h"

namespace tolvarn {

std::optional<std::filesystem::path> FolderAlias(const std::filesystem::path& folder) {
  static std::mutex mutex;
  static std::map<std::filesystem::path, int> opened;  // one handle a folder, never closed
  std::lock_guard lock(mutex);
  auto it = opened.find(folder);
  if (it == opened.end()) {
    const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    it = opened.emplace(folder, fd).first;
  }
  const std::filesystem::path alias = "/proc/self/fd/" + std::to_string(it->second);
  std::error_code ec;
  if (!std::filesystem::is_directory(alias, ec)) return std::nullopt;
  return alias;
}

}  // namespace tolvarn
