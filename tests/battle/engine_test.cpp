/*
 * Places hand-made units on a battlefield, lets the engine fight, and checks timing, turn order,
 * rewards, chained battles, fleeing and forced ends. Team units stand in rows from 0 on and
 * enemies from row 9. A test drives the fight through a pacer, which records the waits and can
 * flee at a chosen one, or steps a BattleRun itself until it is over. Events reach a recording
 * view, messages the scripted dialogs, and counting hooks stand in for starting the next battle
 * and dropping items. The first battle's units must be placed beforehand, because the start hook
 * is called only for the battles chained after it.
 */
#include "battle/engine.h"

#include <gtest/gtest.h>

#include "battle/battlefield.h"
#include "battle_fixture.h"
#include "model/text.h"

namespace tolvarn {
namespace {

using testing::AddClass;
using testing::AddSkill;
using testing::CountingHooks;
using testing::FleeingPacer;
using testing::Hp;
using testing::MakeBattleGame;
using testing::MakeCountingHooks;
using testing::PutPreparedUnit;
using testing::PutUnit;
using testing::RecordingView;
using testing::RunBattle;
using testing::RunBattleChain;
using testing::SetHp;
using testing::SkillRow;
using testing::UnitSpec;

// Run fights one battle and fills summary_ and rest_. Chain follows automatic battles to their end
// and fills neither, so its results are read from view_.ends.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = MakeBattleGame();
    // Speed 0: +80 a sweep, so a unit acts every 13th sweep (13 × 80 = 1040).
    AddClass(*game_, "勇者", {1000, 1000, 0, 0, 100, 0, 0});
    // One blow of the 勇者 fells this unit. Both have speed 0, so they come due in the same sweep
    // and the lower row strikes first.
    AddClass(*game_, "傀儡", {10, 1, 0, 0, 1, 0, 0});
    // The enemy given here is what the start hook places for chained battles. A test that needs
    // another one replaces the hooks.
    hooks_ = MakeCountingHooks({UnitSpec("傀儡")});
  }
  BattleResult Run(FleeingPacer& pacer) {
    return RunBattle(*game_, pacer, view_, dialogs_, hooks_->hooks, &summary_, &rest_);
  }
  void Chain(FleeingPacer& pacer) { RunBattleChain(*game_, pacer, view_, dialogs_, hooks_->hooks); }

  std::unique_ptr<Game> game_;
  // Held by pointer so that a test can swap in hooks with other enemies after SetUp.
  std::unique_ptr<CountingHooks> hooks_;
  RecordingView view_;
  ScriptedDialogs dialogs_;
  BattleSummary summary_;
  bool rest_ = false;
};

TEST_F(EngineTest, PreparationClearsTheBattleColumnsAndFillsHp) {
  PutUnit(*game_, 0, {"剑士"});
  // A ring of 血量 12 and a stale status from the last battle.
  SetCell(game_->battlefield, 0, "戒指", "戒指,,,12,,,,,,,,,,,,1。。40,,");
  // Leftovers of an earlier fight; preparation has to remove them, or the unit would enter guarded
  // and almost ready to act.
  SetCell(game_->battlefield, 0, "BUFF", "守护1,");
  SetCell(game_->battlefield, 0, "进攻进度条", "900");
  PutUnit(*game_, 9, {"史莱姆"});
  SetCell(game_->battlefield, 4, "当前血量", "77");  // an empty position with leftovers
  SetCell(game_->battlefield, 4, "DEBUFF", "灼伤1,");
  PrepareBattlefield(*game_);
  const Table& bf = game_->battlefield;
  // The ring's 12 lands in the first of the eight bonus fields, the one for HP.
  EXPECT_EQ(Cell(bf, 0, "战场属性"), "12|0|0|0|0|0|0|0|");
  // Current HP starts full with the bonus included: 102 from class and level plus 12 from the
  // ring, 114 in total.
  EXPECT_EQ(Hp(*game_, 0), 102 + 12);
  EXPECT_EQ(Cell(bf, 0, "BUFF"), "");
  EXPECT_EQ(Cell(bf, 0, "进攻进度条"), "");
  EXPECT_EQ(Cell(bf, 9, "战场属性"), "0|0|0|0|0|0|0|0|");
  EXPECT_EQ(Hp(*game_, 9), 40);  // trunc(40 × 1.02)
  for (std::string_view column : {"当前血量", "进攻进度条", "战场属性", "BUFF", "DEBUFF"})
    EXPECT_EQ(Cell(bf, 4, column), "") << column;
}

