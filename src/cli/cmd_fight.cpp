/*
 * Fights a saved team's battles without a window and reports them as single lines of text. Fight
 * loads the folder into one Game and uses it for the whole run, so each battle begins from what
 * the previous one left. Every round starts a battle, plays it through FightToTheEnd and prints
 * the returned record, while the totals build up for the summary. With --save the lock comes
 * before the load, and the save and then the history are written once, after the last battle.
 */
#include "cli/cmd_fight.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "battle/battle_record.h"
#include "battle/battlefield.h"
#include "battle/engine.h"
#include "cli/program_folder.h"
#include "cli/terminal_dialogs.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "model/text.h"
#include "persistence/battle_history_file.h"
#include "persistence/files.h"
#include "persistence/save.h"
#include "world/map.h"

namespace tolvarn::cli {
namespace {

// Rows without a class are skipped, so an index in the result is a place among the filled rows,
// not a battlefield row. FightToTheEnd compares two such lists by index, which holds as long as
// the same rows are filled in both.
std::vector<std::string> TeamLevels(const Game& game) {
  const Table& bf = game.battlefield;
  const BattlefieldColumns& c = BattlefieldColumns::Of(bf);
  const int class_column = c.class_name, level_column = c.level;
  std::vector<std::string> levels;
  levels.reserve(kTeamRows);
  for (int r = 0; r < kTeamRows; ++r)
    if (!bf.Cell(r, class_column).empty()) levels.push_back(bf.Cell(r, level_column));
  return levels;
}

// Has to be called before the fight, since rows with no hit points left are skipped. The enemies
// sit in the rows after the team's, and each becomes name/level.
std::vector<std::string> LivingEnemies(const Game& game) {
  const Table& bf = game.battlefield;
  const BattlefieldColumns& c = BattlefieldColumns::Of(bf);
  const int hp_column = c.base_hp, name_column = c.name, level_column = c.level;
  std::vector<std::string> enemies;
  enemies.reserve(kBattlefieldRows - kTeamRows);
  for (int r = kTeamRows; r < kBattlefieldRows; ++r) {
    if (ToInt(bf.Cell(r, hp_column)) <= 0) continue;
    // Built in place in the vector; the reference stays valid because nothing else is added before
    // the next round.
    std::string& enemy = enemies.emplace_back(bf.Cell(r, name_column));
    enemy += '/';
    enemy += bf.Cell(r, level_column);
  }
  return enemies;
}

// One decimal, and 0.0 instead of a division by zero when nothing was counted: 7 over 2 gives
// "3.5".
std::string Mean(int64_t total, std::size_t count) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f",
                count == 0 ? 0.0 : static_cast<double>(total) / static_cast<double>(count));
  return buffer;
}

}  // namespace

std::string FightLine(int number, const FightRecord& record) {
  const BattleSummary& s = record.summary;
  std::string line;
  line.reserve(160);
  // An int64_t takes at most 20 characters with its sign, so 24 always suffice and the error
  // result needs no check. to_chars writes no terminator, hence the append up to the returned end.
  auto number_text = [&line](int64_t value) {
    char digits[24];
    line.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  };
  // An empty list becomes "-", so every key on the line has a value; "5" and "6+" become "5,6+".
  auto list = [&line](const std::vector<std::string>& parts) {
    if (parts.empty()) line += '-';
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i) line += ',';
      line += parts[i];
    }
  };
  line += "battle ";
  number_text(number);
  // Anything but a victory reads as lost, including a battle in which both sides fell or time ran
  // out; the reason at the end of the line tells those apart.
  line += s.result == BattleResult::kVictory ? ": won" : ": lost";
  line += " enemies=";
  list(record.enemies);
  line += " exp=";
  number_text(s.experience);
  line += " levels=";
  list(record.levels);
  line += " drop=";
  // Both branches are made views so that the conditional has one type and copies no string.
  line += record.drop.empty() ? std::string_view("-") : std::string_view(record.drop);
  line += " sweeps=";
  number_text(s.sweeps);
  line += " actions=";
  number_text(s.actions);
  if (record.reason == BattleEndReason::kBothFell) line += " reason=both-fell";
  if (record.reason == BattleEndReason::kTimeout) line += " reason=timeout";
  return line;
}

