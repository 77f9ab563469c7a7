// Equipping and unequipping: items move between the item table and the eight
// slot cells of a reserve character. Characters of the battle team keep what
// they wear.
#pragma once

#include <string>
#include <string_view>

#include "model/action.h"

namespace tolvarn {

inline constexpr std::string_view kNoItemChosen = "没有选中装备！";
inline constexpr std::string_view kNoCharacterChosen = "没有选中角色！";
inline constexpr std::string_view kTeamKeepsEquipment = "参战角色禁止使用装备！";
inline constexpr std::string_view kNoCharacterOrItemsFull = "没有选中角色或装备位置已满";
inline constexpr std::string_view kItemChanged = "选中的装备已经改变，请重新选择";
inline constexpr std::string_view kCharacterChanged = kTargetChangedMessage;
// Unequipping needs the item table below this many rows; the limit is tested
// once, so all eight items may come back into a table of 29.
inline constexpr int kUnequipRowLimit = 30;

// An item whose name is no slot word cannot be worn anywhere.
std::string NotWearableText(std::string_view name);

// The item on item_row (-1: none) goes into the slot its name names, on the
// reserve character on roster row `character` (-1: none); the item already
// in that slot goes back to the end of the item table unchanged. team_view:
// the character list shows the battle team, whose members may not change.
class EquipItem : public Action {
 public:
  EquipItem(const Game& game, int item_row, int character, bool team_view)
      : item_row_(item_row),
        character_(character),
        team_view_(team_view),
        item_(game.items, item_row),
        wearer_(game.roster, character) {}
  Verdict Check(const Game& game) const override;

 protected:
  Outcome Execute(Game& game) override;

 private:
  int item_row_, character_;
  bool team_view_;
  ChosenRow item_, wearer_;
};

// Takes all eight items off the reserve character on roster row `character`
// and puts them, slot by slot, at the end of the item table.
class UnequipItem : public Action {
 public:
  UnequipItem(const Game& game, int character, bool team_view)
      : character_(character), team_view_(team_view), wearer_(game.roster, character) {}
  Verdict Check(const Game& game) const override;

 protected:
  Outcome Execute(Game& game) override;

 private:
  int character_;
  bool team_view_;
  ChosenRow wearer_;
};

}  // namespace tolvarn
