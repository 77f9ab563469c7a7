// Buffs and debuffs: named entries with a remaining count ("守护3,") in a
// unit's BUFF or DEBUFF cell. Placing renews to 3; each tick spends one use.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/rng.h"
#include "model/table.h"
#include "world/content_words.h"

namespace tolvarn {

inline constexpr std::string_view kBuffCell = "BUFF";
inline constexpr std::string_view kDebuffCell = "DEBUFF";

// The status names and their order are kHarmfulStatuses and
// kBeneficialStatuses of world/content_words.h, which the content checks read too.

bool IsStatusName(std::string_view name);

// The cell text after one tick of name: an entry at 1 goes, a higher one
// falls by one; a status that is not there changes nothing.
std::string TickedStatus(std::string cell, std::string_view name);
// The cell text with name held afresh at 3 (never twice).
std::string PlacedStatus(std::string cell, std::string_view name);

void TickStatus(Table& battlefield, int row, std::string_view name, std::string_view cell);
void PlaceStatus(Table& battlefield, int row, std::string_view name, std::string_view cell);
// Every harmful status at once; BUFF is left alone.
void DispelStatuses(Table& battlefield, int row);

// The statuses a landed hit places from the action's status list: the harmful
// ones on the target, each beneficial one on its own random living unit of the
// actor's side (none when that side has no living unit left).
void PlaceHitStatuses(Table& battlefield, Rng& rng, std::string_view status_list, int actor_row,
                      int target_row);

}  // namespace tolvarn