TEST_F(EngineTest, PreparationFindsColumnsByHeader) {
  // The battlefield's columns in another order give the same battle values.
  std::vector<std::string> headers = game_->battlefield.Headers();
  // Reversing moves the columns away from their usual positions, so code that reads by position
  // would pick up other values.
  std::reverse(headers.begin(), headers.end());
  Table reordered(headers);
  for (int r = 0; r < kBattlefieldRows; ++r) reordered.AppendRow();
  PutUnit(*game_, 3, {"剑士"});
  // The unit is copied by header name and before the first preparation, so that both layouts start
  // from the same unprepared row.
  for (const std::string& h : headers) SetCell(reordered, 3, h, Cell(game_->battlefield, 3, h));
  PrepareBattlefield(*game_);
  // The HP from the usual layout is kept as the reference, because the table is replaced on the
  // next line.
  std::string hp = Cell(game_->battlefield, 3, "当前血量");
  game_->battlefield = reordered;
  PrepareBattlefield(*game_);
  EXPECT_EQ(Cell(game_->battlefield, 3, "当前血量"), hp);
  EXPECT_EQ(Cell(game_->battlefield, 3, "战场属性"), "0|0|0|0|0|0|0|0|");
}

TEST_F(EngineTest, UnitsOfEqualSpeedActInUnitNumberOrder) {
  // With 100000 HP and an attack of 1 nobody falls, so all four units are still there to act in
  // sweep 13.
  AddClass(*game_, "石头", {100000, 1, 0, 0, 1, 0, 0});
  // Placed out of order on purpose: the result can then come only from the row numbers, not from
  // the order of placing.
  for (int row : {14, 5, 9, 0}) PutUnit(*game_, row, {"石头"});
  // Twelve sweep pauses, the four hits of sweep 13, then flee at its pause.
  FleeingPacer pacer(17);
  Run(pacer);
  ASSERT_GE(view_.acted.size(), 4u);
  EXPECT_EQ(std::vector<int>(view_.acted.begin(), view_.acted.begin() + 4),
            (std::vector<int>{0, 5, 9, 14}));
}

// A unit acts in the sweep its progress passes 1000; one that lands on 1000
// exactly waits for the next sweep. Speeds at level 1 are trunc(base × 1.02).
struct ThresholdCase {
  const char* name;
  // Its level 1 value is added to the basic 80 a sweep. For 167 that is trunc(170.34) = 170, so
  // 250 a sweep.
  int64_t base_speed;
  int first_sweep;  // the sweep of the unit's first action
};

