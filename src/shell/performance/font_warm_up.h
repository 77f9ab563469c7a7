// The system's font machinery, warmed on helper threads while the window's
// thread waits on other things. Reading fontconfig's configuration and the
// list of installed fonts is most of what a first text costs; the window's
// thread would otherwise do it in the middle of building the window. Neither
// helper touches the game: they only fill the font libraries' own caches,
// which are shared between threads.
// Serves the figure "Start-up, `main()` to ready vs one-label window" of
// docs/performance.md.
#pragma once

#include <thread>

namespace tolvarn {

class FontWarmUp {
 public:
  // Starts loading fontconfig's configuration at once: made before the
  // application object, whose start (libraries, the display, the session bus)
  // leaves the window's thread waiting for most of its time.
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // Once the application object exists: waits for the configuration (Qt would
  // otherwise load it a second time), then fills Qt's font database on a
  // helper while the window's thread reads the game and builds its first
  // controls, which need no font yet.
  void ApplicationStarted();
  // Waits for the helpers: before the application object goes.
  void Finish();

 private:
  std::thread configuration_;
  std::thread database_;
};

}  // namespace tolvarn
