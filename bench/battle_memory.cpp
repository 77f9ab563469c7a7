// Memory over a long chain of battles in the real window: a strong warrior on
// location 1 with 自动连续战斗 and 显示技能效果 ticked and 1,500 automatic
// battles, at 跳过, stepped by the window's own battle timer in the event loop.
// Prints the heap (mallinfo2: in use, mapped and the arena) and VmRSS after
// battle 600 and after battle 1,500; exits 1 when either grew by more than
// 1 MB between the two. The battle history keeps the last kBattleHistoryLimit
// battles on purpose, so the first measure comes once it is full (a tenth of
// the battles past it): what grows after that never stops growing.
//
//   build/bench/battle_memory [PROGRAM_DIR] [BATTLES]
//
// PROGRAM_DIR holds the shipped files (default: the build's game folder). Runs
// on the offscreen platform unless QT_QPA_PLATFORM says otherwise. For finding
// a growth: PIXMAP_CACHE_KB=N sets Qt's pixmap cache limit, BATTLE_MEMORY_HIDE_SPEED
// hides the battle page's 战斗速度 control, BATTLE_MEMORY_EXIT_HERE ends the
// process at the last battle without freeing anything (for heaptrack's
// "leaked" figures, compared between a short and a long run).
#include <QApplication>
#include <QCheckBox>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QComboBox>

#include "model/battle_history.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "model/tables.h"
#include "persistence/save.h"
#include "shell/battle_controller.h"
#include "shell/battle_page.h"
#include "shell/main_window.h"
#include "shell/map_controller.h"
#include "shell/map_page.h"
#include "shell/startup.h"

using namespace tolvarn;

