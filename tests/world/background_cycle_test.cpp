// The background cycle's schedule: the save, the backup 150 s later, the
// fish's second, and the fish's place inside the window. The window's timer
// that steps it is tested with the window (tests/shell).
#include "world/background_cycle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/tables.h"
#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "persistence/save.h"
#include "persistence/temp_folder.h"

namespace tolvarn {
namespace {

using testing::TempFolder;

// The game a save file of the folder holds; nullptr when it does not read.
std::unique_ptr<Game> ReadSave(const TempFolder& folder, std::string_view name) {
  auto game = std::make_unique<Game>();
  game->folder = folder.path();
  std::string text =
      GbkToUtf8(DecryptBytes(ReadWholeFile(folder / name).value_or(""), game->save_key_text));
  if (text.empty()) return nullptr;
  LoadGame(*game, text);
  return game;
}

TEST(BackgroundCycleTest, SavesTheMainFileThenTheBackupOnSchedule) {
  TempFolder folder;
  Game game;
  game.folder = folder.path();
  SetInfoInt(game.info, kInfoDiamonds, 12);
  std::vector<int> saved;
  int hidden = 0;
  BackgroundCycle::Hooks hooks;
  hooks.save = [&](int mode) {
    saved.push_back(mode);
    EXPECT_TRUE(SaveGameNow(game, mode)) << mode;
  };
  hooks.hide_fish = [&] { ++hidden; };
  BackgroundCycle cycle(game, hooks);
  std::vector<int> pauses = {cycle.Start()};
  std::vector<std::pair<bool, bool>> seen;  // (main, backup) after each pause
  auto exists = [&](std::string_view name) { return std::filesystem::exists(folder / name); };
  for (int i = 0; i < 5; ++i) {
    pauses.push_back(cycle.Step());
    seen.emplace_back(exists(kSaveFile), exists(kBackupFile));
  }
  // 150 s to the save, 150 s more to the backup, the fish's second, again.
  EXPECT_EQ(pauses, (std::vector<int>{150000, 150000, 1000, 150000, 150000, 1000}));
  EXPECT_EQ(saved, (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(seen[0], std::make_pair(true, false));
  EXPECT_EQ(seen[1], std::make_pair(true, true));
  EXPECT_EQ(hidden, 2);  // at the start of each turn
  EXPECT_FALSE(exists(kManualSaveFile));
  for (std::string_view name : {kSaveFile, kBackupFile}) {
    std::unique_ptr<Game> loaded = ReadSave(folder, name);
    ASSERT_TRUE(loaded) << name;
    EXPECT_EQ(InfoInt(loaded->info, kInfoDiamonds), 12) << name;
  }
}

TEST(BackgroundCycleTest, TheFishAppearsInsideTheWindowNowAndThen) {
  Game game;
  std::vector<FishPlacement> shown;
  int hidden = 0;
  FishBounds bounds{1024, 614, 100};
  BackgroundCycle::Hooks hooks;
  hooks.hide_fish = [&] { ++hidden; };
  hooks.bounds = [&] { return bounds; };
  hooks.show_fish = [&](const FishPlacement& p) { shown.push_back(p); };
  BackgroundCycle cycle(game, hooks);
  cycle.Start();
  for (int i = 0; i < 3 * 300; ++i) cycle.Step();
  EXPECT_EQ(hidden, 301);
  // One turn in six on average.
  EXPECT_GT(shown.size(), 20u);
  EXPECT_LT(shown.size(), 100u);
  for (const FishPlacement& p : shown) {
    EXPECT_GE(p.frame, 50);
    EXPECT_TRUE(p.left >= 0 && p.left <= 1024 - 100) << p.left;
    EXPECT_TRUE(p.top >= 0 && p.top <= 614 - 75) << p.top;
    EXPECT_TRUE(p.width >= 80 && p.width <= 200) << p.width;
    EXPECT_EQ(p.height, 75);  // three quarters of the width before the move
  }
}

}  // namespace
}  // namespace tolvarn
