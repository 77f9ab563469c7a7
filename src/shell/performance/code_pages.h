// The game's own code and constant data in memory. Start-up runs a good part
// of the program once (reading and checking the tables, building the window)
// and the system maps the pages it touches, and their neighbours, for the
// program's whole life; a window at rest runs a small part of it. Serves the
// figure "Resident memory at rest vs one-label window" of docs/performance.md.
#pragma once

namespace tolvarn {

// Lets go of the program's read-only pages (its code and constants, not the
// libraries') once start-up is over. They stay in the system's file cache, so
// what the window runs later comes back as a cheap fault, without a read from
// the disk. Does nothing where the system has no such call.
void LetGoOfStartUpCode();

}  // namespace tolvarn