// The word stalled=0 is fixed text with no counter behind it. A run of 0 battles prints both means
// as 0.0.
std::string FightSummaryLine(int location, const BattleTotals& t) {
  const std::size_t count = static_cast<std::size_t>(t.battles);
  return "summary: location=" + Str(location) + " battles=" + Str(t.battles) +
         " wins=" + Str(t.wins) + " losses=" + Str(t.losses) + " stalled=0" +
         " mean_sweeps=" + Mean(t.sweeps, count) + " mean_actions=" + Mean(t.actions, count);
}

std::string FightTimeLine(int number, int64_t pauses_ms) {
  return "time " + Str(number) + ": pauses_ms=" + Str(pauses_ms);
}

// The total stays in milliseconds while the mean is in seconds: 4500 ms over 3 battles gives
// mean_pauses_s=1.5.
std::string FightTimesLine(int location, int64_t battles, int64_t pauses_ms) {
  char mean_s[32];
  std::snprintf(
      mean_s, sizeof mean_s, "%.1f",
      battles == 0 ? 0.0 : static_cast<double>(pauses_ms) / 1000.0 / static_cast<double>(battles));
  return "times: location=" + Str(location) + " battles=" + Str(battles) +
         " pauses_ms=" + Str(pauses_ms) + " mean_pauses_s=" + mean_s;
}

// The enemies, the team's levels and the item count are taken before the battle runs, because the
// battle changes the same Game. Level gains and the drop are then found by comparing with these
// earlier values.
FightRecord FightToTheEnd(Game& game, Dialogs& dialogs, bool record_it) {
  FightRecord record;
  record.enemies = LivingEnemies(game);
  const std::vector<std::string> before = TeamLevels(game);
  const int items_before = game.items.RowCount();
  // Step by step, as the window drives it, without the pauses; kept in the
  // battle history when asked (the game is then saved).
  CommandLineBattle fought =
      RunCommandLineBattle(game, DefaultBattleHooks(), record_it,
                           [&dialogs](const std::string& text) { dialogs.Inform(text); });
  record.summary = fought.summary;
  record.pauses_ms = fought.pauses_ms;
  record.reason = fought.reason;
  record.levels = TeamLevels(game);
  // Levels are compared as numbers, so going from "9" to "10" counts as a gain and is shown as
  // "10+". The second bound keeps the index inside the earlier list.
  for (std::size_t i = 0; i < record.levels.size() && i < before.size(); ++i)
    if (ToInt(record.levels[i]) > ToInt(before[i])) record.levels[i] += "+";
  // A drop is recognised by a longer item table and named from its last row; if several rows were
  // added, only the last is shown.
  if (game.items.RowCount() > items_before)
    record.drop = Cell(game.items, game.items.RowCount() - 1, "名称");
  return record;
}

