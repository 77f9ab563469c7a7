/*
 * Finds the folders from the process and its environment: the executable's comes from the /proc
 * link, while data and cache share one lookup that tries the XDG variable, then HOME, then the
 * account database. A relative path counts as unset at each step, and an empty path is handed up
 * as the sign that nothing was found.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "persistence/user_folders.h"

namespace tolvarn {
namespace fs = std::filesystem;

fs::path ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : exe.parent_path();
}

namespace {

fs::path AbsoluteEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return {};
  fs::path path(value);
  return path.is_absolute() ? path : fs::path();
}

fs::path AccountHome() {
  const passwd* account = ::getpwuid(::getuid());
  if (account == nullptr || account->pw_dir == nullptr) return {};
  fs::path home(account->pw_dir);
  return home.is_absolute() ? home : fs::path();
}

// "Tolvarn" under the absolute folder the variable names, else under that
// folder of the home.
fs::path UserFolder(const char* variable, const fs::path& under_home) {
  fs::path base = AbsoluteEnvironment(variable);
  // With the variable unset and HOME=/home/a, the data folder becomes
  // /home/a/.local/share/Tolvarn.
  if (base.empty()) {
    fs::path home = AbsoluteEnvironment("HOME");
    if (home.empty()) home = AccountHome();
    if (home.empty()) return {};
    base = home / under_home;
  }
  return base / "Tolvarn";
}

}  // namespace

fs::path UserDataFolder() { return UserFolder("XDG_DATA_HOME", fs::path(".local") / "share"); }

fs::path UserCacheFolder() { return UserFolder("XDG_CACHE_HOME", ".cache"); }

}  // namespace tolvarn
