/*
 * Writes a battle down while it is fought and fights it again from what was written. The recorder
 * passes the events on to the inner view, keeping the starting cells, each member's tallies and
 * the hits at which effects were switched; the battle's summary then completes the record. The
 * replay fills a game of its own from that record, restores generator, clock and options, and only
 * then builds the run. Both sides count hits the same way, which is what puts the effect switches
 * back in their places.
 */
#include "battle/battle_record.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "battle/battlefield.h"
#include "equipment/items.h"

namespace tolvarn {
namespace {

std::string TimeText(const DateTime& t) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return buffer;
}

std::string_view DropWord(DropOutcome drop) {
  switch (drop) {
    case DropOutcome::kTaken:
      return "taken";
    case DropOutcome::kListFull:
      return "full";
    case DropOutcome::kLeftBehind:
      return "left";
    case DropOutcome::kNone:
      break;
  }
  return "none";
}

// The order decides: fleeing comes before a timeout, a timeout before both sides falling, and only
// then does victory or defeat count.
HistoryResult ResultOf(const BattleSummary& s) {
  if (s.result == BattleResult::kFled) return HistoryResult::kFled;
  if (s.timed_out) return HistoryResult::kTimeout;
  if (s.both_fell) return HistoryResult::kBothFell;
  return s.result == BattleResult::kVictory ? HistoryResult::kWon : HistoryResult::kLost;
}

// Returns nullptr for a row that had no living unit at the start, so callers test the result. The
// pointer holds only while members is not resized.
MemberRecord* MemberOf(BattleRecord& record, int row) {
  for (MemberRecord& m : record.members)
    if (m.row == row) return &m;
  return nullptr;
}

// Writes a battle's log lines down as the engine tells them.
class LogView : public BattleView {
 public:
  explicit LogView(int location) : location_(location) {}
  void Prepared(const BattleSnapshot& s) override { log_.Prepared(s, location_); }
  void Acted(int row) override { log_.Acted(row); }
  void Hit(const HitEvent& hit) override { log_.Hit(hit); }
  void Fell(int row) override { log_.Fell(row); }
  void Refreshed(const BattleSnapshot& s) override { log_.Refreshed(s); }
  void Progress(const BattleSnapshot& s) override { log_.Progress(s); }
  void Ended(const BattleEnd& end) override { log_.Ended(end.summary); }
  std::vector<std::string> TakeLines() { return log_.TakeLines(); }

 private:
  int location_;
  BattleLogText log_;
};

}  // namespace

// Each cell ends with \x1f, so text moved from one cell to its neighbour changes the digest. The
// \x1e line after each table does the same for a row moved from the end of the classes to the
// start of the skills.
uint64_t ContentHash(const Game& game) {
  LogDigest digest;
  for (const Table* table : {&game.classes, &game.skills}) {
    for (int row = 0; row < table->RowCount(); ++row) {
      std::string line;
      for (int c = 0; c < table->ColumnCount(); ++c) {
        line += table->Cell(row, c);
        line += '\x1f';
      }
      digest.Add(line);
    }
    digest.Add("\x1e");
  }
  return digest.value();
}

LogDigest DigestOf(const std::vector<std::string>& lines) {
  LogDigest digest;
  for (const std::string& line : lines) digest.Add(line);
  return digest;
}

BattleRecorder::BattleRecorder(Game& game, BattleView& inner, std::string source,
                               bool add_to_history)
    : game_(game),
      inner_(inner),
      source_(std::move(source)),
      add_to_history_(add_to_history),
      content_hash_(ContentHash(game)) {}

