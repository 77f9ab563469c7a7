// Windows: the executable's folder from the system, and an installed game's
// player files under the roaming application data folder (%APPDATA%\Tolvarn),
// as Qt's QStandardPaths names it there.
#include <windows.h>
// shlobj.h needs windows.h first.
#include <shlobj.h>

#include <string>
#include <system_error>

#include "persistence/user_folders.h"

namespace tolvarn {
namespace fs = std::filesystem;

fs::path ExecutableFolder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (n == 0) {
      std::error_code ec;
      return fs::current_path(ec);
    }
    if (n < name.size()) {
      name.resize(n);
      return fs::path(name).parent_path();
    }
    name.resize(name.size() * 2);  // a long path: ask again with more room
  }
}

namespace {

fs::path KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR folder = nullptr;
  fs::path base;
  if (SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &folder) == S_OK && folder) {
    base = fs::path(folder);
  }
  CoTaskMemFree(folder);
  return base;
}

}  // namespace

fs::path UserDataFolder() {
  const fs::path base = KnownFolder(FOLDERID_RoamingAppData);
  if (base.empty()) return {};
  return base / "Tolvarn";
}

// What can be made again stays on this computer (%LOCALAPPDATA%\Tolvarn\cache),
// where Qt's QStandardPaths puts a program's cache.
fs::path UserCacheFolder() {
  const fs::path base = KnownFolder(FOLDERID_LocalAppData);
  if (base.empty()) return {};
  return base / "Tolvarn" / "cache";
}

}  // namespace tolvarn