class ActingThresholdTest : public EngineTest,
                            public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ActingThresholdTest, AUnitActsOnlyPast1000) {
  const ThresholdCase& c = GetParam();
  AddClass(*game_, "快者", {1000, 1, 0, 0, 100, 0, c.base_speed});
  AddClass(*game_, "巨人", {100000, 1, 0, 0, 1, 0, 0});
  PutUnit(*game_, 0, {"快者"});
  PutUnit(*game_, 9, {"巨人"});
  // Notes the sweep of row 0's first action only; later actions leave the value alone.
  struct FirstActionView : RecordingView {
    int first_sweep = 0;
    void Acted(int row) override {
      RecordingView::Acted(row);
      // The view counts a sweep once its Progress event arrives, which comes after that sweep's
      // actions. At an action in sweep 13 the count is still 12, hence the + 1.
      if (row == 0 && first_sweep == 0) first_sweep = progress + 1;
    }
  } view;
  FleeingPacer pacer(14);  // past the thirteenth sweep's first hit
  RunBattle(*game_, pacer, view, dialogs_, hooks_->hooks);
  // At +250 the unit stands on exactly 1000 after sweep 4 and waits; sweep 5 brings it to 1250 and
  // it acts. At +1001 the first sweep is already enough.
  EXPECT_EQ(view.first_sweep, c.first_sweep);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, ActingThresholdTest,
    ::testing::Values(ThresholdCase{"Plus80PassesAtThirteen", 0, 13},      // 13 × 80 = 1040
                      ThresholdCase{"Plus100LandsOn1000AtTen", 20, 11},    // 10 × 100
                      ThresholdCase{"Plus101PassesAtTen", 21, 10},         // 10 × 101
                      ThresholdCase{"Plus250LandsOn1000AtFour", 167, 5},   // 4 × 250
                      ThresholdCase{"Plus1000LandsOn1000AtOnce", 902, 2},  // 920 + 80
                      ThresholdCase{"Plus1001PassesAtOnce", 903, 1}),      // 921 + 80
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, LoopEndsOnlyWhenADueUnitFindsASideEmpty) {
  PutUnit(*game_, 0, {"勇者"});
  PutUnit(*game_, 9, {"傀儡"});
  FleeingPacer pacer;
  EXPECT_EQ(Run(pacer), BattleResult::kVictory);
  // Sweep 13: the hero acts and the puppet falls; the sweeps go on until the
  // hero is due again at sweep 26, finds no enemy and keeps its progress.
  EXPECT_EQ(summary_.sweeps, 26);
  // The second time the hero is due does not count as an action, since there is nobody left to
  // strike.
  EXPECT_EQ(summary_.actions, 1);
  // Shows that an action sets progress back to 0 and drops the surplus: 13 more sweeps of 80 give
  // 1040. Carrying over the 40 from sweep 13 would have made the hero due at sweep 25 or left it
  // at 1080.
  EXPECT_EQ(Progress(game_->battlefield, 0), 1040);
  EXPECT_EQ(view_.progress, 26);
  EXPECT_EQ(view_.refreshed, 1);
  // 26 sweep waits of 120 ms and one hit of 2100 ms.
  int64_t total = 0;
  for (int64_t w : pacer.waits) total += w;
  // That is 3120 + 2100 = 5220 ms. The sweep in which the hero strikes has both waits, first the
  // hit's and then its own.
  EXPECT_EQ(total, 26 * 120 + 2100);
}

TEST_F(EngineTest, AnEmptyPositionNeverGainsProgress) {
  PutUnit(*game_, 0, {"勇者"});
  PutUnit(*game_, 9, {"傀儡"});
  FleeingPacer pacer;
  Run(pacer);
  // The cell stays empty and does not even become "0", although the sweeps pass over this position
  // too.
  EXPECT_EQ(Cell(game_->battlefield, 1, "进攻进度条"), "");
}

TEST_F(EngineTest, TheTickDelayIsReadAtEverySweep) {
  PutUnit(*game_, 0, {"勇者"});
  PutUnit(*game_, 9, {"傀儡"});
  struct SpeedingView : RecordingView {
    Game* game = nullptr;
    void Progress(const BattleSnapshot& s) override {
      // The base method has to run first, because it advances the counter that the next line
      // tests.
      RecordingView::Progress(s);
      if (progress == 3) game->battle_tick_delay = 1;
    }
  } view;
  view.game = game_.get();
  FleeingPacer pacer;
  RunBattle(*game_, pacer, view, dialogs_, hooks_->hooks, &summary_);
  ASSERT_GE(pacer.waits.size(), 4u);
  // The delay is changed during the third Progress event, yet the third wait is still 120. A sweep
  // has thus read its delay before it reports progress, and the new value counts from the fourth
  // wait.
  EXPECT_EQ(pacer.waits[2], 120);
  EXPECT_EQ(pacer.waits[3], 1);  // from the next sweep on
}

