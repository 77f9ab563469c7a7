/*
 * Moves equipment between the item table and a character's slot cells in the roster. Both actions
 * have Check compare remembered rows with the current ones, and Execute then trusts the row
 * numbers. An item's name doubles as the roster column it is worn in.
 */
#include "equipment/equip.h"

#include <algorithm>

#include "equipment/items.h"
#include "model/tables.h"

namespace tolvarn {
namespace {

bool IsSlotWord(std::string_view name) {
  return std::find(kSlotColumns.begin(), kSlotColumns.end(), name) != kSlotColumns.end();
}

Verdict Refuse(std::string_view text) { return Verdict::Refuse(std::string(text)); }

}  // namespace

std::string NotWearableText(std::string_view name) {
  return "无法使用" + std::string(name) +
         "：装备名称须是武器、衣服、帽子、护腕、鞋子、腰带、戒指、项链之一！";
}

Verdict EquipItem::Check(const Game& game) const {
  const ChosenRow::State item = item_.Look(game.items, item_row_);
  if (item == ChosenRow::State::kNone) return Refuse(kNoItemChosen);
  if (character_ < 0) return Refuse(kNoCharacterChosen);
  // Only roster rows can be changed: with 3 rows, characters 0 to 2 pass and 3 is refused. An
  // empty roster refuses every index.
  if (team_view_ || character_ > game.roster.RowCount() - 1) return Refuse(kTeamKeepsEquipment);
  if (item == ChosenRow::State::kChanged) return Refuse(kItemChanged);
  if (wearer_.Look(game.roster, character_) != ChosenRow::State::kSame)
    return Refuse(kCharacterChanged);
  const std::string& name = Cell(game.items, item_row_, "名称");
  // A nameless row is no item: nothing happens, nothing is said.
  if (name.empty()) return Verdict::Refuse();
  // Execute uses the name as a column of the roster, so anything but a slot word must stop here.
  if (!IsSlotWord(name)) return Verdict::Refuse(NotWearableText(name));
  return Verdict::Go();
}

Outcome EquipItem::Execute(Game& game) {
  // Copied, because the append and the deletion below change the table the name comes from.
  const std::string slot = Cell(game.items, item_row_, "名称");
  std::string item_text = ItemSlotText(game.items, item_row_);
  const std::string& worn = Cell(game.roster, character_, slot);
  // Appending leaves item_row_ where it is, so it is deleted after the swap.
  if (IsItemCell(worn)) AppendItemFromSlot(game.items, worn);
  // Overwrites the worn item's only text, so that item must already be back in the item table.
  SetCell(game.roster, character_, slot, std::move(item_text));
  game.items.DeleteRow(item_row_);
  return Outcome::Changed();
}

Verdict UnequipItem::Check(const Game& game) const {
  // The limit applies to the row count before the move, not to the count after it.
  if (character_ < 0 || game.items.RowCount() >= kUnequipRowLimit)
    return Refuse(kNoCharacterOrItemsFull);
  if (team_view_ || character_ > game.roster.RowCount() - 1) return Refuse(kTeamKeepsEquipment);
  if (wearer_.Look(game.roster, character_) != ChosenRow::State::kSame)
    return Refuse(kCharacterChanged);
  return Verdict::Go();
}

Outcome UnequipItem::Execute(Game& game) {
  bool moved = false;
  for (std::string_view slot : kSlotColumns) {
    const std::string& worn = Cell(game.roster, character_, slot);
    if (!IsItemCell(worn)) continue;
    AppendItemFromSlot(game.items, worn);
    // Cleared only after the append, which still needs the cell's text.
    SetCell(game.roster, character_, slot, "");
    moved = true;
  }
  // A character wearing nothing leaves both tables as they were and is reported as unchanged.
  return moved ? Outcome::Changed() : Outcome::Unchanged();
}

}  // namespace tolvarn
