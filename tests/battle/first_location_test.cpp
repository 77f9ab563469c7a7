// The first step of the game, fought with the built data files: a fresh
// recruit of any class beats the first location.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/engine.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "model/tables.h"
#include "persistence/data_files.h"
#include "world/map.h"

namespace tolvarn {
namespace {

const std::vector<std::string_view> kBaseClasses = {"圣骑士", "牧师", "法师", "战士",
                                                    "术士",   "萨满", "侠客", "盗贼"};

// Every action reseeds from the clock; a clock that moves on gives every
// action of every battle a draw of its own.
class SteppingClock : public Clock {
 public:
  uint32_t Ticks() override { return ticks_ += 37; }
  DateTime Now() override { return DateTime{2026, 12, 31, 8, 5, 0}; }

 private:
  uint32_t ticks_ = 1000;
};

// The first step of the game: a fresh recruit of any class, with the lowest
// growth the tavern gives, alone against the slime of location 1.
TEST(BuiltDataTest, EveryNewRecruitBeatsTheFirstLocation) {
  Game game;
  game.folder = TOLVARN_PROGRAM_DIR;
#ifdef TOLVARN_DATA_KEY
  game.save_key_text = TOLVARN_DATA_KEY;
#endif
  game.clock = std::make_shared<SteppingClock>();
  LoadDataCompendium(game);
  ASSERT_GE(game.classes.RowCount(), 8);
  SilentDialogs dialogs;
  BattleView view;
  constexpr int kBattles = 20;
  for (std::string_view cls : kBaseClasses) {
    int wins = 0;
    for (int b = 0; b < kBattles; ++b) {
      {
        const int class_row = game.classes.FindRow(cls);
        const int slot = 7;  // the middle of the front line
        game.battlefield.SetRow(slot, {});
        SetCell(game.battlefield, slot, "名称", std::string(cls));
        SetCell(game.battlefield, slot, "职业", std::string(cls));
        SetCell(game.battlefield, slot, "等级", "1");
        for (std::string_view stat : kBaseStats) {
          SetCell(game.battlefield, slot, stat, Cell(game.classes, class_row, stat));
        }
        SetCell(game.battlefield, slot, "性别", "男");
        SetCell(game.battlefield, slot, "能力值", "1,1,1,1,1,1,1");
        SetCell(game.battlefield, slot, "技能等级", std::string(kFreshSkillLevels));
        SetCell(game.battlefield, slot, "经验", "0");
        game.current_location = 1;
        ASSERT_TRUE(StartBattle(game).started);
      }
      BattleRun run(game, view, DefaultBattleHooks(), BattleRun::Mode::kOneBattle);
      while (!run.over()) run.Resume();
      wins += run.summary().result == BattleResult::kVictory;
    }
    EXPECT_GE(wins, kBattles * 9 / 10) << cls;
  }
}

}  // namespace
}  // namespace tolvarn