TEST_F(EngineTest, ProgressSnapshotsCarryTheBars) {
  PutUnit(*game_, 0, {"勇者"});
  PutUnit(*game_, 9, {"傀儡"});
  struct BarView : RecordingView {
    std::vector<int> bars;
    void Progress(const BattleSnapshot& s) override { bars.push_back(s.units[0].progress); }
  } view;
  // Flees at the fourth wait. A sweep reports its progress before it waits, so exactly four values
  // are recorded.
  FleeingPacer pacer(4);
  RunBattle(*game_, pacer, view, dialogs_, hooks_->hooks, &summary_);
  // The bars are percentages of the 1000 a unit needs: 80 gives 8, 160 gives 16.
  EXPECT_EQ(view.bars, (std::vector<int>{8, 16, 24, 32}));
}

TEST_F(EngineTest, VictoryGivesRewardsAndTheDrop) {
  game_->current_location = 3;
  SetInfoInt(game_->info, kInfoStory, 2);
  PutUnit(*game_, 0, UnitSpec("勇者", 2));
  SetCell(game_->battlefield, 0, "经验", "10");
  PutUnit(*game_, 1, UnitSpec("勇者", 2));
  PutUnit(*game_, 9, UnitSpec("傀儡", 4));
  PutUnit(*game_, 10, UnitSpec("傀儡", 6));
  FleeingPacer pacer;
  EXPECT_EQ(Run(pacer), BattleResult::kVictory);
  // The 10 is the sum of the enemies' levels, 4 + 6, and the 3 is the location. The result goes in
  // full to each member and is not shared out.
  EXPECT_EQ(summary_.experience, 7);                     // trunc(10 × 3 / 5) + 1
  EXPECT_EQ(IntCell(game_->battlefield, 0, "等级"), 3);  // 17 > 12
  // Levelling resets experience to 0; the 5 points above the 12 needed are not carried over.
  EXPECT_EQ(Cell(game_->battlefield, 0, "经验"), "0");
  EXPECT_EQ(IntCell(game_->battlefield, 1, "经验"), 7);
  // Only row 0 is listed. Row 1 has the same level but started from 0, and 7 points are not
  // enough.
  EXPECT_EQ(summary_.levelled_rows, (std::vector<int>{0}));
  EXPECT_EQ(InfoInt(game_->info, kInfoStory), 3);
  EXPECT_EQ(hooks_->drops, 1);
  EXPECT_EQ(summary_.enemies, (std::vector<std::string>{"傀儡", "傀儡"}));
}

// The roles are swapped: the team has the weak unit and the enemy the strong one. Both come due in
// sweep 13 and the team's blow goes first, but it cannot fell the enemy.
TEST_F(EngineTest, DefeatGivesNothing) {
  game_->current_location = 3;
  PutUnit(*game_, 0, {"傀儡"});
  PutUnit(*game_, 9, {"勇者"});
  FleeingPacer pacer;
  EXPECT_EQ(Run(pacer), BattleResult::kDefeat);
  EXPECT_EQ(summary_.experience, 0);
  EXPECT_EQ(Cell(game_->battlefield, 0, "经验"), "0");
  EXPECT_EQ(InfoInt(game_->info, kInfoStory), 0);
  EXPECT_EQ(hooks_->drops, 0);
}

