/*
 * Runs two helper threads in turn: the second starts only after the first is joined, and Finish
 * joins whatever still runs.
 */
#include "shell/performance/font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

#include "shell/system_fonts.h"

namespace tolvarn {

FontWarmUp::FontWarmUp() : configuration_([] { LoadSystemFontConfiguration(); }) {}

FontWarmUp::~FontWarmUp() { Finish(); }

void FontWarmUp::ApplicationStarted() {
  if (configuration_.joinable()) configuration_.join();
  if (!database_.joinable()) database_ = std::thread([] { QFontDatabase::families(); });
}

// Safe to repeat, as the destructor does: a joined thread is no longer joinable.
void FontWarmUp::Finish() {
  if (configuration_.joinable()) configuration_.join();
  if (database_.joinable()) database_.join();
}

}  // namespace tolvarn
