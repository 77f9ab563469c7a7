#include "world/map.h"

#include <algorithm>
#include <charconv>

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
// The views point into list.
std::vector<std::string_view> ListPieces(std::string_view list) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t at; (at = list.find(',', start)) != std::string_view::npos; start = at + 1)
    pieces.push_back(list.substr(start, at - start));
  pieces.push_back(list.substr(start));
  return pieces;
}

// Some piece of some list is a name: some list holds more than commas.
bool HasAnyName(const LocationMonsters& monsters) {
  for (std::string_view list : {monsters.front, monsters.middle, monsters.back})
    if (list.find_first_not_of(',') != std::string_view::npos) return true;
  return false;
}

void AppendInt(std::string& out, int64_t value) {
  // Most draws are one digit.
  if (value >= 0 && value <= 9) {
    out += static_cast<char>('0' + value);
    return;
  }
  char digits[24];
  const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, r.ptr);
}

// One monster drawn for a position: its name and its draws in the record's order. The record
// text is made only for the monsters that stay (a later draw replaces an earlier one).
struct EnemyDraw {
  std::string_view name;  // empty: the position stays free
  int64_t level = 0;
  std::array<int64_t, kGrowthDraws> growth{};
  std::array<int64_t, kEnemySkillDraws> skills{};
};

EnemyDraw DrawEnemy(Rng& rng, std::string_view name, const EnemyRanges& ranges) {
  EnemyDraw draw;
  draw.name = name;
  draw.level = rng.Rand(ranges.level_low, ranges.level_high);
  for (int64_t& g : draw.growth) g = rng.Rand(ranges.growth_low, ranges.growth_high);
  for (int64_t& k : draw.skills) k = rng.Rand(ranges.skill_low, ranges.skill_high);
  return draw;
}

template <std::size_t N>
void AppendList(std::string& out, const std::array<int64_t, N>& values) {
  for (std::size_t i = 0; i < N; ++i) {
    if (i) out += ',';
    AppendInt(out, values[i]);
  }
}

// One monster's record text.
std::string EnemyRecord(const Game& game, const EnemyDraw& draw) {
  std::string record;
  record.reserve(160);
  record.append(draw.name);
  record += '|';
  AppendInt(record, draw.level);
  record += '|';
  record.append(draw.name);
  const int class_row = game.classes.FindRow(draw.name);
  for (int column : ColumnsOf<ClassColumns>(game.classes).base) {
    record += '|';
    record += game.classes.Cell(class_row, column);
  }
  record += "||";  // monsters have no sex
  AppendList(record, draw.growth);
  record += '|';
  AppendList(record, draw.skills);
  return record;
}

// The record's fields are the character columns in order, found once a layout.
const std::array<int, kCharacterColumns.size()>& RecordColumns(const Table& battlefield) {
  struct Kept {
    uint64_t layout = 0;
    std::array<int, kCharacterColumns.size()> columns{};
  };
  thread_local Kept kept;
  if (kept.layout != battlefield.layout()) {
    for (std::size_t j = 0; j < kept.columns.size(); ++j)
      kept.columns[j] = battlefield.ColumnOrMinus(kCharacterColumns[j]);
    kept.layout = battlefield.layout();
  }
  return kept.columns;
}