TEST_F(EngineTest, TheResetEmptiesTheEnemyRowsAndStopsTheBattle) {
  PutUnit(*game_, 0, {"勇者"});
  PutUnit(*game_, 9, {"傀儡"});
  FleeingPacer pacer;
  Run(pacer);
  EXPECT_FALSE(game_->battle_running);
  EXPECT_TRUE(rest_);
  // The loop covers the first nine character columns of the enemy row; each has to be empty, not
  // merely the name.
  for (std::size_t c = 0; c < 9; ++c)
    EXPECT_EQ(Cell(game_->battlefield, 9, kCharacterColumns[c]), "") << kCharacterColumns[c];
  EXPECT_EQ(Cell(game_->battlefield, 0, "名称"), "勇者");  // the team stays
  EXPECT_EQ(game_->current_location, 1);                   // only the chain or a flee clears it
}

TEST_F(EngineTest, TheChainRunsWhileBattlesLastAndThenStops) {
  PutUnit(*game_, 0, {"勇者"});
  PutUnit(*game_, 9, {"傀儡"});
  game_->options.auto_continue = true;
  SetInfoInt(game_->info, kInfoAutoBattles, 2);
  FleeingPacer pacer;
  Chain(pacer);
  ASSERT_EQ(view_.ends.size(), 3u);
  // Three battles but two starts, since the first battle was already on the field. The counter
  // falls by one with each start, 2 to 1 to 0.
  EXPECT_EQ(hooks_->starts, 2);
  EXPECT_EQ(view_.prepared, 3);
  EXPECT_TRUE(view_.ends[0].next_battle);
  // The two flags exclude each other: between chained battles the window must not go back to rest.
  EXPECT_FALSE(view_.ends[0].return_to_rest);
  EXPECT_TRUE(view_.ends[1].next_battle);
  EXPECT_FALSE(view_.ends[2].next_battle);
  EXPECT_TRUE(view_.ends[2].return_to_rest);
  EXPECT_TRUE(view_.ends[2].rebuild_location_list);
  EXPECT_TRUE(view_.ends[2].auto_continue_cleared);
  EXPECT_EQ(InfoInt(game_->info, kInfoAutoBattles), 0);
  EXPECT_FALSE(game_->options.auto_continue);
  EXPECT_EQ(game_->current_location, -1);
  // Each win gives trunc(1 × 1 / 5) + 1 = 1 point, so the three battles leave 3.
  EXPECT_EQ(IntCell(game_->battlefield, 0, "经验"), 3);
}

TEST_F(EngineTest, WithNoBattlesLeftTheTickedBoxIsClearedAtTheEnd) {
  PutUnit(*game_, 0, {"勇者"});
  PutUnit(*game_, 9, {"傀儡"});
  game_->options.auto_continue = true;
  // The box is ticked but the count is used up, so the chain has to end without calling the start
  // hook.
  SetInfoInt(game_->info, kInfoAutoBattles, 0);
  FleeingPacer pacer;
  Chain(pacer);
  ASSERT_EQ(view_.ends.size(), 1u);
  EXPECT_EQ(hooks_->starts, 0);
  EXPECT_TRUE(view_.ends[0].return_to_rest);
  EXPECT_FALSE(game_->options.auto_continue);
  EXPECT_EQ(game_->current_location, -1);
}

TEST_F(EngineTest, ADefeatStillChains) {
  PutUnit(*game_, 0, {"傀儡"});
  PutUnit(*game_, 9, {"勇者"});
  // The chained battle needs a strong enemy as well. The puppet from SetUp would fall before it
  // could win.
  hooks_ = MakeCountingHooks({UnitSpec("勇者")});
  game_->options.auto_continue = true;
  SetInfoInt(game_->info, kInfoAutoBattles, 1);
  FleeingPacer pacer;
  Chain(pacer);
  ASSERT_EQ(view_.ends.size(), 2u);
  EXPECT_EQ(view_.ends[0].summary.result, BattleResult::kDefeat);
  EXPECT_TRUE(view_.ends[0].next_battle);
  // The lost battle uses up its place in the chain just as a won one would.
  EXPECT_EQ(InfoInt(game_->info, kInfoAutoBattles), 0);
  EXPECT_EQ(hooks_->drops, 0);
}

