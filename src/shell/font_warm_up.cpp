/*
 * Loads the font configuration and then Qt's font families on two successive threads.
 * ApplicationStarted joins the first before it starts the second, and Finish joins whichever is
 * still joinable.
 */
#include "shell/font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

namespace tolvarn {

FontWarmUp::FontWarmUp() : configuration_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() { Finish(); }

void FontWarmUp::ApplicationStarted() {
  if (configuration_.joinable()) configuration_.join();
  if (!database_.joinable()) database_ = std::thread([] { QFontDatabase::families(); });
}

void FontWarmUp::Finish() {
  if (configuration_.joinable()) configuration_.join();
  if (database_.joinable()) database_.join();
}

}  // namespace tolvarn
