// tolvarn: the game. The program folder is the executable's folder unless
// "--dir FOLDER" names another (a portable install, a test; it must exist); an
// installed game reads its shipped files from its share folder and keeps the
// player's files in the user data folder ($XDG_DATA_HOME/Tolvarn). One window
// at a time uses a folder: a second one says so and ends without writing.
// "--exit-when-ready" closes the game as soon as its window is shown and idle
// (the start-up benchmark uses it).
#include <QApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>
#if defined(__GLIBC__)
#include <malloc.h>  // malloc_trim, mallopt
#endif

#include "model/game.h"
#include "persistence/game_folders.h"
#include "persistence/user_folders.h"
#include "shell/desktop_identity.h"
#include "shell/font_warm_up.h"
#include "shell/image_plugins.h"
#include "shell/main_window.h"
#include "shell/qt_dialogs.h"
#include "shell/quit_signals.h"
#include "shell/startup.h"

namespace {

// Once start-up is over, what it needed for a moment is given back: the
// threads Qt's image scaling and painting split large pictures over (one per
// core, each with its stack and malloc arena, otherwise idle for 30 s before
// they end) and the freed parts of the heaps (decoding and scaling the
// window's picture). The threads come back by themselves when a battle paints.
void ReleaseStartUpMemory() {
  QThreadPool::globalInstance()->waitForDone(0);  // ends idle threads; a busy pool is left alone
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  auto started = std::chrono::steady_clock::now();
#if defined(__GLIBC__)
  // One heap for every thread. The workers allocate little and seldom, but
  // each thread that allocates at all (Qt's event and bus threads, the
  // picture and save workers, the thread pool's painters) would otherwise get
  // an arena of its own, which keeps some tens of kB resident for good.
  mallopt(M_ARENA_MAX, 1);
#endif
  tolvarn::FontWarmUp fonts;
  QApplication app(argc, argv);
  tolvarn::SetDesktopIdentity();
  fonts.ApplicationStarted();
  tolvarn::HoldBackImagePlugins();

  // Paths stay bytes from the command line to the files: a folder's name may
  // be any bytes, which no QString holds. QApplication has taken its own
  // options out of argv by now.
  std::filesystem::path folder;
  bool exit_when_ready = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--dir" && i + 1 < argc) {
      folder = std::filesystem::path(argv[++i]);
    } else if (arg == "--exit-when-ready") {
      exit_when_ready = true;
    }
  }
  tolvarn::QtDialogs dialogs;
  // The player's folder is locked before anything of it is read, for the
  // window's whole life (the lock outlives the window below).
  tolvarn::OpenedFolders opened = tolvarn::OpenGameFolders(
      tolvarn::ExecutableFolder(), folder, tolvarn::UserDataFolder(), tolvarn::UserCacheFolder());
  if (!opened.refusal.empty()) {
    std::fprintf(stderr, "tolvarn: %s\n", opened.refusal.c_str());
    dialogs.Inform(opened.refusal);
    return 1;
  }
  const tolvarn::GameFolders& folders = opened.folders;

  tolvarn::Game game;
  game.folder = folders.folder;
  game.read_only_folder = folders.read_only;
  game.picture_cache_folder = opened.picture_cache;
  tolvarn::StartupInputs inputs = tolvarn::ReadStartupInputs(game);

  tolvarn::MainWindow window(game, dialogs, std::move(inputs));
  dialogs.SetParentWindow(&window);
  if (exit_when_ready) {
    QObject::connect(&window, &tolvarn::MainWindow::FirstPainted, &window, [&] {
      // Idle: every event queued by start-up has been handled.
      QTimer::singleShot(0, &window, [&] {
        auto ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        std::printf("ready %.1f ms\n", ms);
        std::fflush(stdout);
        window.close();
      });
    });
  }
  QObject::connect(&window, &tolvarn::MainWindow::FirstPainted, &window,
                   [&window] { QTimer::singleShot(1000, &window, ReleaseStartUpMemory); });
  const bool running = window.Start();
  fonts.Finish();  // long done by now
  if (!running) return 0;
  tolvarn::CloseOnQuitSignals(&window);  // a logout closes the game with its save
  return app.exec();
}
