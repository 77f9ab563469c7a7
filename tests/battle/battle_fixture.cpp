/*
 * Builds small battle games by writing table rows directly, then plays them without real waiting.
 * A game comes from MakeBattleGame, and classes must be in it before units are placed, because a
 * unit copies its stats from its class row. Drive loops over a run: messages go to the dialogs,
 * the pause goes to the pacer, and a refusal from the pacer makes the player flee. Meanwhile
 * RecordingView turns the battle's events into text lines that tests can compare.
 */
#include "battle_fixture.h"

#include "battle/action.h"
#include "battle/battlefield.h"
#include "battle/session.h"
#include "content_fixture.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn::testing {

void AddClass(Game& game, const std::string& name, const BaseStats& stats,
              const std::vector<std::string>& skills) {
  Table& c = game.classes;
  // A known name is overwritten in place, so a test can redefine a class: adding 盗贼 with 85 血量
  // replaces the 80 given by MakeBattleGame. Units already placed keep the stats they copied.
  int row = c.FindRow(name);
  if (row < 0) row = c.AppendRow();
  SetCell(c, row, "职业", name);
  for (std::size_t i = 0; i < kBaseStats.size(); ++i) SetIntCell(c, row, kBaseStats[i], stats[i]);
  // Fills 技能5 to 技能10. Slots beyond the given skills are blanked, so a redefined class keeps none
  // of its old ones; a seventh skill would be ignored.
  for (int slot = 0; slot < 6; ++slot)
    SetCell(c, row, "技能" + Str(slot + 5),
            slot < static_cast<int>(skills.size()) ? skills[slot] : "");
}

// Unlike AddClass this appends without looking for the name, so adding a skill twice leaves two
// rows.
void AddSkill(Game& game, const SkillRow& s) {
  Table& t = game.skills;
  int row = t.AppendRow();
  SetCell(t, row, "名称", s.name);
  SetCell(t, row, "发动几率", s.chance);
  SetCell(t, row, "几率增幅", s.chance_growth);
  SetCell(t, row, "技能区域", s.area);
  SetCell(t, row, "攻击方式", s.targeting);
  SetCell(t, row, "等级伤害", s.power);
  SetCell(t, row, "伤害增幅", s.power_growth);
  SetCell(t, row, "技能特效", s.effect_name);
  SetCell(t, row, "技能效果", s.effect);
}

// The unit's class must already be in the class table. Battle columns such as 当前血量 are left alone,
// so a reused row keeps their old values.
void PutUnit(Game& game, int row, const UnitSpec& u) {
  Table& bf = game.battlefield;
  int class_row = game.classes.FindRow(u.class_name);
  SetCell(bf, row, "名称", u.name.empty() ? u.class_name : u.name);
  SetIntCell(bf, row, "等级", u.level);
  SetCell(bf, row, "职业", u.class_name);
  for (std::string_view stat : kBaseStats)
    SetCell(bf, row, stat, Cell(game.classes, class_row, stat));
  SetCell(bf, row, "性别", row < kTeamRows ? "男" : "");
  SetCell(bf, row, "能力值", u.abilities);
  SetCell(bf, row, "技能等级", u.skill_levels);
  SetCell(bf, row, "经验", "0");
}

void PutPreparedUnit(Game& game, int row, const UnitSpec& u) {
  PutUnit(game, row, u);
  Table& bf = game.battlefield;
  SetCell(bf, row, "战场属性", EquipmentBonusText(bf, row));
  SetCell(bf, row, "进攻进度条", "");
  SetCell(bf, row, "BUFF", "");
  SetCell(bf, row, "DEBUFF", "");
  // Comes last so that MaxHp works on a row whose other columns are already filled.
  SetIntCell(bf, row, "当前血量", MaxHp(game, row));
}

void SetHp(Game& game, int row, int64_t hp) { SetIntCell(game.battlefield, row, "当前血量", hp); }
int64_t Hp(const Game& game, int row) { return IntCell(game.battlefield, row, "当前血量"); }

std::unique_ptr<Game> MakeBattleGame() {
  auto game = std::make_unique<Game>();
  game->clock = std::make_shared<FakeClock>();
  LoadShippedContent(*game);
  AddClass(*game, "剑士", {100, 20, 5, 5, 50, 10, 20});
  AddClass(*game, "盗贼", {80, 18, 3, 5, 50, 10, 20});
  AddClass(*game, "果蝇", {30, 8, 1, 0, 40, 10, 30});
  AddClass(*game, "史莱姆", {40, 8, 2, 0, 30, 5, 0});
  game->current_location = 1;
  // Lets a test construct a BattleRun directly; one that begins with StartBattle sets this back to
  // false first.
  game->battle_running = true;
  return game;
}

// The cast is unchecked: the game's clock must be a FakeClock or derived from it.
FakeClock& ClockOf(Game& game) { return static_cast<FakeClock&>(*game.clock); }
Dice GameDice(Game& game) { return Dice{game.rng, *game.clock}; }

namespace {

std::string SnapshotLine(const char* what, const BattleSnapshot& s) {
  std::string line = what;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const UnitSnapshot& u = s.units[row];
    // Skips empty rows. A fallen unit still has its max_hp and stays in the line, for example as "
    // 9:0/80@35".
    if (u.max_hp == 0 && !u.alive) continue;
    line += " " + Str(row) + ":" + Str(u.hp) + "/" + Str(u.max_hp) + "@" + Str(u.progress_value);
    if (!u.status_label.empty()) line += "[" + u.status_label + "]";
  }
  return line;
}

}  // namespace