TEST_F(EngineTest, CancellingTheChainLetsTheBattleFinishAndStartsNoOther) {
  PutUnit(*game_, 0, {"勇者"});
  PutUnit(*game_, 9, {"傀儡"});
  game_->options.auto_continue = true;
  SetInfoInt(game_->info, kInfoAutoBattles, 5);
  struct CancellingView : RecordingView {
    Game* game = nullptr;
    // Clears the option in the middle of the fight, which shows that it is read when the battle
    // ends and not only when the chain begins.
    void Acted(int row) override {
      RecordingView::Acted(row);
      game->options.auto_continue = false;  // 取消自动战斗
    }
  } view;
  view.game = game_.get();
  FleeingPacer pacer;
  RunBattleChain(*game_, pacer, view, dialogs_, hooks_->hooks);
  ASSERT_EQ(view.ends.size(), 1u);
  EXPECT_EQ(view.ends[0].summary.result, BattleResult::kVictory);
  EXPECT_TRUE(view.ends[0].return_to_rest);
  // No further battle was started, so nothing is taken from the count and the 5 remain for later.
  EXPECT_EQ(InfoInt(game_->info, kInfoAutoBattles), 5);
}

TEST_F(EngineTest, ARefusedChainStartIsShownAndLeavesTheWindowAtRest) {
  PutUnit(*game_, 0, {"勇者"});
  PutUnit(*game_, 9, {"傀儡"});
  game_->options.auto_continue = true;
  SetInfoInt(game_->info, kInfoAutoBattles, 1);
  // Stands in for a start that fails: nothing is placed on the field, and the text is what the
  // player should be shown.
  hooks_->hooks.start_battle = [](Game&, Dice) {
    return StartResult{false, "请在角色界面设定出战队伍或选中左边地图！"};
  };
  FleeingPacer pacer;
  Chain(pacer);
  EXPECT_EQ(dialogs_.informed,
            (std::vector<std::string>{"请在角色界面设定出战队伍或选中左边地图！"}));
  // The battle already fought is reported once, and that report already asks for rest. The start
  // was therefore tried before the end was announced.
  ASSERT_EQ(view_.ends.size(), 1u);
  EXPECT_TRUE(view_.ends[0].return_to_rest);
  EXPECT_FALSE(game_->options.auto_continue);
}

TEST_F(EngineTest, TheRealStartAndDropChainAtLocationOne) {
  // The fixture's 史莱姆 is the class location 1 places.
  PutUnit(*game_, 4, {"勇者"});
  game_->current_location = 1;
  // The first battle goes through the real StartBattle, so the game must not be marked as already
  // fighting.
  game_->battle_running = false;
  ASSERT_TRUE(StartBattle(*game_).started);
  game_->options.auto_continue = true;
  game_->options.auto_pickup = true;
  // With a chance of 100 the drop does not depend on the dice, so the exact item count below can
  // be checked.
  game_->drop_chance = 100;
  SetInfoInt(game_->info, kInfoAutoBattles, 1);
  FleeingPacer pacer;
  // No hooks are passed, so the engine uses its default start and drop for this chain.
  RunBattleChain(*game_, pacer, view_, dialogs_);
  ASSERT_EQ(view_.ends.size(), 2u);
  for (const BattleEnd& end : view_.ends) {
    EXPECT_EQ(end.summary.result, BattleResult::kVictory);
    EXPECT_TRUE(end.summary.item_dropped);
    EXPECT_EQ(end.summary.enemies, (std::vector<std::string>{"史莱姆"}));
  }
  EXPECT_EQ(game_->items.RowCount(), 2);
  // The second win at the same location does not raise the story again.
  EXPECT_EQ(InfoInt(game_->info, kInfoStory), 1);
  EXPECT_EQ(game_->current_location, -1);
}

