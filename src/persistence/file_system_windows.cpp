// The atomic write's calls on Windows: wide paths throughout, the file flushed
// with FlushFileBuffers and put in place by MoveFileExW, which replaces the
// old file and returns only once the move is on the disk. Windows errors are
// told as the errno numbers the rest of the game knows.
#include <windows.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "persistence/file_system.h"

namespace tolvarn {
namespace {

int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_DIRECTORY:
      return EISDIR;
    default:
      return EIO;
  }
}

int LastError() { return ErrnoOf(GetLastError()); }

HANDLE Native(FileSystem::Handle handle) { return reinterpret_cast<HANDLE>(handle); }

class WindowsFileSystem final : public FileSystem {
 public:
  Existing Inspect(const std::filesystem::path& path) override {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return {};
    const bool folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool device = (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) != 0;
    const bool read_only = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    return {true, !folder && !device, read_only ? 0444u : 0644u};
  }

  int CreateNew(const std::filesystem::path& path, unsigned permissions, bool /*exact*/,
                Handle* handle) override {
    // A read-only old file stays read-only: the replacement takes its attribute.
    const DWORD attributes =
        (permissions & 0200) != 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastError();
    *handle = reinterpret_cast<Handle>(file);
    return 0;
  }

  int Write(Handle handle, std::string_view bytes) override {
    while (!bytes.empty()) {
      const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
      DWORD written = 0;
      if (!WriteFile(Native(handle), bytes.data(), chunk, &written, nullptr)) return LastError();
      bytes.remove_prefix(written);
    }
    return 0;
  }

  int SyncFile(Handle handle) override {
    return FlushFileBuffers(Native(handle)) ? 0 : LastError();
  }

  int Close(Handle handle) override { return CloseHandle(Native(handle)) ? 0 : LastError(); }

  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : LastError();
  }

  void Remove(const std::filesystem::path& path) override {
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(path.c_str());
  }

  int OpenForReading(const std::filesystem::path& path, Handle* handle) override {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastError();
    *handle = reinterpret_cast<Handle>(file);
    return 0;
  }

  int Measure(Handle handle, bool* regular, std::uintmax_t* size) override {
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(Native(handle)) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(Native(handle), &info)) {
      *regular = false;
      *size = 0;
      return 0;
    }
    *regular = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    *size = (static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return 0;
  }

  int Read(Handle handle, char* buffer, std::size_t size, std::size_t* read) override {
    const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
    DWORD got = 0;
    if (!ReadFile(Native(handle), buffer, chunk, &got, nullptr)) return LastError();
    *read = got;
    return 0;
  }

  // MoveFileExW with MOVEFILE_WRITE_THROUGH has put the rename on the disk
  // already; Windows has no folder to flush.
  void SyncFolder(const std::filesystem::path& /*folder*/) override {}
};

}  // namespace

FileSystem& SystemFileSystem() {
  // Never destroyed: a save worker left behind on a dead disk may still be
  // writing while the process ends.
  static WindowsFileSystem& system = *new WindowsFileSystem();
  return system;
}

namespace {

int SweepEntries(const std::filesystem::path& folder, bool deep, int depth, int max_depth,
                 bool (*is_ours)(std::string_view)) {
  int removed = 0;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::error_code entry_ec;
    // Looked at as it is, never through a link (a junction or a symbolic link).
    const std::filesystem::file_status status = it->symlink_status(entry_ec);
    if (entry_ec) continue;
    if (std::filesystem::is_directory(status)) {
      if (deep && depth < max_depth)
        removed += SweepEntries(it->path(), deep, depth + 1, max_depth, is_ours);
      continue;
    }
    const std::u8string name = it->path().filename().u8string();
    const std::string_view text(reinterpret_cast<const char*>(name.data()), name.size());
    if ((std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status)) &&
        is_ours(text) && std::filesystem::remove(it->path(), entry_ec))
      ++removed;
  }
  return removed;
}

}  // namespace

int SweepFolder(const std::filesystem::path& folder, bool deep, int max_depth,
                bool (*is_ours)(std::string_view name)) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::symlink_status(folder, ec);
  if (ec || (deep && std::filesystem::is_symlink(status))) return 0;
  if (!std::filesystem::is_directory(folder, ec)) return 0;
  return SweepEntries(folder, deep, 0, max_depth, is_ours);
}

// Windows' permissions are lists that no one call reads: a file is made there
// and gone again at once.
bool IsWritableFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return false;
  const std::filesystem::path probe =
      folder / ("tolvarn-write-probe.tmp-" + std::to_string(GetCurrentProcessId()));
  HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS;
  CloseHandle(file);
  return true;
}

}  // namespace tolvarn