void BattleRecorder::Prepared(const BattleSnapshot& snapshot) {
  // The generator and the battle's clock it starts from come with its summary.
  under_way_ = true;
  // One recorder serves a whole chain of battles, so each starts from an empty record.
  record_ = BattleRecord{};
  record_.source = source_;
  record_.location = game_.current_location;
  record_.tick_delay = game_.battle_tick_delay;
  record_.drop_chance = game_.drop_chance;
  record_.effects_at_start = game_.options.show_effects;
  record_.content_hash = content_hash_;
  const Table& bf = game_.battlefield;
  // Ties the record's number of cells to the column list that the replay uses to put them back.
  static_assert(kRecordedColumns == kCharacterColumns.size());
  const std::array<int, kRecordedColumns> columns = BattlefieldColumns::Of(bf).record;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    std::vector<std::string>& cells = record_.units[static_cast<std::size_t>(row)];
    cells.clear();
    // A column the table lacks is stored as an empty cell, so that the later cells keep their
    // positions.
    for (int column : columns) cells.push_back(column >= 0 ? bf.Cell(row, column) : std::string());
  }
  for (int row = 0; row < kTeamRows; ++row) {
    const UnitSnapshot& u = snapshot.units[static_cast<std::size_t>(row)];
    // Only units alive at the start become members; damage, healing and kills of other team rows
    // are not tallied.
    if (u.alive) record_.members.push_back(MemberRecord{.row = row, .name = u.name});
  }
  for (int row = 0; row < kBattlefieldRows; ++row)
    hp_[static_cast<std::size_t>(row)] = snapshot.units[static_cast<std::size_t>(row)].hp;
  actor_ = -1;
  effect_shown_ = false;
  effects_now_ = record_.effects_at_start;
  hits_ = 0;
  log_.Prepared(snapshot, record_.location);
  inner_.Prepared(snapshot);
}

void BattleRecorder::Acted(int actor_row) {
  actor_ = actor_row;
  log_.Acted(actor_row);
  inner_.Acted(actor_row);
}

void BattleRecorder::Effect(int actor_row, int target_row, const std::string& effect_name,
                            int frames) {
  // Comes before the hit it belongs to; Hit reads this flag and clears it.
  effect_shown_ = true;
  inner_.Effect(actor_row, target_row, effect_name, frames);
}

void BattleRecorder::Hit(const HitEvent& hit) {
  // Whether this hit was shown with its effect: 显示技能效果 as the hit read it.
  const bool shown = std::exchange(effect_shown_, false);
  // The first hit settles the starting value, in place of the option read at Prepared, which may
  // have been switched since. After that, only the 1-based numbers of hits that differ from the
  // one before are kept: shown, shown, not, not, shown gives a start of true and switches at 3 and
  // 5.
  if (++hits_ == 1) {
    record_.effects_at_start = shown;
  } else if (shown != effects_now_) {
    record_.effect_switches.push_back(hits_);
  }
  effects_now_ = shown;

  // Only hits that do damage count as dealt or taken; a heal's damage is negative and would lower
  // the sums.
  const bool landed = !hit.missed && !hit.heal && !hit.dispel;
  const std::size_t target =
      static_cast<std::size_t>(std::clamp(hit.target_row, 0, kBattlefieldRows - 1));
  if (MemberRecord* actor =
          hit.actor_row < kTeamRows ? MemberOf(record_, hit.actor_row) : nullptr) {
    // Damage a member does to its own side is left out of dealt, though it still counts as taken
    // by the one struck.
    if (landed && hit.target_row >= kTeamRows) actor->dealt += hit.damage;
    // Counts the health really gained, not the amount of the heal: a unit at 90 healed by 40 that
    // ends at 100 adds 10.
    if (hit.heal) actor->healed += std::max<int64_t>(0, hit.target_hp - hp_[target]);
  }
  if (MemberRecord* struck =
          hit.target_row < kTeamRows ? MemberOf(record_, hit.target_row) : nullptr)
    if (landed) struck->taken += hit.damage;
  // Updated after the healing is worked out, which needs the health from before this hit.
  hp_[target] = hit.target_hp;
  log_.Hit(hit);
  inner_.Hit(hit);
}

void BattleRecorder::Fell(int row) {
  if (row < kTeamRows) {
    if (MemberRecord* m = MemberOf(record_, row)) m->fell = true;
  } else if (actor_ >= 0 && actor_ < kTeamRows) {
    if (MemberRecord* m = MemberOf(record_, actor_)) ++m->kills;
  }
  log_.Fell(row);
  inner_.Fell(row);
}

void BattleRecorder::Refreshed(const BattleSnapshot& snapshot) {
  // The action is over, so later falls are not credited to its actor. Health is taken afresh from
  // the snapshot, since it may have changed without a hit.
  actor_ = -1;
  for (int row = 0; row < kBattlefieldRows; ++row)
    hp_[static_cast<std::size_t>(row)] = snapshot.units[static_cast<std::size_t>(row)].hp;
  log_.Refreshed(snapshot);
  inner_.Refreshed(snapshot);
}

