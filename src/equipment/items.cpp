/*
 * Rolls the drop of a won battle and converts items between table rows and comma-joined slot
 * cells. GenerateDrop picks a slot, decides whether an item is taken, and then fills a new row
 * through RollSlotBonuses, whose ranges grow with the tier of the current location. ItemSlotText
 * and AppendItemFromSlot are the two directions of the conversion, with IsItemCell telling whether
 * a cell holds an item.
 */
#include "equipment/items.h"

#include <array>

#include "model/saturating.h"
#include "model/text.h"

namespace tolvarn {
namespace {

// Where the slot roll r in [1, 100] lands: each of the first seven slots up
// to its bound, the necklace takes the rest.
constexpr std::array<int, 7> kSlotRollBounds = {12, 24, 36, 48, 60, 72, 84};

// Bounds are inclusive: 12 gives the first slot, 13 the second, 84 the seventh, and 85 to 100 the
// eighth, which makes it likelier than the others (16 rolls against 12).
std::string_view SlotForRoll(int64_t roll) {
  for (std::size_t i = 0; i < kSlotRollBounds.size(); ++i)
    if (roll <= kSlotRollBounds[i]) return kSlotColumns[i];
  return kSlotColumns[7];
}

// Rolls one bonus and writes it only when positive.
void RollBonus(Game& game, Rng& rng, int row, std::string_view field, double low, double high,
               int64_t plus = 0) {
  // Both limits are cut to whole numbers before the roll, and plus is added after it. At tier 3, q
  // / 5 to q / 3 becomes 0 to 1, so a plus of 1 yields 1 or 2.
  int64_t value = SatAdd(rng.Rand(Trunc(low), Trunc(high)), plus);
  if (value > 0) ItemRow(game.items, row).SetInt(ItemColumn::Checked(field), value);
}

void RollSlotBonuses(Game& game, Rng& rng, int row, std::string_view slot, int64_t tier) {
  const double q = static_cast<double>(tier);
  if (slot == "武器") {
    RollBonus(game, rng, row, "攻击", q, 6 * q);
    RollBonus(game, rng, row, "命中", q, 6 * q);
  } else if (slot == "衣服") {
    RollBonus(game, rng, row, "血量", 5 * q, 25 * q);
    RollBonus(game, rng, row, "防御", q, 6 * q);
  } else if (slot == "帽子" || slot == "腰带") {
    RollBonus(game, rng, row, "血量", 5 * q, 25 * q);
  } else if (slot == "护腕") {
    RollBonus(game, rng, row, "命中", q, 6 * q);
  } else if (slot == "鞋子") {
    RollBonus(game, rng, row, "速度", q / 5, q / 3, 1);
    RollBonus(game, rng, row, "闪避", q, 6 * q);
  } else if (slot == "戒指") {
    RollBonus(game, rng, row, "暴击率", q / 5, q / 3, 1);
  } else if (slot == "项链") {
    RollBonus(game, rng, row, "暴击伤害", q / 5, q / 3, 1);
  }
}

}  // namespace

// Location 25 gives 3.5, hence tier 3; locations 0 to 9 give tier 1.
int64_t ItemTier(int location) { return Trunc(static_cast<double>(location) / 10 + 1); }

DropOutcome GenerateDrop(Game& game, Rng& rng) {
  // The slot and drop rolls are drawn before any return, while bonus and luck rolls are drawn only
  // for an item that is taken; reordering them would change what a given generator state produces.
  const std::string_view slot = SlotForRoll(rng.Rand(1, 100));
  const int64_t tier = ItemTier(game.current_location);
  const int64_t drop_roll = rng.Rand(1, 100);
  if (drop_roll > game.drop_chance) return DropOutcome::kNone;
  if (!game.options.auto_pickup) return DropOutcome::kLeftBehind;
  if (game.items.RowCount() >= kDropRowLimit) return DropOutcome::kListFull;

  const int row = game.items.AppendRow();
  ItemRow(game.items, row).Set("名称", std::string(slot));
  RollSlotBonuses(game, rng, row, slot, tier);
  const int64_t luck = rng.Rand(1, 80);
  const int64_t luck_gain = rng.Rand(35, 60);
  // ItemOutlook splits this text at the same separator, so the two must stay in step.
  ItemRow(game.items, row).Set("人品", Str(luck) + "。。" + Str(luck_gain));
  return DropOutcome::kTaken;
}

std::vector<std::string> ItemListLines(const Game& game) {
  std::vector<std::string> lines;
  const int name_column = game.items.FindColumn("名称");
  for (int r = 0; r < game.items.RowCount(); ++r) lines.push_back(game.items.Cell(r, name_column));
  return lines;
}

std::string ItemInfoText(const Game& game, int item_row) {
  const Table& items = game.items;
  if (item_row < 0 || item_row >= items.RowCount()) return "";
  const int name_column = items.FindColumn("名称");
  std::string text = items.Header(name_column) + ":" + items.Cell(item_row, name_column) + "+" +
                     Str(IntCell(items, item_row, "强化")) + "\r\n";
  for (int c = 0; c < items.ColumnCount(); ++c) {
    if (c == name_column || items.Cell(item_row, c).empty()) continue;
    text += items.Header(c) + ":" + items.Cell(item_row, c) + "\r\n";
  }
  return text;
}

std::string ItemSlotText(const Table& items, int row) {
  std::string text;
  for (int c = 0; c < items.ColumnCount(); ++c) text += items.Cell(row, c) + ",";
  return text;
}

bool IsItemCell(std::string_view cell) { return Split(cell, ",").size() > 10; }

// Does not test the cell itself; IsItemCell tells beforehand whether it holds an item.
int AppendItemFromSlot(Table& items, std::string_view cell) {
  const int row = items.AppendRow();
  items.SetRow(row, Split(cell, ","));
  return row;
}

}  // namespace tolvarn
