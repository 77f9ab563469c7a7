// One seeded battle, driven step by step as the window drives it, written out
// event by event and compared with the log in golden/: any change to a battle
// rule shows up here as a changed line.
// Set TOLVARN_UPDATE_GOLDEN=1 to write the log anew after a deliberate change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/engine.h"
#include "battle_fixture.h"
#include "model/text.h"

namespace tolvarn {
namespace {

using testing::AddClass;
using testing::AddSkill;
using testing::ClockOf;
using testing::FleeingPacer;
using testing::MakeBattleGame;
using testing::MakeCountingHooks;
using testing::PutUnit;
using testing::RecordingView;
using testing::RunBattleChain;
using testing::SkillRow;
using testing::UnitSpec;

// Built from __FILE__, so the log is looked up beside this source and not in the working
// directory. If the compiler was given a relative source path, the result is relative too.
std::filesystem::path GoldenPath() {
  return std::filesystem::path(__FILE__).parent_path() / "golden" / "seeded_battle.log";
}

// A little of everything: active skills of several targeting words, a heal,
// statuses of both kinds, passives that answer, a dispel and a slow.
void BuildSkirmish(Game& game) {
  // The class lists further down refer to these skills by the same strings, so a skill renamed
  // here has to be renamed there as well.
  AddSkill(game, SkillRow("火球")
                     .Chance("35")
                     .ChanceGrowth("1")
                     .Targeting("随机攻击多次")
                     .Power("120")
                     .PowerGrowth("0.1")
                     .Sfx("火")
                     .Effect("火球术"));
  AddSkill(game, SkillRow("守护之光").Chance("20").ChanceGrowth("1").Effect("守护"));
  AddSkill(game, SkillRow("圣疗")
                     .Chance("20")
                     .ChanceGrowth("1")
                     .Area("己方")
                     .Targeting("血量最少")
                     .Power("80")
                     .PowerGrowth("0.2")
                     .Sfx("治")
                     .Effect("治疗"));
  AddSkill(game,
           SkillRow("净化").Chance("15").ChanceGrowth("1").Area("己方").Targeting("全体").Effect(
               "驱散"));
  AddSkill(game, SkillRow("背刺")
                     .Chance("25")
                     .ChanceGrowth("1")
                     .Targeting("后单")
                     .Power("150")
                     .Sfx("剑")
                     .Effect("必中暴击5"));
  AddSkill(game, SkillRow("毒牙").Chance("4").ChanceGrowth("2").Effect("淬毒"));
  AddSkill(game, SkillRow("粘液")
                     .Chance("10")
                     .ChanceGrowth("2")
                     .Targeting("直线")
                     .Power("90")
                     .Sfx("暗")
                     .Effect("减速1"));
  AddSkill(game, SkillRow("火焰").Chance("4").ChanceGrowth("2").Effect("灼伤"));
  AddSkill(game, SkillRow("反弹").Chance("10").ChanceGrowth("1").PowerGrowth("0.5").Effect("反伤"));
  AddSkill(game, SkillRow("怒击").Chance("10").ChanceGrowth("1").PowerGrowth("1").Effect("反击"));
  AddSkill(game,
           SkillRow("狂暴").Chance("50").ChanceGrowth("1").PowerGrowth("1").Effect("背水一战"));
  AddSkill(game, SkillRow("祈祷").Chance("10").ChanceGrowth("1").Effect("祖灵庇佑"));

  AddClass(game, "法师", {90, 40, 4, 10, 60, 8, 15}, {"火球", "守护之光", "祈祷"});
  AddClass(game, "牧师", {110, 24, 6, 5, 55, 8, 10}, {"圣疗", "净化"});
  AddClass(game, "盗贼", {85, 26, 4, 20, 70, 50, 30}, {"背刺", "狂暴"});
  AddClass(game, "毒蛇", {60, 14, 3, 5, 55, 60, 25}, {"毒牙", "反弹"});
  AddClass(game, "泥怪", {80, 10, 8, 0, 45, 4, 5}, {"粘液", "怒击"});
  AddClass(game, "火蜥", {70, 16, 4, 10, 50, 8, 20}, {"火焰"});

  // Rows below 9 are the player's side, in lines of three: 1, 5 and 7 put one member in each line.
  // The enemies fill two rows of their front line (9, 10), one of the middle (13) and one of the
  // back (16), so line picks have somewhere to move on to when a line falls.
  PutUnit(game, 7, UnitSpec("法师", 3, "2,1,2,1,2,1,1"));
  // Set close to a level-up: level 3 needs more than 3 × 3² = 27. The enemy levels add up to 10,
  // so a win at location 4 gives trunc(10 × 4 / 5) + 1 = 9, and a survivor here would pass the
  // threshold with 34.
  SetCell(game.battlefield, 7, "经验", "25");
  PutUnit(game, 1, UnitSpec("牧师", 3, "0,2,0,0,2,1"));
  PutUnit(game, 5, UnitSpec("盗贼", 4, "3,0,3,3,2,1"));
  SetCell(game.battlefield, 5, "武器", "武器,,,,6,,4,,,30,50,,,,,20。。40,,");
  PutUnit(game, 9, UnitSpec("毒蛇", 3, "0,0,0,0,2,2"));
  PutUnit(game, 10, UnitSpec("泥怪", 2, "0,0,0,0,1,2"));
  PutUnit(game, 13, UnitSpec("火蜥", 3, "0,0,0,0,2"));
  PutUnit(game, 16, UnitSpec("毒蛇", 2, "0,0,0,0,1,1"));
}

TEST(GoldenBattleTest, SeededBattleLogIsUnchanged) {
  auto game = MakeBattleGame();
  // Line picks reseed from the clock, so the starting tick is part of the seed: another number
  // gives another battle and another log.
  ClockOf(*game).ticks = 27000;
  game->current_location = 4;
  game->options.show_effects = true;
  BuildSkirmish(*game);
  auto hooks = MakeCountingHooks({});
  RecordingView view;
  FleeingPacer pacer;
  ScriptedDialogs dialogs;
  RunBattleChain(*game, pacer, view, dialogs, hooks->hooks);

  // The events come first and the messages after them, so the log does not show at which event a
  // message appeared.
  std::ostringstream log;
  for (const std::string& line : view.lines) log << line << "\n";
  for (const std::string& text : dialogs.informed) log << "message " << text << "\n";
  // A change of pacing alone, with the same events, also changes the log through this line.
  log << "waited " << pacer.total_ms() << " ms in " << pacer.waits.size() << " waits\n";
  // The three player rows, read after the rewards, so that a change in experience or levels shows
  // even if the fight itself stays the same.
  for (int row : {1, 5, 7})
    log << "row " << row << " level " << Cell(game->battlefield, row, "等级") << " experience "
        << Cell(game->battlefield, row, "经验") << "\n";
  log << "story " << InfoInt(game->info, kInfoStory) << " drops " << hooks->drops << "\n";

  // The variable counts as soon as it is set, whatever its value: 0 writes the log too.
  if (std::getenv("TOLVARN_UPDATE_GOLDEN")) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    // The golden folder has to exist, as ofstream does not create it. Binary mode keeps "\n" the
    // same on every platform. The skip then ends the test, so a log just written is not compared
    // with itself.
    std::ofstream(GoldenPath(), std::ios::binary) << log.str();
    GTEST_SKIP() << "wrote " << GoldenPath();
  }
  std::ifstream in(GoldenPath(), std::ios::binary);
  ASSERT_TRUE(in) << "missing " << GoldenPath();
  std::stringstream expected;
  expected << in.rdbuf();
  std::vector<std::string> want = Split(expected.str(), "\n");
  std::vector<std::string> got = Split(log.str(), "\n");
  // Stops at the first difference, because one changed roll tends to change much of what follows.
  // The loop runs to the shorter length; if one log is merely cut short, the size check after it
  // fails.
  for (std::size_t i = 0; i < want.size() && i < got.size(); ++i)
    ASSERT_EQ(got[i], want[i]) << "first difference at line " << i + 1;
  EXPECT_EQ(got.size(), want.size());
}

}  // namespace
}  // namespace tolvarn
