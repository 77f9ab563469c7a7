#include "world/map.h"

#include <algorithm>

#include "model/text.h"
#include "world/location_monsters.h"
#include "world/team.h"

namespace tolvarn {
namespace {

constexpr int kLocationsPerWorld = 50;
constexpr int kGrowthDraws = 7;
// Monsters get one skill level fewer than the 18 a mercenary carries.
constexpr int kEnemySkillDraws = 17;

// The names of a monster list: the list is split with one "," appended and the
// trailing empty piece dropped, so "a,b" gives {"a", "b"} and "" gives {""}.
std::vector<std::string> ListPieces(std::string_view list) {
  std::vector<std::string> pieces = Split(std::string(list) + ",", ",");
  pieces.pop_back();
  return pieces;
}

bool HasAnyName(const LocationMonsters& monsters) {
  for (std::string_view list : {monsters.front, monsters.middle, monsters.back})
    for (const std::string& name : ListPieces(list))
      if (!name.empty()) return true;
  return false;
}

std::string Draws(Rng& rng, int count, int64_t low, int64_t high) {
  std::vector<std::string> values;
  for (int i = 0; i < count; ++i) values.push_back(Str(rng.Rand(low, high)));
  return Join(values, ",");
}

// One monster's record text, its draws made in the record's order.
std::string MakeEnemyRecord(Game& game, const std::string& name, const EnemyRanges& ranges) {
  std::vector<std::string> pieces;
  pieces.push_back(name);
  pieces.push_back(Str(game.rng.Rand(ranges.level_low, ranges.level_high)));
  std::string growth = Draws(game.rng, kGrowthDraws, ranges.growth_low, ranges.growth_high);
  std::string skills = Draws(game.rng, kEnemySkillDraws, ranges.skill_low, ranges.skill_high);
  pieces.push_back(name);
  int class_row = game.classes.FindRow(name);
  for (std::string_view stat : kBaseStats) pieces.push_back(Cell(game.classes, class_row, stat));
  pieces.emplace_back();  // monsters have no sex
  pieces.push_back(std::move(growth));
  pieces.push_back(std::move(skills));
  return Join(pieces, "|");
}

}  // namespace

std::vector<std::string> LocationListLines(const Game& game, int world_index) {
  std::vector<std::string> lines;
  if (world_index != 0) return lines;
  int64_t progress = InfoInt(game.info, kInfoStory);
  for (int64_t n = 1; n <= progress + 1 && n <= kLocationsPerWorld; ++n)
    lines.push_back(std::string(kLocationPrefix) + Str(n));
  return lines;
}

int LocationOf(int world_index, int selected_line) {
  return world_index * kLocationsPerWorld + selected_line + 1;
}

void ChooseLocation(Game& game, int world_index, int selected_line) {
  game.current_location = LocationOf(world_index, selected_line);
}

std::optional<std::string> StartRefusal(const Game& game, int location) {
  // One battle at a time: a start while one runs changes nothing.
  if (game.battle_running) return std::string();
  const LocationMonsters* monsters = location > 0 ? MonstersAt(game, location) : nullptr;
  // A location without monsters would never fill its group; it is refused
  // like an unchosen one.
  if (!HasTeamMember(game) || monsters == nullptr || !HasAnyName(*monsters))
    return std::string(kNoTeamOrLocationMessage);
  return std::nullopt;
}

Verdict EnterLocationAction::Check(const Game& game) {
  if (line_ < 0) return Verdict::Refuse();
  if (std::optional<std::string> refusal = StartRefusal(game, location_))
    return Verdict::Refuse(std::move(*refusal));
  return Verdict::Go();
}

Outcome EnterLocationAction::Apply(Game& game) {
  if (Verdict v = Check(game); !v.go()) return Refused(v);
  game.current_location = location_;
  const StartResult start = StartBattle(game);
  if (!start.started) return Refused(Verdict::Refuse(start.refusal));
  return Outcome::Changed();
}

EnemyCountBounds EnemyBoundsAt(const Game& game, int location) {
  EnemyCountBounds bounds;
  if (location % 10 == 0) {
    bounds = {1, 1};
  } else {
    const int members = TeamSize(game);
    bounds = {members, std::min(2 * members, kEnemySlots)};
  }
  if (location == 1) bounds = {1, 1};
  return bounds;
}

EnemyRanges EnemyRangesAt(int location) {
  EnemyRanges ranges;
  const double l = location;
  ranges.level_low = location;
  ranges.level_high = Trunc(l + 3);
  if (location > 3000) return ranges;
  ranges.growth_low = Trunc(l / 5);
  ranges.growth_high = Trunc(static_cast<double>(ranges.growth_low) + l / 10);
  ranges.skill_low = Trunc(l / 10);
  ranges.skill_high = Trunc(l / 10 + l / 20);
  return ranges;
}

void PlaceEnemies(Game& game, const EnemySlots& slots) {
  for (int p = 1; p <= kEnemySlots; ++p) {
    if (slots[static_cast<std::size_t>(p - 1)].empty()) continue;
    std::vector<std::string> pieces = Split(slots[static_cast<std::size_t>(p - 1)], "|");
    CharacterRow enemy(game.battlefield, p + 8);
    for (std::size_t j = 0; j < pieces.size() && j < kCharacterColumns.size(); ++j)
      enemy.Set(CharacterColumn::Checked(kCharacterColumns[j]), pieces[j]);
  }
}

StartResult StartBattle(Game& game) {
  const int location = game.current_location;
  if (std::optional<std::string> refusal = StartRefusal(game, location))
    return {false, std::move(*refusal)};
  const LocationMonsters* monsters = MonstersAt(game, location);

  SeedFromClock(game);
  const EnemyCountBounds bounds = EnemyBoundsAt(game, location);
  const std::array<std::vector<std::string>, 3> lists = {
      ListPieces(monsters->front), ListPieces(monsters->middle), ListPieces(monsters->back)};
  const EnemyRanges ranges = EnemyRangesAt(location);

  EnemySlots slots;
  int placed = 0;
  // A pass that places fewer than the minimum keeps its enemies and draws on.
  do {
    for (int turn = 0; turn < bounds.max; ++turn) {
      const int p = static_cast<int>(game.rng.Rand(1, kEnemySlots));
      const std::vector<std::string>& names = lists[static_cast<std::size_t>((p - 1) / 3)];
      const std::string& name =
          names[static_cast<std::size_t>(game.rng.Rand(1, static_cast<int64_t>(names.size())) - 1)];
      if (name.empty()) continue;
      slots[static_cast<std::size_t>(p - 1)] =
          MakeEnemyRecord(game, name, ranges);  // a later draw replaces the earlier
      ++placed;
    }
    if (placed > bounds.max) {
      slots = {};
      placed = 0;
    }
  } while (placed < bounds.min || placed > bounds.max);

  PlaceEnemies(game, slots);
  game.battle_running = true;
  return {true, ""};
}

}  // namespace tolvarn
