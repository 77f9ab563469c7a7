// One game: every table and process-wide value that must outlive a click.
// Passed by reference to every rule; there are no globals. It lives on one
// thread (the window's in the game, the caller's in tolvarn-cli and tests)
// and is never locked; workers never see it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "model/battle_history.h"
#include "model/clock.h"
#include "model/content.h"
#include "model/rng.h"
#include "model/tables.h"

namespace tolvarn {

// The key of the save, settings and data file cipher. It only keeps casual
// eyes off the files; it is not a secret. A program folder may override it.
inline constexpr std::string_view kDefaultSaveKeyText = "佣兵";
// The character kept for the names of the game's own special characters;
// player names may not contain it.
inline constexpr std::string_view kDefaultReservedNameChar = "★";

inline constexpr int kClientVersion = 13;  // the program's version times ten
// The battle's pace (the pause after each sweep, ms at speed 1) and the chance
// of a drop (percent) of every start; privileged mode sets its own.
inline constexpr int kBattleTickDelayMs = 120;
inline constexpr int kDropChancePercent = 5;

// The three play options: the window writes them, the battle reads them
// between its steps.
struct GameOptions {
  bool auto_continue = false;  // 自动连续战斗
  bool auto_pickup = false;    // 自动拾取装备
  bool show_effects = false;   // 显示技能效果
};

struct Game {
  Game() : clock(std::make_shared<SystemClock>()) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Table roster = MakeRosterTable();
  Table battlefield = MakeBattlefieldTable();
  Table hire_list = MakeHireList();
  Table items = MakeItemTable();
  Table classes = MakeClassTable();
  Table skills = MakeSkillTable();
  Table info = MakeInfoTable();
  Table sprite_ids = MakeSpriteIdTable();
  Content content;        // the third data file
  BattleHistory history;  // the last battles and the lifetime figures (files of our own)

  Rng rng;
  std::shared_ptr<Clock> clock;
  GameOptions options;

  int battle_tick_delay = kBattleTickDelayMs;  // the pause after each sweep, ms at speed 1
  int drop_chance = kDropChancePercent;        // percent
  int current_location = 0;                    // 0 or less: none chosen
  bool battle_running = false;
  int client_version = kClientVersion;
  bool privileged_mode = false;  // 新手/权限 >= 99 at load

  std::filesystem::path folder;  // the program folder: saves, settings, unpacked pictures
  // Where the data files, the picture archive and the skin are read from: the
  // share folder of an installed game; empty means the program folder itself.
  std::filesystem::path read_only_folder;
  const std::filesystem::path& ReadOnlyFolder() const {
    return read_only_folder.empty() ? folder : read_only_folder;
  }
  // Where the archive's pictures are unpacked (the folder that holds
  // pictures-cache/): the user's cache folder of an installed game; empty
  // means the program folder itself.
  std::filesystem::path picture_cache_folder;
  const std::filesystem::path& PictureCacheFolder() const {
    return picture_cache_folder.empty() ? folder : picture_cache_folder;
  }
  std::string save_key_text{kDefaultSaveKeyText};
  std::string reserved_name_char{kDefaultReservedNameChar};
};

// Seeds the game's generator from its clock (battle actions, battle starts).
inline void SeedFromClock(Game& game) { game.rng.SeedFromTicks(game.clock->Ticks()); }

}  // namespace tolvarn
