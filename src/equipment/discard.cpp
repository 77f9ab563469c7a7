/*
 * Deletes one item row after a yes/no question, provided the row still holds the remembered cells.
 */
#include "equipment/discard.h"

#include "equipment/equip.h"
#include "model/table.h"

namespace tolvarn {

std::string DiscardQuestion(std::string_view line) {
  return "确定丢弃" + std::string(line) + "吗?";
}

Verdict DiscardItem::Check(const Game& game) const {
  switch (item_.Look(game.items, item_row_)) {
    case ChosenRow::State::kNone:
      return Verdict::Refuse();
    case ChosenRow::State::kChanged:
      return Verdict::Refuse(std::string(kItemChanged));
    case ChosenRow::State::kSame:
      break;
  }
  // The list's line is the item's name.
  return Confirm(answer_, DiscardQuestion(Cell(game.items, item_row_, "名称")));
}

Outcome DiscardItem::Execute(Game& game) {
  // item_row_ is a bare row number: only Check's comparison ties it to the item the player was
  // asked about, so deleting without that go could hit another item.
  game.items.DeleteRow(item_row_);
  return Outcome::Changed();
}

}  // namespace tolvarn