// Writes a record text into the row, field by field ("|" between fields).
void PlaceRecord(Table& battlefield, int row, std::string_view record) {
  const std::array<int, kCharacterColumns.size()>& columns = RecordColumns(battlefield);
  std::size_t start = 0;
  for (std::size_t j = 0; j < columns.size(); ++j) {
    const std::size_t at = record.find('|', start);
    battlefield.AssignCell(row, columns[j], record.substr(start, at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
}

// The drawn monster into its row: what PlaceRecord makes of EnemyRecord, written
// field by field without the record text in between.
void PlaceEnemy(Game& game, int row, const EnemyDraw& draw) {
  Table& bf = game.battlefield;
  const int class_row = game.classes.FindRow(draw.name);
  const ClassColumns& class_columns = ColumnsOf<ClassColumns>(game.classes);
  std::array<const std::string*, kBaseStats.size()> stats{};
  bool plain = draw.name.find('|') == std::string_view::npos;
  for (std::size_t i = 0; i < kBaseStats.size(); ++i) {
    stats[i] = &game.classes.Cell(class_row, class_columns.base[i]);
    plain = plain && stats[i]->find('|') == std::string::npos;
  }
  // A "|" inside a text would split the record elsewhere: that monster takes the record's way.
  if (!plain) return PlaceRecord(bf, row, EnemyRecord(game, draw));
  const std::array<int, kCharacterColumns.size()>& columns = RecordColumns(bf);
  thread_local std::string text;
  bf.AssignCell(row, columns[0], draw.name);  // 名称
  text.clear();
  AppendInt(text, draw.level);
  bf.AssignCell(row, columns[1], text);       // 等级
  bf.AssignCell(row, columns[2], draw.name);  // 职业
  for (std::size_t i = 0; i < stats.size(); ++i) bf.AssignCell(row, columns[3 + i], *stats[i]);
  bf.AssignCell(row, columns[10], "");  // 性别: monsters have none
  text.clear();
  AppendList(text, draw.growth);
  bf.AssignCell(row, columns[11], text);  // 能力值
  text.clear();
  AppendList(text, draw.skills);
  bf.AssignCell(row, columns[12], text);  // 技能等级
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

Verdict EnterLocationAction::Check(const Game& game) const {
  if (line_ < 0) return Verdict::Refuse();
  if (std::optional<std::string> refusal = StartRefusal(game, location_))
    return Verdict::Refuse(std::move(*refusal));
  return Verdict::Go();
}

Outcome EnterLocationAction::Execute(Game& game) {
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
    const std::string_view record = slots[static_cast<std::size_t>(p - 1)];
    if (!record.empty()) PlaceRecord(game.battlefield, p + 8, record);
  }
}

StartResult StartBattle(Game& game, Rng& rng, Clock& clock) {
  const int location = game.current_location;
  if (std::optional<std::string> refusal = StartRefusal(game, location))
    return {false, std::move(*refusal)};
  const LocationMonsters* monsters = MonstersAt(game, location);

  rng.SeedFromTicks(clock.Ticks());
  const EnemyCountBounds bounds = EnemyBoundsAt(game, location);
  const std::array<std::vector<std::string_view>, 3> lists = {
      ListPieces(monsters->front), ListPieces(monsters->middle), ListPieces(monsters->back)};
  const EnemyRanges ranges = EnemyRangesAt(location);

  std::array<EnemyDraw, kEnemySlots> draws;
  int placed = 0;
  // A pass that places fewer than the minimum keeps its enemies and draws on.
  do {
    for (int turn = 0; turn < bounds.max; ++turn) {
      const int p = static_cast<int>(rng.Rand(1, kEnemySlots));
      const std::vector<std::string_view>& names = lists[static_cast<std::size_t>((p - 1) / 3)];
      const std::string_view name =
          names[static_cast<std::size_t>(rng.Rand(1, static_cast<int64_t>(names.size())) - 1)];
      if (name.empty()) continue;
      draws[static_cast<std::size_t>(p - 1)] =
          DrawEnemy(rng, name, ranges);  // a later draw replaces the earlier
      ++placed;
    }
    if (placed > bounds.max) {
      draws = {};
      placed = 0;
    }
  } while (placed < bounds.min || placed > bounds.max);

  for (std::size_t i = 0; i < draws.size(); ++i)
    if (!draws[i].name.empty()) PlaceEnemy(game, kTeamRows + static_cast<int>(i), draws[i]);
  game.battle_running = true;
  return {true, ""};
}

}  // namespace tolvarn
