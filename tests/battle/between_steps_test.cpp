// The window saves between two battle steps (the cycle, 手动保存, a close):
// whatever step the battle stopped at, the picture a save takes is whole,
// never half an action or half a battle end.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/battlefield.h"
#include "battle/engine.h"
#include "battle/statuses.h"
#include "battle_fixture.h"
#include "model/stats.h"
#include "model/text.h"
#include "persistence/files.h"
#include "persistence/save.h"

namespace tolvarn {
namespace {

using testing::AddClass;
using testing::AddSkill;
using testing::MakeBattleGame;
using testing::PutUnit;
using testing::SkillRow;
using testing::UnitSpec;

bool WellFormedStatusCell(const std::string& cell) {
  for (const std::string& entry : Split(cell, ",")) {
    if (entry.empty()) continue;
    bool known = false;
    for (int n = 1; n <= 3; ++n) {
      for (std::string_view name : kHarmfulStatuses)
        known = known || entry == std::string(name) + Str(n);
      for (std::string_view name : kBeneficialStatuses)
        known = known || entry == std::string(name) + Str(n);
    }
    if (!known) return false;
  }
  return cell.empty() || cell.back() == ',';
}

constexpr int kChained = 12;  // battles after the first

class BetweenStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = MakeBattleGame();
    folder_ =
        std::filesystem::temp_directory_path() /
        ("tolvarn_battle_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(folder_);
    game_->folder = folder_;
    AddSkill(*game_, SkillRow("守护术").Chance("50").Effect("守护"));
    AddSkill(*game_, SkillRow("火焰").Chance("50").Effect("灼伤"));
    // Level 100 needs 30001 experience: nobody levels, so every member's
    // experience counts the battles won.
    AddClass(*game_, "不死者", {1000000, 60, 0, 0, 100, 0, 10}, {"守护术"});
    AddClass(*game_, "靶子", {120, 5, 0, 0, 100, 0, 5}, {"火焰"});
    for (int row : {0, 4, 8}) PutUnit(*game_, row, UnitSpec("不死者", 100, "0,0,0,0,1"));
    enemies_ = {UnitSpec("靶子", 1, "0,0,0,0,1"), UnitSpec("靶子", 1, "0,0,0,0,1"),
                UnitSpec("靶子", 1, "0,0,0,0,1")};
    hooks_ = testing::MakeCountingHooks(enemies_);
    hooks_->hooks.start_battle(*game_, testing::GameDice(*game_));
    hooks_->starts = 0;
    game_->options.auto_continue = true;
    SetInfoInt(game_->info, kInfoAutoBattles, kChained);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The checks on one picture; a message for the first thing wrong, or "".
  std::string Inconsistency(const Game& s, bool running) {
    const Table& bf = s.battlefield;
    int64_t experience = IntCell(bf, 0, "经验");
    for (int row : {4, 8})
      if (IntCell(bf, row, "经验") != experience || Cell(bf, row, "等级") != "100")
        return "the team was rewarded in part";
    int64_t used = kChained - InfoInt(s.info, kInfoAutoBattles);
    bool enemies_placed = !Cell(bf, 9, "名称").empty();
    if (running != enemies_placed) return "the running flag and the enemy rows disagree";
    // Each battle is won (one experience a win at location 1); the counter
    // falls with each chained start.
    if (used - experience != (running ? 0 : -1)) return "counter and rewards disagree";
    if ((InfoInt(s.info, kInfoStory) == 1) != (experience >= 1)) return "story without rewards";
    for (int row = 0; row < kBattlefieldRows; ++row) {
      if (!WellFormedStatusCell(Cell(bf, row, "BUFF")) ||
          !WellFormedStatusCell(Cell(bf, row, "DEBUFF")))
        return "a torn status cell in row " + Str(row);
      int64_t hp = IntCell(bf, row, "当前血量");
      int64_t max_hp = LeveledStat(game_->classes, bf, row, "血量") +
                       ParseBonusText(Cell(bf, row, "战场属性"))[kBonusHp];
      if (hp < 0 || (IntCell(bf, row, "血量") > 0 && hp > max_hp))
        return "HP out of range in row " + Str(row);
    }
    return "";
  }

  std::unique_ptr<Game> game_;
  std::filesystem::path folder_;
  std::vector<UnitSpec> enemies_;
  std::unique_ptr<testing::CountingHooks> hooks_;
};

TEST_F(BetweenStepsTest, SavesBetweenAnyTwoStepsSeeAWholeState) {
  testing::RecordingView view;
  ScriptedDialogs dialogs;
  BattleRun run(*game_, view, hooks_->hooks);
  int pictures = 0, saves = 0;
  std::string first_problem;
  while (!run.over()) {
    BattleStep step = run.Resume();
    for (const std::string& text : step.messages) dialogs.Inform(text);
    const Game& snapshot = *game_;  // what a save built now would read
    ++pictures;
    std::string problem = Inconsistency(snapshot, game_->battle_running);
    if (first_problem.empty() && !problem.empty())
      first_problem = problem + " after step " + Str(pictures);
    if (pictures % 25 == 0 && SaveGameNow(*game_, 1)) ++saves;
    game_->options.show_effects = pictures % 2 == 0;  // the window's check box
  }

  EXPECT_EQ(first_problem, "");
  EXPECT_GT(pictures, 50);
  EXPECT_GT(saves, 0);
  ASSERT_EQ(view.ends.size(), static_cast<std::size_t>(kChained + 1));
  for (const BattleEnd& end : view.ends) EXPECT_EQ(end.summary.result, BattleResult::kVictory);
  EXPECT_EQ(hooks_->starts, kChained);
  EXPECT_EQ(IntCell(game_->battlefield, 0, "经验"), kChained + 1);
  EXPECT_TRUE(std::filesystem::exists(folder_ / PathOfUtf8(kSaveFile)));
}

TEST_F(BetweenStepsTest, FleeingBetweenStepsEndsAtOnceAndLeavesAWholeState) {
  for (int steps : {1, 2, 7, 40, 120}) {
    SetUp();
    testing::RecordingView view;
    BattleRun run(*game_, view, hooks_->hooks);
    for (int i = 0; i < steps; ++i) run.Resume();
    ASSERT_FALSE(run.over()) << steps;
    BattleStep fled = run.Flee();
    EXPECT_TRUE(fled.over);
    EXPECT_TRUE(run.over());
    ASSERT_FALSE(view.ends.empty()) << steps;
    EXPECT_EQ(view.ends.back().summary.result, BattleResult::kFled);
    // The battles won before the flight keep their rewards and their count.
    const int64_t won = static_cast<int64_t>(view.ends.size()) - 1;
    EXPECT_EQ(IntCell(game_->battlefield, 0, "经验"), won) << steps;
    EXPECT_EQ(InfoInt(game_->info, kInfoAutoBattles), kChained - won) << steps;
    EXPECT_EQ(game_->current_location, -1);
    EXPECT_FALSE(game_->battle_running);
    EXPECT_EQ(Cell(game_->battlefield, 9, "名称"), "") << "the enemy rows are emptied";
    for (int row = 0; row < kBattlefieldRows; ++row) {
      EXPECT_TRUE(WellFormedStatusCell(Cell(game_->battlefield, row, "BUFF")));
      EXPECT_TRUE(WellFormedStatusCell(Cell(game_->battlefield, row, "DEBUFF")));
    }
    TearDown();
  }
}

TEST_F(BetweenStepsTest, ACellChangedBetweenStepsIsWhatTheBattleGoesOnFrom) {
  testing::RecordingView view;
  BattleRun run(*game_, view, hooks_->hooks);
  for (int i = 0; i < 5; ++i) run.Resume();
  ASSERT_FALSE(run.over());
  // Far behind: a battle still fighting on what it read before would write
  // its own progress back at the next sweep.
  SetIntCell(game_->battlefield, 0, "进攻进度条", -100000);
  int sweeps = 0;
  for (int i = 0; i < 40 && !run.over(); ++i) {
    if (run.Resume().battle_ended) break;  // the next battle starts afresh
    int64_t progress = IntCell(game_->battlefield, 0, "进攻进度条");
    ASSERT_LT(progress, -90000) << "after step " << i;
    sweeps += progress > -100000;
  }
  EXPECT_GT(sweeps, 0) << "the sweeps went on from the changed progress";
}

// Draws nothing: asks for no snapshot, but hears every event.
class CountingSilentView : public SilentBattleView {
 public:
  void Refreshed(const BattleSnapshot& s) override {
    ++refreshed;
    named = named || !s.units[0].name.empty();
  }
  int refreshed = 0;
  bool named = false;
};

TEST_F(BetweenStepsTest, AViewThatDrawsNoSnapshotGetsTheEventsWithoutOne) {
  CountingSilentView silent;
  testing::RecordingView drawing;
  for (BattleView* view : std::initializer_list<BattleView*>{&silent, &drawing}) {
    SetUp();
    BattleRun run(*game_, *view, hooks_->hooks, BattleRun::Mode::kOneBattle);
    while (!run.over()) run.Resume();
    TearDown();
  }
  EXPECT_GT(silent.refreshed, 0);
  EXPECT_EQ(silent.refreshed, drawing.refreshed);
  EXPECT_FALSE(silent.named);
  EXPECT_EQ(drawing.last.units[0].name, "不死者");
}

// tolvarn-cli writes the battlefield back only when a battle ends, and runs on through the
// pauses: the battle must be the same one, event for event, and leave the same tables behind.
TEST_F(BetweenStepsTest, WritingBackOnlyAtTheEndFightsTheSameBattle) {
  struct Run {
    testing::RecordingView view;
    std::vector<std::string> messages;
    BattleSummary summary;
    std::vector<std::vector<std::string>> battlefield;
    int64_t hp_changes_seen_between_steps = 0;
  };
  Run every_step, at_end, through;
  for (Run* r : {&every_step, &at_end, &through}) {
    SetUp();
    r->view.log_progress = true;
    BattleRun run(*game_, r->view, hooks_->hooks, BattleRun::Mode::kOneBattle);
    if (r == &at_end) run.WriteBackAtBattleEndOnly();
    if (r == &through) run.RunThroughPauses();
    // The preparation writes the full HP into the table; what follows is the fight.
    for (std::string& text : run.Resume().messages) r->messages.push_back(std::move(text));
    const std::string enemy_hp = Cell(game_->battlefield, 9, "当前血量");
    while (!run.over()) {
      for (std::string& text : run.Resume().messages) r->messages.push_back(std::move(text));
      if (!run.over() && Cell(game_->battlefield, 9, "当前血量") != enemy_hp)
        ++r->hp_changes_seen_between_steps;
    }
    r->summary = run.summary();
    for (int row = 0; row < kBattlefieldRows; ++row)
      r->battlefield.push_back(game_->battlefield.Row(row));
    TearDown();
  }
  EXPECT_GT(every_step.hp_changes_seen_between_steps, 0);
  EXPECT_EQ(at_end.hp_changes_seen_between_steps, 0) << "written back only at the end";
  EXPECT_EQ(at_end.view.lines, every_step.view.lines);
  EXPECT_EQ(at_end.view.acted, every_step.view.acted);
  EXPECT_EQ(at_end.view.effects, every_step.view.effects);
  EXPECT_EQ(at_end.messages, every_step.messages);
  EXPECT_EQ(at_end.summary.sweeps, every_step.summary.sweeps);
  EXPECT_EQ(at_end.summary.actions, every_step.summary.actions);
  EXPECT_EQ(at_end.summary.experience, every_step.summary.experience);
  EXPECT_EQ(at_end.battlefield, every_step.battlefield);
  EXPECT_EQ(through.hp_changes_seen_between_steps, 0);
  EXPECT_EQ(through.view.lines, every_step.view.lines);
  EXPECT_EQ(through.messages, every_step.messages);
  EXPECT_EQ(through.summary.sweeps, every_step.summary.sweeps);
  EXPECT_EQ(through.summary.actions, every_step.summary.actions);
  EXPECT_EQ(through.battlefield, every_step.battlefield);
}

}  // namespace
}  // namespace tolvarn
