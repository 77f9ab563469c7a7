// The program's own read-only segments, found through the dynamic linker's
// list of loaded objects (the program itself comes first, with an empty name).
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "shell/performance/code_pages.h"

namespace tolvarn {
namespace {

int LetGoOfReadOnlySegments(dl_phdr_info* info, size_t /*size*/, void* /*data*/) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    // A segment that is never written holds only what the file holds: dropped,
    // its pages are read again from the file cache when touched. Written ones
    // (data, relocated pointers) are left alone.
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) continue;
    // Whole pages inside the segment only: a page it shares with a written
    // segment keeps what was written there.
    const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + segment.p_memsz) & ~(page - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
  }
  return 1;  // the program only: the libraries are shared with other programs
}

// A debugger's breakpoints live in private copies of the code's pages, which
// letting go of the pages would drop.
bool UnderADebugger() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("TracerPid:", 0) == 0)
      return line.find_first_of("123456789") != std::string::npos;
  }
  return false;
}

}  // namespace

void LetGoOfStartUpCode() {
  if (UnderADebugger()) return;
  dl_iterate_phdr(LetGoOfReadOnlySegments, nullptr);
}

}  // namespace tolvarn
