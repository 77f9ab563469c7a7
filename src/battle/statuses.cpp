#include "battle/statuses.h"

#include <algorithm>

#include "battle/battlefield.h"
#include "battle/targeting.h"
#include "battle/units.h"
#include "model/text.h"

namespace tolvarn {
namespace {

// "name" + count + ",", built on the stack.
class Entry {
 public:
  Entry(std::string_view name, int count) {
    size_ = std::min(name.size(), sizeof text_ - 2);
    std::copy_n(name.data(), size_, text_);
    text_[size_++] = static_cast<char>('0' + count);
    text_[size_++] = ',';
  }
  std::string_view view() const { return {text_, size_}; }

 private:
  char text_[48];
  std::size_t size_ = 0;
};

// ReplaceAll in place: `to` is never longer than `from` here, so the text
// only shrinks.
void ReplaceAllIn(std::string& text, std::string_view from, std::string_view to) {
  std::size_t pos = 0;
  while ((pos = text.find(from.data(), pos, from.size())) != std::string::npos) {
    text.replace(pos, from.size(), to.data(), to.size());
    pos += to.size();
  }
}

}  // namespace

bool IsStatusName(std::string_view name) { return StatusBit(name) != 0; }

StatusMask StatusesIn(std::string_view text) {
  StatusMask mask = 0;
  if (text.empty()) return mask;
  // The bit of each name by its place in the lists (StatusBitsFollowTheLists).
  StatusMask bit = 1;
  for (std::string_view s : kHarmfulStatuses) {
    if (Holds(text, s)) mask |= bit;
    bit <<= 1;
  }
  for (std::string_view s : kBeneficialStatuses) {
    if (Holds(text, s)) mask |= bit;
    bit <<= 1;
  }
  return mask;
}

void TickStatusIn(std::string& cell, std::string_view name) {
  for (int n = 1; n <= 3; ++n) {
    Entry entry(name, n);
    if (!Holds(cell, entry.view())) continue;
    if (n == 1) {
      ReplaceAllIn(cell, entry.view(), "");
    } else {
      Entry lower(name, n - 1);
      ReplaceAllIn(cell, entry.view(), lower.view());
    }
  }
}

void PlaceStatusIn(std::string& cell, std::string_view name) {
  for (int n = 1; n <= 3; ++n) ReplaceAllIn(cell, Entry(name, n).view(), "");
  // Room for every status at once, so that the cell grows once at most.
  constexpr std::size_t kRoom = 96;
  if (cell.capacity() < kRoom) cell.reserve(kRoom);
  cell += Entry(name, 3).view();
}

std::string TickedStatus(std::string cell, std::string_view name) {
  TickStatusIn(cell, name);
  return cell;
}

std::string PlacedStatus(std::string cell, std::string_view name) {
  PlaceStatusIn(cell, name);
  return cell;
}

void TickStatus(BattleUnits& units, int row, std::string_view name, StatusCell cell) {
  TickStatusIn(units.MutableStatus(row, cell), name);
}

void PlaceStatus(BattleUnits& units, int row, std::string_view name, StatusCell cell) {
  PlaceStatusIn(units.MutableStatus(row, cell), name);
}

void DispelStatuses(BattleUnits& units, int row) {
  units.MutableStatus(row, StatusCell::kDebuff).clear();
}

void PlaceHitStatuses(BattleUnits& units, Rng& rng, StatusMask statuses, int actor_row,
                      int target_row) {
  if (!statuses) return;
  // The bit of each name by its place in the lists (StatusBitsFollowTheLists).
  StatusMask bit = 1;
  for (std::string_view name : kHarmfulStatuses) {
    if (statuses & bit) PlaceStatus(units, target_row, name, StatusCell::kDebuff);
    bit <<= 1;
  }
  for (std::string_view name : kBeneficialStatuses) {
    const bool placed = statuses & bit;
    bit <<= 1;
    if (!placed) continue;
    std::optional<int> ally = RandomLivingRow(units, rng, OwnBase(actor_row));
    if (ally) PlaceStatus(units, *ally, name, StatusCell::kBuff);
  }
}

}  // namespace tolvarn