namespace {

struct Figures {
  long long heap_kb = -1, arena_kb = -1, rss_kb = -1;
  int objects = 0, item_rows = 0;
};

Figures Measure(const MainWindow& window, const Game& game) {
  Figures f;
  f.objects = static_cast<int>(window.findChildren<QObject*>().size());
  f.item_rows = game.items.RowCount();
#ifdef __GLIBC__
  struct mallinfo2 info = mallinfo2();
  f.heap_kb = static_cast<long long>((info.uordblks + info.hblkhd) / 1024);
  f.arena_kb = static_cast<long long>((info.arena + info.hblkhd) / 1024);
#endif
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (std::sscanf(line.c_str(), "VmRSS: %lld", &f.rss_kb) == 1) break;
  return f;
}

// A saved game past the tutorial: one warrior of level 30 in the front line.
void WriteGame(const std::filesystem::path& folder, int battles) {
  Game game;
  game.folder = folder;
  SetInfoInt(game.info, kInfoTutorial, 3);
  SetInfoInt(game.info, kInfoVersion, kClientVersion);
  SetInfoInt(game.info, kInfoAutoBattles, battles + 10);
  Table& t = game.battlefield;
  SetCell(t, 7, "名称", "阿强");
  SetIntCell(t, 7, "等级", 30);
  SetCell(t, 7, "职业", "战士");
  SetCell(t, 7, "性别", "男");
  SetCell(t, 7, "能力值", "3,3,3,3,3,3,3");
  SetCell(t, 7, "技能等级", "20,20,20,20,3,3,3,3,3,3,0,0,0,0,0,0,0,0");
  SetCell(t, 7, "经验", "0");
  SaveGameNow(game, 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (qEnvironmentVariableIsSet("PIXMAP_CACHE_KB"))
    QPixmapCache::setCacheLimit(qEnvironmentVariableIntValue("PIXMAP_CACHE_KB"));
  const std::filesystem::path program = argc > 1 ? argv[1] : TOLVARN_PROGRAM_DIR;
  const int battles = argc > 2 ? std::atoi(argv[2]) : 1500;
  const int early_at = battles > kBattleHistoryLimit
                           ? kBattleHistoryLimit + (battles - kBattleHistoryLimit) / 10
                           : battles / 10;

  QTemporaryDir dir;
  const std::filesystem::path folder(dir.path().toStdString());
  for (const char* name : {"数据大全.edb", "数据大全2.edb", "数据大全3.edb", "数据种类1.edb",
                           "Quellin.dll", "Quellin"}) {
    std::error_code ec;
    std::filesystem::copy_file(program / name, folder / name, ec);
    if (ec) {
      std::fprintf(stderr, "cannot copy %s from %s\n", name, program.c_str());
      return 2;
    }
  }
  std::ofstream(folder / "tolvarn.ini")
      << "time_source1=\ntime_source2=\ntime_source3=\ntime_source4=\n";
  WriteGame(folder, battles);

  Game game;
  game.folder = folder;
  // Counts what would be shown and keeps none of it, as the window's boxes do.
  struct CountingDialogs : SilentDialogs {
    void Inform(const std::string&) override { ++shown; }
    bool Ask(const std::string&) override {
      ++shown;
      return false;
    }
    int shown = 0;
  } dialogs;
  MainWindow window(game, dialogs, ReadStartupInputs(game));
  window.show();
  if (!window.Start()) {
    std::fprintf(stderr, "the game did not start\n");
    return 2;
  }
  window.map_page()->auto_continue->setChecked(true);
  window.map_page()->show_effects->setChecked(true);
  BattleController* battle = window.findChild<BattleController*>();
  MapController* map = window.findChild<MapController*>();
  if (!battle || !map) return 2;
  battle->SetSpeed(BattleSpeed::kSkip);
  // The chain as fast as its timer goes: the window's hold of each result is
  // time, not memory.
  battle->SetSkipResultMs(0);
  if (qEnvironmentVariableIsSet("BATTLE_MEMORY_EXTRA_QSS"))
    app.setStyleSheet(app.styleSheet() + qEnvironmentVariable("BATTLE_MEMORY_EXTRA_QSS"));
  if (qEnvironmentVariableIsSet("BATTLE_MEMORY_HIDE_SPEED"))
    window.battle_page()->speed->setVisible(false);

  int finished = 0;
  Figures early, late;
  QObject::connect(battle, &BattleController::BattleFinished, [&] {
    ++finished;
    if (finished != early_at && finished != battles) return;
    // Measured once the window has handled what the battle's end queued.
    QTimer::singleShot(0, [&, at = finished] {
      (at == early_at ? early : late) = Measure(window, game);
      if (at == battles) {
        // For a heap profiler: what is alive now shows as never freed.
        if (qEnvironmentVariableIsSet("BATTLE_MEMORY_EXIT_HERE")) std::_Exit(0);
        battle->CancelAutoBattle();
        app.quit();
      }
    });
  });
  QObject::connect(battle, &BattleController::ReturnedToRest, [&] {
    if (finished < battles) {
      std::fprintf(stderr, "the chain stopped after %d battles\n", finished);
      app.exit(2);
    }
  });
  // In a new folder the pictures reach the window once the unpacking has
  // ended: only then is the window whole, so the chain starts from there.
  QTimer wait_for_pictures;
  QObject::connect(&wait_for_pictures, &QTimer::timeout, [&] {
    if (!window.pictures_ready()) return;
    wait_for_pictures.stop();
    map->EnterLocation(0);
  });
  wait_for_pictures.start(20);
  if (int code = app.exec(); code != 0) return code;

  for (const auto& [at, f] : {std::pair{early_at, early}, std::pair{battles, late}}) {
    std::printf(
        "after battle %d: heap %lld kB (arena %lld kB), VmRSS %lld kB, %d objects, %d items\n", at,
        f.heap_kb, f.arena_kb, f.rss_kb, f.objects, f.item_rows);
  }
  const long long heap_growth = late.heap_kb - early.heap_kb;
  const long long rss_growth = late.rss_kb - early.rss_kb;
  std::printf("growth: heap %+lld kB, VmRSS %+lld kB (allowed: 1024 kB each)\n", heap_growth,
              rss_growth);
  std::printf("%d messages shown\n", dialogs.shown);
  return heap_growth > 1024 || rss_growth > 1024 ? 1 : 0;
}
