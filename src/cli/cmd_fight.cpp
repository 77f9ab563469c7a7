#include "cli/cmd_fight.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "battle/engine.h"
#include "cli/program_folder.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "model/pacer.h"
#include "model/text.h"
#include "persistence/save.h"
#include "world/map.h"

namespace tolvarn::cli {
namespace {

// The rules never open a dialog here: what they would show goes to standard
// error, every question is answered "no" and every input is cancelled.
class StderrDialogs : public Dialogs {
 public:
  explicit StderrDialogs(std::ostream& err) : err_(err) {}
  void Inform(const std::string& text) override { err_ << text << "\n"; }
  bool Ask(const std::string& text) override {
    err_ << text << " (no)\n";
    return false;
  }
  std::optional<std::string> AskText(const std::string& prompt, const std::string&) override {
    err_ << prompt << " (cancelled)\n";
    return std::nullopt;
  }

 private:
  std::ostream& err_;
};

// Stops a battle that would never end by cancelling the pacer, which the
// engine treats like fleeing.
class FightView : public BattleView {
 public:
  explicit FightView(FastPacer& pacer) : pacer_(pacer) {}
  void Progress(const BattleSnapshot&) override {
    if (++sweeps_ == kFightSweepLimit) {
      stalled_ = true;
      pacer_.Cancel();
    }
  }
  void Reset() {
    sweeps_ = 0;
    stalled_ = false;
    pacer_.Reset();
  }
  bool stalled() const { return stalled_; }

 private:
  FastPacer& pacer_;
  int64_t sweeps_ = 0;
  bool stalled_ = false;
};

std::optional<int64_t> ParseInt(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::vector<std::string> TeamLevels(const Game& game) {
  std::vector<std::string> levels;
  for (int r = 0; r < kTeamRows; ++r)
    if (!Cell(game.battlefield, r, "职业").empty())
      levels.push_back(Cell(game.battlefield, r, "等级"));
  return levels;
}

std::vector<std::string> LivingEnemies(const Game& game) {
  std::vector<std::string> enemies;
  for (int r = kTeamRows; r < kBattlefieldRows; ++r)
    if (IntCell(game.battlefield, r, "血量") > 0)
      enemies.push_back(Cell(game.battlefield, r, "名称") + "/" +
                        Cell(game.battlefield, r, "等级"));
  return enemies;
}

std::string Mean(int64_t total, std::size_t count) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f",
                count == 0 ? 0.0 : static_cast<double>(total) / static_cast<double>(count));
  return buffer;
}

std::string JoinOr(const std::vector<std::string>& parts, std::string_view none) {
  return parts.empty() ? std::string(none) : Join(parts, ",");
}

}  // namespace

std::string FightLine(int number, const FightRecord& record) {
  const BattleSummary& s = record.summary;
  std::string outcome = record.stalled                       ? "stalled"
                        : s.result == BattleResult::kVictory ? "won"
                                                             : "lost";
  return "battle " + Str(number) + ": " + outcome + " enemies=" + JoinOr(record.enemies, "-") +
         " exp=" + Str(s.experience) + " levels=" + JoinOr(record.levels, "-") +
         " drop=" + (record.drop.empty() ? std::string("-") : record.drop) +
         " sweeps=" + Str(s.sweeps) + " actions=" + Str(s.actions);
}

std::string FightSummaryLine(int location, const std::vector<FightRecord>& records) {
  int64_t wins = 0, stalled = 0, sweeps = 0, actions = 0;
  for (const FightRecord& r : records) {
    if (r.stalled)
      ++stalled;
    else if (r.summary.result == BattleResult::kVictory)
      ++wins;
    sweeps += r.summary.sweeps;
    actions += r.summary.actions;
  }
  const int64_t count = static_cast<int64_t>(records.size());
  return "summary: location=" + Str(location) + " battles=" + Str(count) + " wins=" + Str(wins) +
         " losses=" + Str(count - wins - stalled) + " stalled=" + Str(stalled) +
         " mean_sweeps=" + Mean(sweeps, records.size()) +
         " mean_actions=" + Mean(actions, records.size());
}

int RunFight(const Args& args, std::ostream& out, std::ostream& err) {
  const std::string dir = Option(args, "--dir", "");
  const std::optional<int64_t> location = ParseInt(Option(args, "--location", ""));
  const std::optional<int64_t> battles = ParseInt(Option(args, "--battles", "1"));
  const std::string seed_text = Option(args, "--seed", "");
  const std::optional<int64_t> seed =
      seed_text.empty() ? std::optional<int64_t>(0) : ParseInt(seed_text);
  if (dir.empty() || !location || !battles || *battles < 0 || !seed || *seed < 0 ||
      *seed > UINT32_MAX || *location < INT32_MIN || *location > INT32_MAX) {
    err << "usage: tolvarn-cli " << kFightUsage << "\n";
    return 1;
  }
  if (!std::filesystem::is_directory(dir)) {
    err << "fight: no such folder: " << dir << "\n";
    return 1;
  }

  Game game;
  // Without --save the run only reads: a damaged save stays where it is.
  const SaveAccess access =
      Flag(args, "--save") ? SaveAccess::kMayMoveFiles : SaveAccess::kReadOnly;
  if (!LoadProgramFolder(game, dir, err, access)) return 1;
  game.options.auto_continue = false;
  game.options.show_effects = false;
  game.options.auto_pickup = Flag(args, "--pickup");
  if (!seed_text.empty()) {
    game.clock = std::make_shared<SeededClock>(static_cast<uint32_t>(*seed));
    game.rng.Seed(static_cast<uint32_t>(*seed));
  }

  StderrDialogs dialogs(err);
  FastPacer pacer;
  FightView view(pacer);
  const BattleHooks hooks = DefaultBattleHooks();
  std::vector<FightRecord> records;
  for (int64_t n = 1; n <= *battles; ++n) {
    FightRecord record;
    std::vector<std::string> before;
    {
      std::lock_guard<std::mutex> lock(game.mutex);
      game.current_location = static_cast<int>(*location);
      StartResult start = StartBattle(game);
      if (!start.started) {
        err << start.refusal << "\n";
        return 1;
      }
      record.enemies = LivingEnemies(game);
      before = TeamLevels(game);
    }
    const int items_before = [&] {
      std::lock_guard<std::mutex> lock(game.mutex);
      return game.items.RowCount();
    }();
    view.Reset();
    RunBattle(game, pacer, view, dialogs, hooks, &record.summary);
    record.stalled = view.stalled();
    {
      std::lock_guard<std::mutex> lock(game.mutex);
      record.levels = TeamLevels(game);
      for (std::size_t i = 0; i < record.levels.size() && i < before.size(); ++i)
        if (ToInt(record.levels[i]) > ToInt(before[i])) record.levels[i] += "+";
      if (game.items.RowCount() > items_before)
        record.drop = Cell(game.items, game.items.RowCount() - 1, "名称");
    }
    out << FightLine(static_cast<int>(n), record) << "\n";
    records.push_back(std::move(record));
  }
  out << FightSummaryLine(static_cast<int>(*location), records) << "\n";

  if (Flag(args, "--save")) {
    if (!SaveGame(game, 1)) {
      err << "fight: could not write " << kSaveFile << "\n";
      return 1;
    }
    out << "saved: " << kSaveFile << "\n";
  }
  return 0;
}

}  // namespace tolvarn::cli
