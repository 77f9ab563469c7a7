// The folder's lock on Windows: LockFileEx on the lock file, without
// waiting. The lock belongs to the open handle, so two locks in one process
// keep each other out as two programs do, and the system lets it go when the
// handle closes or its process ends. The handle is not inherited by programs
// the game starts.
#include <windows.h>

#include <string>

#include "persistence/files.h"
#include "persistence/folder_lock.h"

namespace tolvarn {
namespace {

std::string SystemMessage(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message;
  if (n > 0 && text) {
    std::wstring wide(text, n);
    while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n')) wide.pop_back();
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    message.resize(static_cast<std::size_t>(size));
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), message.data(),
                        size, nullptr, nullptr);
  }
  if (text) LocalFree(text);
  return message.empty() ? "error " + std::to_string(error) : message;
}

}  // namespace

FolderLock FolderLock::TryLock(const std::filesystem::path& folder) {
  FolderLock lock;
  const std::filesystem::path path = GamePath(folder, kFolderLockFile);
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  // A lock file that cannot be written to (a shared folder) still takes a lock.
  if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
    file = CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    lock.reason_ = SystemMessage(GetLastError());
    return lock;
  }
  OVERLAPPED whole{};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                  &whole)) {
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
      lock.state_ = State::kBusy;
    } else {
      lock.reason_ = SystemMessage(error);
    }
    return lock;
  }
  lock.handle_ = reinterpret_cast<std::intptr_t>(file);
  lock.state_ = State::kHeld;
  return lock;
}

void FolderLock::Release() {
  // Closing the handle lets the lock go.
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
  handle_ = -1;
  if (state_ == State::kHeld) state_ = State::kUnlockable;
}

}  // namespace tolvarn
