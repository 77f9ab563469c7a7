// libFuzzer target: any bytes as the picture archive, unpacked into a scratch
// program folder. Nothing may crash, the game's own files beside it never
// change, and all that appears is pictures below pictures-cache/.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "persistence/files.h"
#include "persistence/picture_archive.h"

namespace {

namespace fs = std::filesystem;
using namespace tolvarn;

void Check(bool ok) {
  if (!ok) std::abort();
}

constexpr std::string_view kOwnFiles[] = {"Tolvarn.edb", "游戏设置.edb", "数据大全.edb",
                                          "tolvarn.ini", "qt.conf"};

const fs::path& Folder() {
  static const fs::path folder = [] {
    std::error_code ec;
    fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    // libFuzzer ends without running exit handlers: sweep the folders of
    // runs whose process is gone.
    const std::string prefix = "tolvarn-fuzz-archive-";
    for (const auto& entry : fs::directory_iterator(base, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) != 0) continue;
      const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
      if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        fs::remove_all(entry.path(), ec);
    }
    fs::path f = base / (prefix + std::to_string(::getpid()));
    fs::remove_all(f, ec);
    fs::create_directories(f);
    for (std::string_view name : kOwnFiles)
      std::ofstream(f / std::string(name), std::ios::binary) << "own " << name;
    return f;
  }();
  return folder;
}

// Everything under the folder is its own file, the archive, or a picture in the cache.
void CheckTree(const fs::path& folder) {
  const fs::path cache = folder / std::string(kPictureCacheFolder);
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == kPictureArchive || name == kPictureCacheFolder) continue;
    bool own = false;
    for (std::string_view file : kOwnFiles) own = own || name == file;
    Check(own && fs::is_regular_file(fs::symlink_status(entry.path())));
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Check(bytes == "own " + name);
  }
  if (!fs::exists(cache)) return;
  for (const auto& entry : fs::recursive_directory_iterator(cache)) {
    const fs::path relative = entry.path().lexically_relative(cache);
    if (entry.is_directory()) {
      Check(!entry.is_symlink() && (relative == "m" || relative == "tx"));
      continue;
    }
    Check(entry.is_regular_file() && !entry.is_symlink());
    if (relative == kPictureCacheStamp) continue;  // the cache's own note, never read as a picture
    Check(PictureName(relative.generic_string()).has_value());
    Check(ReadPicture(folder, relative.generic_string()).has_value());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& folder = Folder();
  {
    std::ofstream out(folder / std::string(kPictureArchive), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const UnpackResult result = UnpackPictureArchive(folder, nullptr, {64, 1u << 20, 4u << 20});
  Check(result.pictures >= 0 && result.skipped >= 0 && !result.stopped);
  CheckTree(folder);
  std::error_code ec;
  fs::remove_all(folder / std::string(kPictureCacheFolder), ec);
  return 0;
}