TEST_F(EngineTest, EveryStepEndsAtAPauseAndTellsTheViewAtOnce) {
  PutUnit(*game_, 0, {"勇者"});
  PutUnit(*game_, 9, {"傀儡"});
  // With effects shown a hit pauses for 1000 ms and reports frames; the tests that leave this off
  // see a wait of 2100 ms.
  game_->options.show_effects = true;
  struct CountingView : BattleView {
    int events = 0;
    void Prepared(const BattleSnapshot&) override { ++events; }
    void Acted(int) override { ++events; }
    void Effect(int, int, const std::string&, int) override { ++events; }
    void Hit(const HitEvent&) override { ++events; }
    void Fell(int) override { ++events; }
    void Refreshed(const BattleSnapshot&) override { ++events; }
    void Progress(const BattleSnapshot&) override { ++events; }
    void Ended(const BattleEnd&) override { ++events; }
  } view;
  BattleRun run(*game_, view, hooks_->hooks);
  std::vector<int64_t> pauses;
  std::vector<int> frames;
  int steps = 0;
  while (!run.over()) {
    BattleStep step = run.Resume();
    ++steps;
    // The closing step has no pause, so it is left out of the lists: 28 steps, but 27 pauses.
    if (step.battle_ended) {
      EXPECT_TRUE(step.over);
      EXPECT_EQ(step.pause_ms, 0);
      continue;
    }
    pauses.push_back(step.pause_ms);
    frames.push_back(step.effect_frames);
  }
  // Prepared, 26 sweeps, one action (acted, effect, hit, fell, refreshed), ended.
  EXPECT_EQ(view.events, 1 + 26 + 5 + 1);
  // 13 sweep pauses, the hit's effect, 13 more sweeps, then the end.
  ASSERT_EQ(pauses.size(), 27u);
  EXPECT_EQ(steps, 28);
  // Index 12 follows the twelve pauses of sweeps 1 to 12. The hit in sweep 13 pauses before that
  // sweep's own pause, which is index 13.
  EXPECT_EQ(pauses[12], 1000);
  EXPECT_EQ(frames[12], 6) << "平砍 plays six frames over its pause";
  EXPECT_EQ(frames[11], 0);
  EXPECT_EQ(run.paused_ms(), 26 * 120 + 1000);
  // The run's ticks move with its pauses and not with real time: 12345 + 3120 + 1000 = 16465.
  EXPECT_EQ(run.ticks(), 12345u + 26 * 120 + 1000) << "the fake clock's ticks plus the pauses";
  EXPECT_TRUE(run.Resume().over) << "an ended run stays over";
}

// Every battle ends, also when no rule would have ended it.
TEST_F(EngineTest, WhenTheLastOfBothSidesFallInOneActionItIsADefeat) {
  // The hero's blow kills the hedgehog, whose counter-attack kills the hero.
  AddSkill(*game_, SkillRow("怒击").Chance("100").PowerGrowth("0").Effect("反击"));
  // Speed 50 is 51 at level 1, so this unit gains 131 a sweep and acts in sweep 8 (1048). The
  // other side would be due only in sweep 13, so the exchange begins with the hero's blow.
  AddClass(*game_, "刺客", {10, 1000, 0, 0, 1000, 0, 50});
  AddClass(*game_, "刺猬", {10, 1000, 0, 0, 1, 0, 0}, {"怒击"});
  PutUnit(*game_, 0, {"刺客"});
  PutUnit(*game_, 9, UnitSpec("刺猬", 1, "0,0,0,0,1"));
  game_->current_location = 2;
  BattleRun run(*game_, view_, hooks_->hooks);
  int steps = 0;
  // The cap turns a battle that never ends into a failed assertion instead of a test that hangs.
  while (!run.over() && steps < 1000) {
    run.Resume();
    ++steps;
  }
  ASSERT_TRUE(run.over()) << "the battle never ended";
  EXPECT_EQ(Hp(*game_, 0), 0);
  ASSERT_EQ(view_.ends.size(), 1u);
  EXPECT_EQ(view_.ends[0].summary.result, BattleResult::kDefeat);
  EXPECT_EQ(view_.ends[0].summary.actions, 1) << "it ends right after the action";
  // An ordinary end waits until a surviving unit is due again. With nobody alive that moment would
  // never come, so this case is decided straight after the action.
  EXPECT_EQ(run.end_reason(), BattleEndReason::kBothFell);
  EXPECT_EQ(hooks_->drops, 0);
  EXPECT_EQ(InfoInt(game_->info, kInfoStory), 0);
}

