// Recorded battles fought again: a replay set up from a record (as its line
// in the history file gives it back) draws the same numbers as the original,
// so its log is the original's line for line; and a replay changes nothing of
// the game it came from.
#include "battle/battle_record.h"

#include <gtest/gtest.h>

#include "battle/engine.h"
#include "battle_fixture.h"
#include "equipment/items.h"
#include "model/dialogs.h"
#include "model/text.h"
#include "persistence/battle_history_file.h"

namespace tolvarn {
namespace {

using testing::AddClass;
using testing::AddSkill;
using testing::ClockOf;
using testing::MakeBattleGame;
using testing::PutUnit;
using testing::SkillRow;
using testing::UnitSpec;

void AddSkirmishContent(Game& game) {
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
  AddSkill(game, SkillRow("怒击").Chance("10").ChanceGrowth("1").PowerGrowth("1").Effect("反击"));
  AddClass(game, "法师", {90, 40, 4, 10, 60, 8, 15}, {"火球", "守护之光"});
  AddClass(game, "牧师", {110, 24, 6, 5, 55, 8, 10}, {"圣疗"});
  AddClass(game, "盗贼", {85, 26, 4, 20, 70, 50, 30}, {"背刺"});
  AddClass(game, "毒蛇", {60, 14, 3, 5, 55, 60, 25}, {"毒牙"});
  AddClass(game, "泥怪", {80, 10, 8, 0, 45, 4, 5}, {"粘液", "怒击"});
}

// Battle n of the hundred: a team and a group that differ from battle to
// battle, and the clock, generator and options of its own.
void SetUpBattle(Game& game, int n) {
  AddSkirmishContent(game);
  ClockOf(game).ticks = 1000u + static_cast<uint32_t>(n) * 7919u;
  game.rng.Seed(static_cast<uint32_t>(n) * 2654435761u);
  game.current_location = 1 + n % 30;
  game.options.show_effects = n % 3 == 0;
  game.options.auto_pickup = n % 2 == 0;
  game.drop_chance = 60;
  game.battle_tick_delay = n % 5 == 0 ? 1 : 120;
  for (int i = 0; i < n % 7; ++i) game.items.AppendRow();
  if (n % 11 == 0)
    for (int i = 0; i < kDropRowLimit; ++i) game.items.AppendRow();
  const char* team[] = {"法师", "牧师", "盗贼"};
  for (int i = 0; i < 1 + n % 3; ++i) {
    UnitSpec unit(team[(n + i) % 3], 2 + (n + i) % 4, "1,1,1,1,2,1");
    unit.name = std::string("佣兵") + Str(i + 1);
    PutUnit(game, 6 + i, unit);
  }
  const char* monsters[] = {"毒蛇", "泥怪"};
  for (int i = 0; i < 1 + n % 4; ++i)
    PutUnit(game, 9 + (i * 4) % 9,
            UnitSpec(monsters[(n + i) % 2], 1 + (n * 3 + i) % 4, "0,0,0,0,2,2"));
}

struct Recorded {
  BattleRecord record;
  std::vector<std::string> log;
  // Every event the window would draw, with its picture of the battlefield
  // (every unit's HP, bars, progress and statuses), sweeps included.
  std::vector<std::string> events;
};

// Fights the battle pause by pause as the window does. The player switches
// 显示技能效果 after switch_at pauses and flees after flee_at pauses (-1: never).
Recorded FightAndRecord(Game& game, int switch_at, int flee_at) {
  testing::RecordingView drawn;
  drawn.log_progress = true;
  BattleRecorder recorder(game, drawn, "test");
  BattleRun run(game, recorder);
  int pauses = 0;
  while (!run.over()) {
    if (pauses == flee_at) {
      run.Flee();
      break;
    }
    if (pauses == switch_at) game.options.show_effects = !game.options.show_effects;
    if (run.Resume().pause_ms > 0) ++pauses;
  }
  EXPECT_TRUE(recorder.last());
  return Recorded{*recorder.last(), recorder.last_log(), drawn.lines};
}

TEST(BattleReplayTest, AHundredRecordedBattlesReplayLineForLine) {
  int fled = 0, switched = 0, won = 0;
  for (int n = 1; n <= 100; ++n) {
    SCOPED_TRACE("battle " + Str(n));
    auto game = MakeBattleGame();
    SetUpBattle(*game, n);
    const int switch_at = n % 4 == 1 ? 5 + n % 13 : -1;
    const int flee_at = n % 9 == 4 ? 3 + n % 17 : -1;
    Recorded original = FightAndRecord(*game, switch_at, flee_at);
    ASSERT_EQ(game->history.records.size(), 1u);
    if (original.record.result == HistoryResult::kFled) ++fled;
    if (original.record.result == HistoryResult::kWon) ++won;
    if (!original.record.effect_switches.empty()) ++switched;

    // Through the file's line, as a later start reads it back.
    std::optional<BattleRecord> read = ParseBattleRecord(FormatBattleRecord(original.record));
    ASSERT_TRUE(read);
    ASSERT_EQ(*read, original.record);

    auto other = MakeBattleGame();  // another game with the same content
    AddSkirmishContent(*other);
    const std::vector<std::string> replayed = ReplayLog(*other, *read);
    ASSERT_EQ(replayed.size(), original.log.size());
    for (std::size_t i = 0; i < replayed.size(); ++i)
      ASSERT_EQ(replayed[i], original.log[i]) << "line " << i + 1;
    const LogDigest digest = DigestOf(replayed);
    EXPECT_EQ(digest.value(), read->log_hash);
    EXPECT_EQ(digest.lines(), read->log_lines);

    // Picture for picture: the same events with the same battlefield.
    testing::RecordingView drawn;
    drawn.log_progress = true;
    BattleReplay replay(*other, *read, drawn);
    while (!replay.over()) replay.Resume();
    ASSERT_EQ(drawn.lines.size(), original.events.size());
    for (std::size_t i = 0; i < drawn.lines.size(); ++i)
      ASSERT_EQ(drawn.lines[i], original.events[i]) << "event " << i + 1;
  }
  // The hundred cover what a replay must reproduce.
  EXPECT_GT(fled, 3);
  EXPECT_GT(switched, 5);
  EXPECT_GT(won, 10);
}

TEST(BattleReplayTest, EveryBattleOfAnAutomaticChainReplays) {
  auto game = MakeBattleGame();
  SetUpBattle(*game, 7);
  game->options.auto_continue = true;
  SetInfoInt(game->info, kInfoAutoBattles, 3);
  // The next battle's group is drawn on the battle's generator, as StartBattle's is.
  BattleHooks hooks = DefaultBattleHooks();
  hooks.start_battle = [](Game& g, Dice dice) {
    PutUnit(g, 10, UnitSpec("毒蛇", dice.rng.Rand(1, 4), "0,0,0,0,2,2"));
    PutUnit(g, 13, UnitSpec("泥怪", dice.rng.Rand(1, 4), "0,0,0,0,2,2"));
    g.battle_running = true;
    return StartResult{true, ""};
  };
  SilentBattleView silent;
  BattleRecorder recorder(*game, silent, "test");
  std::vector<std::vector<std::string>> logs;
  BattleRun run(*game, recorder, hooks);
  while (!run.over())
    if (run.Resume().battle_ended) logs.push_back(recorder.last_log());
  ASSERT_EQ(game->history.records.size(), 4u);
  ASSERT_EQ(logs.size(), 4u);
  for (std::size_t i = 0; i < logs.size(); ++i) {
    SCOPED_TRACE("battle " + Str(static_cast<int>(i) + 1));
    EXPECT_EQ(ReplayLog(*game, game->history.records[i]), logs[i]);
  }
}

TEST(BattleReplayTest, AReplayChangesNothingOfTheGameAndGivesNothing) {
  auto game = MakeBattleGame();
  SetUpBattle(*game, 2);
  FightAndRecord(*game, -1, -1);
  const BattleRecord record = game->history.records.back();
  const Table battlefield = game->battlefield, items = game->items, info = game->info;
  const uint32_t rng = game->rng.state();
  SilentBattleView silent;
  BattleReplay replay(*game, record, silent);
  while (!replay.over()) replay.Resume();
  EXPECT_TRUE(replay.same_content());
  EXPECT_EQ(game->battlefield, battlefield);
  EXPECT_EQ(game->items, items);
  EXPECT_EQ(game->info, info);
  EXPECT_EQ(game->rng.state(), rng);
  EXPECT_EQ(game->history.records.size(), 1u);
}

TEST(BattleReplayTest, ARecordKnowsWhatEachMemberDid) {
  auto game = MakeBattleGame();
  SetUpBattle(*game, 3);
  Recorded r = FightAndRecord(*game, -1, -1);
  int64_t dealt = 0;
  for (const MemberRecord& m : r.record.members) dealt += m.dealt;
  EXPECT_FALSE(r.record.members.empty());
  EXPECT_GT(dealt, 0);
  EXPECT_EQ(r.record.sweeps > 0, true);
  const LifetimeStats& stats = game->history.stats;
  EXPECT_EQ(stats.Overall().fought, 1);
  EXPECT_EQ(stats.locations.at(r.record.location).fought, 1);
}

TEST(BattleReplayTest, OtherContentIsNoticed) {
  auto game = MakeBattleGame();
  SetUpBattle(*game, 5);
  FightAndRecord(*game, -1, -1);
  auto other = MakeBattleGame();
  AddSkirmishContent(*other);
  AddClass(*other, "法师", {91, 40, 4, 10, 60, 8, 15}, {"火球", "守护之光"});
  SilentBattleView silent;
  BattleReplay replay(*other, game->history.records.back(), silent);
  EXPECT_FALSE(replay.same_content());
}

}  // namespace
}  // namespace tolvarn
