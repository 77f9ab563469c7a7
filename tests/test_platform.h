// What a test may expect of the system it runs on (Linux, or Windows under
// wine), where the two differ.
#pragma once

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

// This test program's process number, to name folders apart from another run's.
inline long ProcessId() {
#ifdef _WIN32
  return static_cast<long>(::_getpid());
#else
  return static_cast<long>(::getpid());
#endif
}

}  // namespace tolvarn::testing
