// libFuzzer target: a save and a battle. The input's first line is
// "LOCATION,TICKS" (two numbers; a missing one reads 0), the rest a save text
// as deciphered (GBK). The save loads against the shipped class, skill and
// content tables from data/, the saved team fights at that location to the
// battle's end at once (the drop picked up), and the game saves again.
// Nothing may crash or overflow; no hit heals and no heal hurts; HP stays
// between 0 and the maximum; the save written after the battle can be written
// in GBK and loads back to itself.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_view.h"
#include "battle/battlefield.h"
#include "battle/engine.h"
#include "model/clock.h"
#include "model/game.h"
#include "model/tables.h"
#include "model/text.h"
#include "persistence/content_tables.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "persistence/save.h"

#ifndef TOLVARN_DATA_DIR
#error "TOLVARN_DATA_DIR names the folder of the shipped tables (data/)"
#endif

namespace {

using namespace tolvarn;

void CheckAt(bool ok, int line) {
  if (ok) return;
  std::fprintf(stderr, "fuzz_battle: the check on line %d failed\n", line);
  std::abort();
}
#define Check(ok) CheckAt((ok), __LINE__)

// A fuzzed battle that nobody can win ends as a timeout after this many
// sweeps instead of the game's 100000, so one input stays quick; the longest
// battles of the play-through take a few thousand.
constexpr int64_t kFuzzSweepLimit = 2000;

// The shipped tables, read once.
struct Tables {
  Table classes, skills;
  Content content;
  // 神之庇佑 raises the attacker's HP by the defender's attack, past its
  // maximum: with such a skill in the tables only the floor of 0 holds.
  bool hp_may_pass_maximum = false;
};
const Tables* shipped = nullptr;

// A data/ csv as the build enciphers it: its rows without the notes.
std::string CsvRows(const std::string& file) {
  const std::optional<std::string> text = ReadWholeFile(std::string(TOLVARN_DATA_DIR) + "/" + file);
  if (!text) {
    std::fprintf(stderr, "fuzz_battle: cannot read %s in %s\n", file.c_str(), TOLVARN_DATA_DIR);
    std::abort();
  }
  std::vector<std::string> rows;
  for (const SourceLine& line : SourceLines(*text)) rows.push_back(line.text);
  return Join(rows, "\r\n");
}

const Tables* LoadShipped() {
  auto* tables = new Tables;
  Game game;  // for the tables' headers
  tables->classes = game.classes;
  tables->skills = game.skills;
  AppendDataRows(CsvRows("classes.csv"), tables->classes);
  AppendDataRows(CsvRows("skills.csv"), tables->skills);
  for (int r = 0; r < tables->skills.RowCount(); ++r)
    if (Cell(tables->skills, r, "技能效果") == "神之庇佑") tables->hp_may_pass_maximum = true;
  const std::vector<ContentProblem> problems = LoadContentFolder(TOLVARN_DATA_DIR, tables->content);
  if (!problems.empty()) {
    std::fprintf(stderr, "fuzz_battle: %s\n", ProblemText(problems.front()).c_str());
    std::abort();
  }
  return tables;
}

void UseShippedTables(Game& game) {
  game.classes = shipped->classes;
  game.skills = shipped->skills;
  game.content = shipped->content;
}

// Every hit as it lands: an attack takes 0 or more, a heal gives 0 or more,
// and the target is left between 0 and its maximum.
class CheckingView : public BattleView {
 public:
  void Hit(const HitEvent& hit) override {
    Check(hit.heal ? hit.damage <= 0 : hit.damage >= 0);
    Check(hit.target_hp >= 0);
    Check(hit.target_hp <= std::max<int64_t>(hit.target_max_hp, 0));
  }
  void Refreshed(const BattleSnapshot& s) override {
    for (const UnitSnapshot& u : s.units) {
      Check(u.hp_bar >= 0 && u.hp_bar <= 100);
      Check(u.progress >= 0 && u.progress <= 100);
    }
  }
};

// The team's HP after the battle, from the table the battle wrote back.
void CheckTeamHp(const Game& game) {
  for (int row = 0; row < kTeamRows; ++row) {
    const int64_t hp = CurrentHp(game.battlefield, row);
    Check(hp >= 0);
    if (!shipped->hp_may_pass_maximum && IntCell(game.battlefield, row, "血量") > 0)
      Check(hp <= std::max<int64_t>(MaxHp(game, row), 0));
  }
}

void Fight(Game& game) {
  if (!StartBattle(game).started) return;  // no team, or no such location
  CheckingView view;
  BattleRun run(game, view, DefaultBattleHooks(), BattleRun::Mode::kOneBattle);
  run.RunThroughPauses();
  run.LimitSweeps(kFuzzSweepLimit);
  while (!run.over()) run.Resume();
  Check(run.summary().sweeps <= kFuzzSweepLimit);
  Check(!game.battle_running);
  CheckTeamHp(game);
}

void FuzzBattle(std::string_view head, std::string_view save_text) {
  Game game;
  UseShippedTables(game);
  auto clock = std::make_shared<FakeClock>();
  const std::size_t comma = head.find(',');
  const int64_t location = ToInt(head.substr(0, comma));
  if (comma != std::string_view::npos) clock->ticks = static_cast<uint32_t>(ToInt(head.substr(comma + 1)));
  game.clock = clock;
  game.rng.Seed(clock->ticks);
  LoadGame(game, save_text);
  game.options.show_effects = false;
  game.options.auto_continue = false;
  game.options.auto_pickup = true;
  game.drop_chance = 100;  // every won battle runs the drop's numbers
  game.current_location =
      static_cast<int>(std::clamp<int64_t>(location, -1, 1000));  // a number, not a wrap
  Fight(game);

  const std::string saved = BuildSaveText(game);
  const std::optional<std::string> gbk = Utf8ToGbk(saved);
  Check(gbk.has_value());
  Game again;
  UseShippedTables(again);
  LoadGame(again, saved);
  Check(BuildSaveText(again) == saved);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  shipped = LoadShipped();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!SaveTextWithinBounds(bytes)) return 0;
  const std::size_t end = bytes.find('\n');
  const std::string_view head = bytes.substr(0, std::min(end, std::size_t{32}));
  const std::string_view rest = end == std::string_view::npos ? "" : bytes.substr(end + 1);
  FuzzBattle(head, DecodeGbk(rest).text);
  return 0;
}
