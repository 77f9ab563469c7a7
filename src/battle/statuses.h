// Buffs and debuffs: named entries with a remaining count ("守护3,") in a
// unit's BUFF or DEBUFF cell. Placing renews to 3; each tick spends one use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/content_words.h"
#include "model/rng.h"

namespace tolvarn {

class BattleUnits;
enum class StatusCell;

// The status names and their order are kHarmfulStatuses and
// kBeneficialStatuses of battle/content_words.h, which the content checks read too.

bool IsStatusName(std::string_view name);

// Bits over kHarmfulStatuses, then kBeneficialStatuses.
using StatusMask = uint32_t;
constexpr StatusMask StatusBit(std::string_view name) {
  for (std::size_t i = 0; i < kHarmfulStatuses.size(); ++i)
    if (kHarmfulStatuses[i] == name) return 1u << i;
  for (std::size_t i = 0; i < kBeneficialStatuses.size(); ++i)
    if (kBeneficialStatuses[i] == name) return 1u << (kHarmfulStatuses.size() + i);
  return 0;
}
// StatusBit of a name written in the code, worked out when compiling; a name
// that is no status does not compile.
consteval StatusMask NamedStatusBit(std::string_view name) {
  const StatusMask bit = StatusBit(name);
  if (bit == 0) throw "not a status name";
  return bit;
}
// Every name is in the lists once, so the i-th name's bit is bit i.
constexpr bool StatusBitsFollowTheLists() {
  for (std::size_t i = 0; i < kHarmfulStatuses.size(); ++i)
    if (StatusBit(kHarmfulStatuses[i]) != 1u << i) return false;
  for (std::size_t i = 0; i < kBeneficialStatuses.size(); ++i)
    if (StatusBit(kBeneficialStatuses[i]) != 1u << (kHarmfulStatuses.size() + i)) return false;
  return true;
}
static_assert(StatusBitsFollowTheLists());
// The statuses whose names occur in text (the game's "holds" test).
StatusMask StatusesIn(std::string_view text);

// One tick of name in a cell: an entry at 1 goes, a higher one falls by one;
// a status that is not there changes nothing. In place, without allocating.
void TickStatusIn(std::string& cell, std::string_view name);
// name held afresh at 3 (never twice), in place.
void PlaceStatusIn(std::string& cell, std::string_view name);
// The same, as new texts.
std::string TickedStatus(std::string cell, std::string_view name);
std::string PlacedStatus(std::string cell, std::string_view name);

void TickStatus(BattleUnits& units, int row, std::string_view name, StatusCell cell);
void PlaceStatus(BattleUnits& units, int row, std::string_view name, StatusCell cell);
// Every harmful status at once; BUFF is left alone.
void DispelStatuses(BattleUnits& units, int row);

// The statuses a landed hit places from the action's statuses: the harmful
// ones on the target, each beneficial one on its own random living unit of the
// actor's side (none when that side has no living unit left).
void PlaceHitStatuses(BattleUnits& units, Rng& rng, StatusMask statuses, int actor_row,
                      int target_row);

}  // namespace tolvarn
