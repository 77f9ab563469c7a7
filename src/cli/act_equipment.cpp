// The equipment actions of tolvarn-cli act. CHARACTER is a line of the
// reserve character list and ITEM a line of the item list, from 1.
#include "cli/act.h"
#include "cli/cmd_act.h"
#include "equipment/discard.h"
#include "equipment/enhance.h"
#include "equipment/equip.h"

namespace tolvarn::cli {
namespace {

constexpr std::string_view kCharacterList = "the reserve character list";
constexpr std::string_view kItemList = "the item list";

// The row count is taken at the time of the call, so the line is checked against the list as it
// stands now.
std::optional<int> CharacterLine(ActContext& c, const std::string& text) {
  return ListLine(c, text, c.game.roster.RowCount(), kCharacterList);
}
std::optional<int> ItemLine(ActContext& c, const std::string& text) {
  return ListLine(c, text, c.game.items.RowCount(), kItemList);
}

// Both lines are looked up before either failure returns. The command line names the character
// first, but EquipItem takes the item first, so keep the swap when changing this call.
std::optional<Outcome> Equip(ActContext& c) {
  if (c.args.size() != 2) return std::nullopt;
  std::optional<int> character = CharacterLine(c, c.args[0]);
  std::optional<int> item = ItemLine(c, c.args[1]);
  if (!character || !item) return std::nullopt;
  EquipItem action(*item, *character, false);
  return Perform(c.game, c.dialogs, action);
}

std::optional<Outcome> Unequip(ActContext& c) {
  if (c.args.size() != 1) return std::nullopt;
  std::optional<int> character = CharacterLine(c, c.args[0]);
  if (!character) return std::nullopt;
  UnequipItem action(*character, false);
  return Perform(c.game, c.dialogs, action);
}

// One body for the actions that are built from an item's row alone; the table below picks the
// action through the template argument.
template <typename ItemAction>
std::optional<Outcome> OnItem(ActContext& c) {
  if (c.args.size() != 1) return std::nullopt;
  std::optional<int> item = ItemLine(c, c.args[0]);
  if (!item) return std::nullopt;
  ItemAction action(*item);
  return Perform(c.game, c.dialogs, action);
}

}  // namespace

// Each entry joins the name, the usage text and the function. The functions return nullopt for a
// wrong number of arguments, before any action is made.
std::vector<ActVerb> EquipmentActVerbs() {
  return {
      {"equip", "equip CHARACTER ITEM", Equip},
      {"unequip", "unequip CHARACTER", Unequip},
      {"enhance", "enhance ITEM", OnItem<EnhanceItem>},
      {"discard", "discard ITEM", OnItem<DiscardItem>},
  };
}

}  // namespace tolvarn::cli
