// The system's font set-up, which the first text measured would otherwise
// pay for on the window's thread: fontconfig reading its configuration on
// Linux, nothing on Windows (its fonts are the system's own).
#pragma once

namespace tolvarn {

// Safe on any thread, before the application object exists.
void LoadSystemFontConfiguration();

}  // namespace tolvarn
