// The equipment actions by name, for tolvarn-cli act: equip, unequip,
// enhance, discard. CHARACTER is a line of the reserve character list and
// ITEM a line of the item list, from 1.
#pragma once

#include <span>

#include "model/verb.h"

namespace tolvarn {

std::span<const Verb> EquipmentVerbs();

// The reserve character list's line `text` as a roster row ("act: the
// reserve character list has no line …" in *why otherwise). The other
// libraries' verbs name characters the same way.
std::optional<int> CharacterLine(const Game& game, std::string_view text, std::string* why);

}  // namespace tolvarn