void BattleRecorder::Progress(const BattleSnapshot& snapshot) {
  log_.Progress(snapshot);
  inner_.Progress(snapshot);
}

void BattleRecorder::Ended(const BattleEnd& end) {
  // Recorded before the window hears of it: its pages show the new record.
  Finish(end.summary);
  inner_.Ended(end);
}

const BattleRecord& BattleRecorder::Finish(const BattleSummary& s) {
  // Makes a second call harmless: no battle is added to the history twice, and the last record is
  // returned, or the empty one if no battle has ended yet.
  if (!under_way_) return last_ ? *last_ : record_;
  under_way_ = false;
  BattleRecord& r = record_;
  r.when = TimeText(game_.clock->Now());
  r.rng_state = s.rng_state;
  r.rng_counter = s.rng_counter;
  r.start_ticks = s.start_ticks;
  r.result = ResultOf(s);
  // Subtracting in 32 bits gives the right length even when the tick counter wraps: from
  // 4294967000 to 500 is 796 ms.
  r.length_ms = static_cast<int64_t>(static_cast<uint32_t>(s.end_ticks - s.start_ticks));
  r.sweeps = s.sweeps;
  r.actions = s.actions;
  r.experience = s.experience;
  r.rewarded_rows = s.rewarded_rows;
  r.levelled_rows = s.levelled_rows;
  r.story_advanced = s.story_advanced;
  r.drop = std::string(DropWord(s.drop));
  r.drop_name = s.drop_name;
  // The drop read these at the battle's end, in the same step as this.
  r.auto_pickup = game_.options.auto_pickup;
  // The dropped item is already in the list here, so it is taken off again: 13 rows after a drop
  // means 12 before it.
  r.items_before_drop = game_.items.RowCount() - (s.item_dropped ? 1 : 0);
  // Closes the last action and adds the end line, so this must come before the lines are taken.
  // Nothing took lines earlier in the battle, so the digest covers the whole log.
  log_.Ended(s);
  last_log_ = log_.TakeLines();
  const LogDigest digest = DigestOf(last_log_);
  r.log_hash = digest.value();
  r.log_lines = digest.lines();
  last_ = r;
  if (add_to_history_) game_.history.Add(r);
  return *last_;
}

// Forwards to the view that draws the replay, and switches 显示技能效果 where
// the player switched it during the original, before the hit that first read it.
class BattleReplay::SwitchingView : public BattleView {
 public:
  SwitchingView(Game& game, BattleView& inner, const BattleRecord& record)
      : game_(game), inner_(inner), switches_(record.effect_switches) {}
  bool WantsSnapshots() const override { return inner_.WantsSnapshots(); }
  void Prepared(const BattleSnapshot& s) override { inner_.Prepared(s); }
  void Acted(int row) override { inner_.Acted(row); }
  void Effect(int a, int t, const std::string& name, int frames) override {
    inner_.Effect(a, t, name, frames);
  }
  void Hit(const HitEvent& hit) override {
    // The recorded number is that of the first hit to show the new value, and a hit is drawn
    // before it lands. The option is therefore turned over as the hit before it lands: switches at
    // 3 and 5 take effect at hits 2 and 4.
    ++hits_;
    if (next_ < switches_.size() && switches_[next_] == hits_ + 1) {
      game_.options.show_effects = !game_.options.show_effects;
      ++next_;
    }
    inner_.Hit(hit);
  }
  void Fell(int row) override { inner_.Fell(row); }
  void Refreshed(const BattleSnapshot& s) override { inner_.Refreshed(s); }
  void Progress(const BattleSnapshot& s) override { inner_.Progress(s); }
  void Ended(const BattleEnd& end) override { inner_.Ended(end); }

 private:
  Game& game_;
  BattleView& inner_;
  std::vector<int64_t> switches_;
  std::size_t next_ = 0;
  int64_t hits_ = 0;
};

