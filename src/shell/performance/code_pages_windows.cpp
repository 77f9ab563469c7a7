// Windows trims a resting program's working set itself.
#include "shell/performance/code_pages.h"

namespace tolvarn {

void LetGoOfStartUpCode() {}

}  // namespace tolvarn
