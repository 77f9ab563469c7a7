// The heap's tuning where the C library is glibc; other C libraries of a
// POSIX system keep their own ways.
#include <cstdlib>  // any C library header says which C library it is (__GLIBC__)

#include "shell/performance/heap.h"
#if defined(__GLIBC__)
#include <malloc.h>  // malloc_trim, mallopt
#endif

namespace tolvarn {

void ShareOneHeapAcrossThreads() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
#endif
}

void ReturnFreeHeapPages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace tolvarn