// Everything the run may read is set before the run is made at the end. Tables come from source,
// while the units, options, clock and generator come from the record, so that the same numbers are
// drawn.
BattleReplay::BattleReplay(const Game& source, const BattleRecord& record, BattleView& view)
    : game_(std::make_unique<Game>()), record_(record) {
  Game& g = *game_;
  g.classes = source.classes;
  g.skills = source.skills;
  g.content = source.content;
  g.folder = source.folder;
  g.read_only_folder = source.read_only_folder;
  g.sprite_ids = source.sprite_ids;
  Table& bf = g.battlefield;
  const std::array<int, kCharacterColumns.size()> columns = BattlefieldColumns::Of(bf).record;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const std::vector<std::string>& cells = record.units[static_cast<std::size_t>(row)];
    // Stops at the shorter of the two lists; columns a record has no cell for stay as the new game
    // has them.
    for (std::size_t i = 0; i < cells.size() && i < kCharacterColumns.size(); ++i)
      bf.SetCell(row, columns[i], cells[i]);
  }
  // Only whether the list had room decides the drop.
  for (int i = 0; i < std::min(record.items_before_drop, kDropRowLimit); ++i) g.items.AppendRow();
  // A battle that advanced the story starts again from one below its location, 6 for location 7;
  // otherwise the story stands at the location itself.
  SetInfoInt(g.info, kInfoStory, record.story_advanced ? record.location - 1 : record.location);
  SetInfoInt(g.info, kInfoAutoBattles, 0);
  g.current_location = record.location;
  g.battle_running = true;
  g.options.auto_continue = false;
  g.options.auto_pickup = record.auto_pickup;
  g.options.show_effects = record.effects_at_start;
  g.battle_tick_delay = record.tick_delay;
  g.drop_chance = record.drop_chance;
  g.rng.Restore(record.rng_state, record.rng_counter);
  auto clock = std::make_shared<FakeClock>();
  // The battle's clock starts at the recorded tick, so times measured on it repeat.
  clock->ticks = record.start_ticks;
  clock->now = source.clock->Now();
  g.clock = clock;
  // A record with hash 0 has nothing to compare and passes as the same content.
  same_content_ = record.content_hash == 0 || ContentHash(g) == record.content_hash;
  // The run is given a reference to this view, so the view is made first; being declared before
  // run_, it is also destroyed after it.
  view_ = std::make_unique<SwitchingView>(g, view, record);
  // A replay never chains: the battle ends where the original did.
  BattleHooks hooks = DefaultBattleHooks();
  hooks.start_battle = [](Game&, Dice) { return StartResult{}; };
  run_ = std::make_unique<BattleRun>(g, *view_, std::move(hooks), BattleRun::Mode::kChain);
  start_ticks_ = run_->ticks();
}

// Defined here because destroying view_ needs the complete SwitchingView, which the header only
// declares.
BattleReplay::~BattleReplay() = default;

BattleStep BattleReplay::Resume() {
  // A fled battle is fled again once as much of it has passed as before.
  const int64_t elapsed = static_cast<uint32_t>(run_->ticks() - start_ticks_);
  // Checked before each step, so the flight comes at the first Resume at or past the recorded
  // length, unless the battle is already over.
  if (record_.result == HistoryResult::kFled && !run_->over() && elapsed >= record_.length_ms)
    return run_->Flee();
  return run_->Resume();
}

CommandLineBattle RunCommandLineBattle(Game& game, BattleHooks hooks, bool record,
                                       const std::function<void(const std::string&)>& tell) {
  SilentBattleView silent;  // nothing to draw
  // Made only when asked for: a run that keeps no record builds none.
  std::unique_ptr<BattleRecorder> recorder;
  // The recorder keeps references to game and silent, both of which outlive it here.
  if (record) recorder = std::make_unique<BattleRecorder>(game, silent, "cli");
  BattleView& view = recorder ? static_cast<BattleView&>(*recorder) : silent;
  BattleRun run(game, view, std::move(hooks), BattleRun::Mode::kOneBattle);
  run.RunThroughPauses();  // nothing here reads the tables or waits between steps
  while (!run.over())
    for (const std::string& text : run.Resume().messages) tell(text);
  // One battle has no Ended: its record is made here.
  if (recorder) recorder->Finish(run.summary());
  return CommandLineBattle{run.summary(), run.end_reason(), run.paused_ms()};
}

// Steps straight on without waiting for the pauses. The view is given the record's location
// because the opening line names it, and the lines are taken only once the battle is over, so the
// whole log comes back at once.
std::vector<std::string> ReplayLog(const Game& source, const BattleRecord& record) {
  LogView view(record.location);
  BattleReplay replay(source, record, view);
  while (!replay.over()) replay.Resume();
  return view.TakeLines();
}

}  // namespace tolvarn