void RecordingView::Prepared(const BattleSnapshot& s) {
  ++prepared;
  last = s;
  lines.push_back(SnapshotLine("prepared", s));
}
void RecordingView::Acted(int actor_row) {
  acted.push_back(actor_row);
  lines.push_back("acted " + Str(actor_row));
}
void RecordingView::Effect(int actor_row, int target_row, const std::string& name, int frames) {
  effects.push_back(Str(actor_row) + ">" + Str(target_row) + " " + name + " " + Str(frames));
  lines.push_back("effect " + effects.back());
}
void RecordingView::Hit(const HitEvent& h) {
  hits.push_back(h);
  // The first matching flag names the hit, so a critical heal is logged as "heal" and a missed
  // critical as "miss".
  std::string kind = h.heal       ? "heal"
                     : h.dispel   ? "dispel"
                     : h.missed   ? "miss"
                     : h.critical ? "crit"
                                  : "hit";
  lines.push_back("hit " + Str(h.actor_row) + ">" + Str(h.target_row) + " " + kind + " " +
                  Str(h.damage) + " hp " + Str(h.target_hp) + "/" + Str(h.target_max_hp));
}
void RecordingView::Fell(int row) {
  fell.push_back(row);
  lines.push_back("fell " + Str(row));
}
void RecordingView::Refreshed(const BattleSnapshot& s) {
  ++refreshed;
  last = s;
  lines.push_back(SnapshotLine("refreshed", s));
}
void RecordingView::Progress(const BattleSnapshot& s) {
  ++progress;
  last = s;
  // Sweeps are counted and kept in last even when they are not logged.
  if (log_progress) lines.push_back(SnapshotLine("sweep", s));
}
void RecordingView::Ended(const BattleEnd& end) {
  ends.push_back(end);
  const BattleSummary& s = end.summary;
  std::string result = s.result == BattleResult::kVictory  ? "victory"
                       : s.result == BattleResult::kDefeat ? "defeat"
                                                           : "fled";
  lines.push_back("ended " + result + " exp " + Str(s.experience) + " levels " +
                  Str(static_cast<int64_t>(s.levelled_rows.size())) + " sweeps " + Str(s.sweeps) +
                  " actions " + Str(s.actions) + (end.return_to_rest ? " rest" : "") +
                  (end.next_battle ? " next" : ""));
}

bool FleeingPacer::Wait(int64_t ms) {
  // Recorded before the test, so the pause fled at is in waits and in total_ms. With flee_at 3 the
  // first two calls return true and the third false; 0 flees at the first pause, just as 1 does.
  waits.push_back(ms);
  return flee_at_ < 0 || static_cast<int64_t>(waits.size()) < flee_at_;
}

int64_t FleeingPacer::total_ms() const {
  int64_t total = 0;
  for (int64_t w : waits) total += w;
  return total;
}

void Drive(BattleRun& run, FleeingPacer& pacer, Dialogs& dialogs) {
  while (!run.over()) {
    BattleStep step = run.Resume();
    for (const std::string& text : step.messages) dialogs.Inform(text);
    // The end of a battle gives no pause.
    if (step.over || step.battle_ended) continue;
    if (!pacer.Wait(step.pause_ms)) {
      for (const std::string& text : run.Flee().messages) dialogs.Inform(text);
    }
  }
}

BattleResult RunBattle(Game& game, FleeingPacer& pacer, BattleView& view, Dialogs& dialogs,
                       const BattleHooks& hooks, BattleSummary* summary, bool* return_to_rest) {
  BattleRun run(game, view, hooks, BattleRun::Mode::kOneBattle);
  Drive(run, pacer, dialogs);
  if (summary) *summary = run.summary();
  if (return_to_rest) *return_to_rest = run.return_to_rest();
  return run.summary().result;
}

void RunBattleChain(Game& game, FleeingPacer& pacer, BattleView& view, Dialogs& dialogs,
                    const BattleHooks& hooks) {
  BattleRun run(game, view, hooks);
  Drive(run, pacer, dialogs);
}

std::unique_ptr<CountingHooks> MakeCountingHooks(std::vector<UnitSpec> enemies) {
  auto counting = std::make_unique<CountingHooks>();
  // The hooks count through this raw pointer, so the returned object must outlive every run that
  // uses them, even a run holding copies. Moving the unique_ptr is fine, since the object stays
  // where it is on the heap.
  CountingHooks* c = counting.get();
  c->hooks.generate_drop = [c](Game&, Dice) {
    ++c->drops;
    return DropOutcome::kNone;
  };
  c->hooks.start_battle = [c, enemies](Game& game, Dice) {
    ++c->starts;
    // Enemies fill consecutive rows from kTeamRows on; rows beyond the list are not cleared.
    for (std::size_t i = 0; i < enemies.size(); ++i)
      PutUnit(game, kTeamRows + static_cast<int>(i), enemies[i]);
    game.battle_running = true;
    return StartResult{true, ""};
  };
  return counting;
}

bool Act(Game& game, int row, BattleView& view, FleeingPacer& pacer, Dialogs& dialogs) {
  BattleContext context(game, view);
  context.Sync();
  context.MarkShownAlive();
  // Outside a run the action draws from the game's own generator and clock.
  ActionRun action(context, GameDice(game), row);
  // The loop below tests whether a pause came back, not its length, so a pause of 0 ms is also
  // flushed and handed to the pacer.
  bool done = true;
  // The table is written back at every pause, as a battle step does.
  while (std::optional<int64_t> pause = action.Resume(context)) {
    context.Flush();
    if (!pacer.Wait(*pause)) {
      done = false;
      break;
    }
  }
  // Writes back what the action did after its last pause, which the loop never flushes because the
  // final Resume returns no pause.
  context.Flush();
  for (const std::string& text : context.TakeMessages()) dialogs.Inform(text);
  return done;
}

}  // namespace tolvarn::testing
