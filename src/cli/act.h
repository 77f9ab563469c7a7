// tolvarn-cli act: the player's actions without a window. Each verb parses
// its own arguments (lines of the lists as the player sees them, from 1),
// builds the same Action the window builds and returns what Perform did.
// Adding a verb is one function and one entry in a verb table.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/action.h"
#include "model/dialogs.h"
#include "model/game.h"

namespace tolvarn::cli {

struct ActContext {
  Game& game;
  Dialogs& dialogs;                      // answers from --yes and --input; shows on standard error
  const std::vector<std::string>& args;  // the verb's own arguments
  std::ostream& err;
};

struct ActVerb {
  std::string_view name;   // "equip"
  std::string_view usage;  // "equip CHARACTER ITEM"
  // nullopt: a usage error (exit 1, nothing written). Otherwise what the
  // action did; a changed game is then written as the mode-1 save.
  std::function<std::optional<Outcome>(ActContext&)> run;
};

// The verb tables, one per library of rules; `act` looks in all of them.
std::vector<ActVerb> EquipmentActVerbs();
std::vector<ActVerb> EconomyActVerbs();
std::vector<ActVerb> FamilyActVerbs();

}  // namespace tolvarn::cli
