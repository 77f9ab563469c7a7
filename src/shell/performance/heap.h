// The C library's heap, tuned for a window that runs for hours and mostly
// rests: one arena for every thread, and freed pages handed back to the
// system once a large piece of work is over. Serves the figure "Resident
// memory at rest vs one-label window" of docs/performance.md. Only glibc's
// heap takes either; elsewhere both do nothing.
#pragma once

namespace tolvarn {

// First thing in main(), before any other thread exists. The workers allocate
// little and seldom, but each thread that allocates at all (Qt's event and bus
// threads, the picture and save workers, the thread pool's painters) would
// otherwise get an arena of its own, which keeps some tens of kB resident for
// good.
void ShareOneHeapAcrossThreads();

// Hands the free pages of the heap back to the system: after start-up and
// after the window's decoded picture is let go, whose rows sat among other
// blocks of the heap.
void ReturnFreeHeapPages();

}  // namespace tolvarn
