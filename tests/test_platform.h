// What a test may expect of the system it runs on (Linux, or Windows under
// wine), where the two differ.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace tolvarn::testing {

// Whether taking a folder's write permission away keeps this process out:
// not for root, and not on Windows, whose permissions are not mode bits.
inline bool PermissionsKeepUsOut() {
#ifdef _WIN32
  return false;
#else
  return ::geteuid() != 0;
#endif
}

// Whether two names that differ only in case name two files.
inline bool NamesAreCaseSensitive() {
#ifdef _WIN32
  return false;
#else
  return true;
#endif
}

// This test program's process number, to name folders apart from another run's.
inline long ProcessId() {
#ifdef _WIN32
  return static_cast<long>(::_getpid());
#else
  return static_cast<long>(::getpid());
#endif
}

// Whether symbolic links can be made here (not under wine, nor for a Windows
// account without the right): tests of how the game treats links need them.
inline bool CanMakeLinks() {
  static const bool can = [] {
    std::error_code ec;
    const std::filesystem::path at = std::filesystem::temp_directory_path(ec) /
                                     ("tolvarn-link-probe-" + std::to_string(ProcessId()));
    std::filesystem::remove(at, ec);
    std::filesystem::create_symlink("nowhere", at, ec);
    const bool made = !ec && std::filesystem::is_symlink(std::filesystem::symlink_status(at, ec));
    std::filesystem::remove(at, ec);
    return made;
  }();
  return can;
}

}  // namespace tolvarn::testing
