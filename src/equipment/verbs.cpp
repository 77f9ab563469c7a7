/*
 * Turns script words into equipment actions through a table of verb names, argument hints and
 * handlers. Each handler checks the argument count, resolves list lines to row numbers, and either
 * returns a usage error or makes the action for those rows.
 */
#include "equipment/verbs.h"

#include <array>

#include "equipment/discard.h"
#include "equipment/enhance.h"
#include "equipment/equip.h"

namespace tolvarn {
namespace {

std::optional<int> ItemLine(const Game& game, std::string_view text, std::string* why) {
  return ListLine(text, game.items.RowCount(), "the item list", why);
}

MadeAction Equip(VerbCall& c) {
  if (c.args.size() != 2) return MadeAction::Usage();
  // Both are read, so a script learns of both wrong lines at once.
  std::string character_why, item_why;
  std::optional<int> character = CharacterLine(c.game, c.args[0], &character_why);
  std::optional<int> item = ItemLine(c.game, c.args[1], &item_why);
  if (!character || !item) {
    // The line break goes in only when both messages are present.
    return MadeAction::Usage(character_why +
                             (character_why.empty() || item_why.empty() ? "" : "\n") + item_why);
  }
  // The action takes the item before the character, the reverse of the script's order. The team
  // view is false because CharacterLine yields a roster row.
  return MakeAction<EquipItem>(c.game, *item, *character, false);
}

MadeAction Unequip(VerbCall& c) {
  if (c.args.size() != 1) return MadeAction::Usage();
  std::string why;
  std::optional<int> character = CharacterLine(c.game, c.args[0], &why);
  if (!character) return MadeAction::Usage(why);
  return MakeAction<UnequipItem>(c.game, *character, false);
}

// Serves actions built from the game and one item row, which lets enhance and discard share the
// parsing.
template <typename ItemAction>
MadeAction OnItem(VerbCall& c) {
  if (c.args.size() != 1) return MadeAction::Usage();
  std::string why;
  std::optional<int> item = ItemLine(c.game, c.args[0], &why);
  if (!item) return MadeAction::Usage(why);
  return MakeAction<ItemAction>(c.game, *item);
}

constexpr std::array kVerbs = {
    Verb{"equip", "CHARACTER ITEM", Equip},
    Verb{"unequip", "CHARACTER", Unequip},
    Verb{"enhance", "ITEM", OnItem<EnhanceItem>},
    Verb{"discard", "ITEM", OnItem<DiscardItem>},
};

}  // namespace

std::optional<int> CharacterLine(const Game& game, std::string_view text, std::string* why) {
  return ListLine(text, game.roster.RowCount(), "the reserve character list", why);
}

std::span<const Verb> EquipmentVerbs() { return kVerbs; }

}  // namespace tolvarn
