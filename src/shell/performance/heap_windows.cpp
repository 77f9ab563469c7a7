// The heap on Windows is left as the system sets it up.
#include "shell/performance/heap.h"

namespace tolvarn {

void ShareOneHeapAcrossThreads() {}

void ReturnFreeHeapPages() {}

}  // namespace tolvarn
