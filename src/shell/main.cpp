// tolvarn: the game. The program folder is the executable's folder unless
// "--dir FOLDER" names another (a portable install, a test; it must exist); an
// installed game reads its shipped files from its share folder and keeps the
// player's files in the user data folder ($XDG_DATA_HOME/Tolvarn). One window
// at a time uses a folder: a second one says so and ends without writing.
// "--exit-when-ready" closes the game as soon as its window is shown and idle
// (the start-up benchmark uses it). "--help" and "--version" answer without a
// display. A start that cannot go on (data files missing or damaged, a save
// from a newer version, a folder in use) is told in a box and on standard
// error and exits with 1; a wrong command line exits with 2.
#include <QApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/game.h"
#include "persistence/game_folders.h"
#include "persistence/program_arguments.h"
#include "persistence/user_folders.h"
#include "shell/command_line.h"
#include "shell/desktop_identity.h"
#include "shell/main_window.h"
#include "shell/performance/code_pages.h"
#include "shell/performance/font_warm_up.h"
#include "shell/performance/heap.h"
#include "shell/performance/image_plugins.h"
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
  tolvarn::ReturnFreeHeapPages();
  tolvarn::LetGoOfStartUpCode();
}

}  // namespace

int main(int argc, char** argv) {
  auto started = std::chrono::steady_clock::now();
  tolvarn::ShareOneHeapAcrossThreads();
  // Read before the application object, which needs a display: --help works
  // on a terminal without one.
  // The arguments as the system gives them (on Windows from the wide command
  // line), so that a folder's name arrives whole.
  const std::vector<std::string> arguments = tolvarn::ProgramArguments(argc, argv);
  std::vector<const char*> argument_pointers;
  for (const std::string& argument : arguments) argument_pointers.push_back(argument.c_str());
  const tolvarn::GameCommandLine line = tolvarn::ParseGameCommandLine(
      static_cast<int>(argument_pointers.size()), argument_pointers.data());
  switch (line.kind) {
    case tolvarn::GameCommandLine::Kind::kHelp:
      std::fputs(tolvarn::GameHelpText().c_str(), stdout);
      return tolvarn::kGameExitOk;
    case tolvarn::GameCommandLine::Kind::kVersion:
      std::fputs(tolvarn::GameVersionText().c_str(), stdout);
      return tolvarn::kGameExitOk;
    case tolvarn::GameCommandLine::Kind::kUsageError:
      std::fprintf(stderr, "tolvarn: %s\nTry 'tolvarn --help' for the options.\n",
                   line.error.c_str());
      return tolvarn::kGameExitUsage;
    case tolvarn::GameCommandLine::Kind::kRun:
      break;
  }
  // The application object sees Qt's options only: none of ours, and no
  // folder name it could mistake for one of its own.
  std::vector<std::string> qt_arguments = line.qt_arguments;
  std::vector<char*> qt_argv;
  for (std::string& argument : qt_arguments) qt_argv.push_back(argument.data());
  qt_argv.push_back(nullptr);
  int qt_argc = static_cast<int>(qt_arguments.size());

  tolvarn::FontWarmUp fonts;
  QApplication app(qt_argc, qt_argv.data());
  // Before the icon's pictures are read: asked which reader reads a picture,
  // Qt would load every image plug-in it finds to ask them.
  tolvarn::HoldBackImagePlugins();
  tolvarn::DesktopIdentity identity;
  fonts.ApplicationStarted();

  // Paths stay bytes from the command line to the files: a folder's name may
  // be any bytes, which no QString holds.
  const std::filesystem::path& folder = line.folder;
  const bool exit_when_ready = line.exit_when_ready;
  tolvarn::QtDialogs dialogs;
  // The player's folder is locked before anything of it is read, for the
  // window's whole life (the lock outlives the window below).
  tolvarn::OpenedFolders opened = tolvarn::OpenGameFolders(
      tolvarn::ExecutableFolder(), folder, tolvarn::UserDataFolder(), tolvarn::UserCacheFolder());
  if (!opened.refusal.empty()) {
    dialogs.Fatal(opened.refusal);  // also on standard error
    return tolvarn::kGameExitCannotStart;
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
  identity.SetIcon();  // before the window is shown
  const bool running = window.Start();
  fonts.Finish();  // long done by now
  if (!running)
    return window.ended_fatally() ? tolvarn::kGameExitCannotStart : tolvarn::kGameExitOk;
  tolvarn::CloseOnQuitSignals(&window);  // a logout closes the game with its save
  return app.exec();
}