namespace {

int Fight(const ParsedArgs& args, std::ostream& out, std::ostream& err) {
  const std::filesystem::path dir = PathOfUtf8(args.Value("--dir"));
  // The option form limits the location to the int32_t range, so the later cast to int loses
  // nothing.
  const int64_t location = args.Number("--location", 0);
  const int64_t battles = args.Number("--battles", 1);
  // Kept apart from the value because --seed 0 is a valid seed and must differ from no seed at
  // all.
  const bool seeded = args.Has("--seed");
  const auto seed = static_cast<uint32_t>(args.Number("--seed", 0));
  if (!std::filesystem::is_directory(dir)) {
    err << "fight: no such folder: " << Utf8OfPath(dir) << "\n";
    return 1;
  }

  // Without --save the run only reads: a damaged save stays where it is, and
  // it runs beside a game window. With --save the folder is locked before
  // the save is read.
  const bool saving = args.Has("--save");
  std::optional<FolderLock> lock;
  if (saving) {
    lock = LockForWriting(dir, "fight", err);
    if (!lock) return 1;
  }
  Game game;
  const SaveAccess access = saving ? SaveAccess::kMayMoveFiles : SaveAccess::kReadOnly;
  if (!LoadProgramFolder(game, dir, err, access)) return 1;
  // Set after the load, so these values win over whatever loading put into the options.
  game.options.auto_continue = false;
  game.options.show_effects = false;
  game.options.auto_pickup = args.Has("--pickup");
  // The clock and the random numbers are both fixed, as either could make two runs differ. They
  // are seeded once for the run and not per battle, so a battle's outcome also depends on those
  // fought before it.
  if (seeded) {
    game.clock = std::make_shared<SeededClock>(seed);
    game.rng.Seed(seed);
  }

  // No question is asked in a fight: whatever the rules would ask is
  // answered "no", an input cancelled.
  TerminalDialogs dialogs(err);
  BattleTotals totals;
  const bool times = args.Has("--times");
  int64_t all_pauses_ms = 0;
  // With --battles 0 the loop is skipped, yet the summary is still printed and --save still
  // writes.
  for (int64_t n = 1; n <= battles; ++n) {
    // Set in every round, so each battle is started at L whatever the previous one left there.
    game.current_location = static_cast<int>(location);
    StartResult start = StartBattle(game);
    // A refused start ends the run before the summary and the save, so battles already won are not
    // written even with --save.
    if (!start.started) {
      err << start.refusal << "\n";
      return 1;
    }
    // The history is recorded only when saving, since only then is it written out below.
    const FightRecord record = FightToTheEnd(game, dialogs, saving);
    out << FightLine(static_cast<int>(n), record) << "\n";
    if (times) out << FightTimeLine(static_cast<int>(n), record.pauses_ms) << "\n";
    all_pauses_ms += record.pauses_ms;
    totals.Count(record.summary);  // the lines show no member's experience
  }
  out << FightSummaryLine(static_cast<int>(location), totals) << "\n";
  if (times)
    out << FightTimesLine(static_cast<int>(location), totals.battles, all_pauses_ms) << "\n";

  if (saving) {
    if (WriteResult written = SaveGameNow(game, 1); !written) {
      err << "fight: could not write " << kSaveFile << " (" << written.reason << ")\n";
      return 1;
    }
    out << "saved: " << kSaveFile << "\n";
    // Written after the save, and a failure here is only reported: the exit code stays 0 because
    // the game itself has been saved.
    if (WriteResult written = WriteBattleHistoryNow(game.folder, game.history); !written)
      err << "fight: could not write " << kHistoryFile << " (" << written.reason << ")\n";
  }
  return 0;
}

}  // namespace

// The number ranges matter to Fight, which narrows the seed to 32 bits without checking it again.
// --dir is required because, unlike export and import, there is no default folder here.
Command FightCommand() {
  return {{.name = "fight",
           .usage = kFightUsage,
           .summary =
               "Loads the program folder FOLDER as the game does at start and fights N battles at\n"
               "map location L with the team saved there, through the game's own engine at full\n"
               "speed; prints one line per battle and a summary line.",
           .options =
               {
                   {.name = "--dir",
                    .value = "FOLDER",
                    .help = "the program folder holding the save (required)",
                    .required = true},
                   {.name = "--location",
                    .value = "L",
                    .help = "the map location, 1 to 50 (required)",
                    .required = true,
                    .number = NumberRange{INT32_MIN, INT32_MAX}},
                   {.name = "--battles",
                    .value = "N",
                    .help = "how many battles to fight, 0 or more (default 1)",
                    .number = NumberRange{0, INT64_MAX}},
                   {.name = "--seed",
                    .value = "S",
                    .help = "makes the run repeatable: 0 to 4294967295",
                    .number = NumberRange{0, UINT32_MAX}},
                   {.name = "--pickup", .help = "keeps dropped items (自动拾取装备)"},
                   {.name = "--save", .help = "writes the result into Tolvarn.edb afterwards"},
                   {.name = "--times",
                    .help = "also prints each battle's game time: the pauses the window\n"
                            "would wait at speed 1x, and their total"},
               }},
          Fight};
}

int RunFight(const Args& args, std::ostream& out, std::ostream& err) {
  return RunCommand(FightCommand(), args, out, err);
}

}  // namespace tolvarn::cli