TEST_F(EngineTest, ABattleThatRunsTooLongIsADefeatWithAMessage) {
  // Two statues of two billion HP trading blows of 2: neither falls in time.
  AddClass(*game_, "石像", {2000000000, 0, 1000000, 0, 1, 1000000, 0});
  PutUnit(*game_, 0, {"石像"});
  PutUnit(*game_, 9, {"石像"});
  FleeingPacer pacer;
  EXPECT_EQ(Run(pacer), BattleResult::kDefeat);
  EXPECT_EQ(summary_.sweeps, kBattleSweepLimit);
  EXPECT_EQ(dialogs_.informed, (std::vector<std::string>{kBattleTimeoutMessage}));
  // The team is still alive, so the defeat comes from the sweep limit alone.
  EXPECT_GT(Hp(*game_, 0), 0);
  EXPECT_EQ(Cell(game_->battlefield, 9, "名称"), "") << "the after-battle reset ran";
}

// The parameter is the number of the wait at which the pacer flees.
class FleeTest : public EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(FleeTest, LeavesNothingBehind) {
  // The hero needs several hits: fleeing at wait n lands inside an action or
  // in a sweep's pause, by n.
  AddClass(*game_, "巨人", {100000, 1, 0, 0, 1, 0, 0});
  PutUnit(*game_, 0, UnitSpec("勇者", 2));
  // Even the smallest reward of 1 would turn this into 12, so an unchanged 11 shows that nothing
  // was paid.
  SetCell(game_->battlefield, 0, "经验", "11");
  PutUnit(*game_, 9, {"巨人"});
  game_->current_location = 4;
  // The chain is switched on with battles left, so the test also shows that fleeing stops it and
  // does not merely end the current fight.
  game_->options.auto_continue = true;
  SetInfoInt(game_->info, kInfoAutoBattles, 3);
  FleeingPacer pacer(GetParam());
  Chain(pacer);
  ASSERT_EQ(view_.ends.size(), 1u);
  const BattleEnd& end = view_.ends[0];
  EXPECT_EQ(end.summary.result, BattleResult::kFled);
  EXPECT_TRUE(end.return_to_rest);
  EXPECT_FALSE(end.next_battle);
  EXPECT_EQ(pacer.waits.size(), static_cast<std::size_t>(GetParam()));  // no wait after the flee
  EXPECT_EQ(Cell(game_->battlefield, 0, "经验"), "11");
  EXPECT_EQ(IntCell(game_->battlefield, 0, "等级"), 2);
  EXPECT_EQ(InfoInt(game_->info, kInfoStory), 0);
  // The count is kept as it was, since fleeing starts no further battle.
  EXPECT_EQ(InfoInt(game_->info, kInfoAutoBattles), 3);
  EXPECT_EQ(hooks_->drops, 0);
  EXPECT_EQ(hooks_->starts, 0);
  EXPECT_EQ(game_->current_location, -1);
  EXPECT_FALSE(game_->battle_running);
  EXPECT_EQ(Cell(game_->battlefield, 9, "名称"), "");
}

// Waits 1-12 are sweep pauses; 13 is the hero's first hit and 14 the giant's
// answer in the same sweep, 15 that sweep's pause; 28 the hero's second hit.
INSTANTIATE_TEST_SUITE_P(Waits, FleeTest, ::testing::Values(1, 5, 13, 14, 15, 28));

}  // namespace
}  // namespace tolvarn
