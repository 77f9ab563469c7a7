#include "battle/statuses.h"

#include "battle/battlefield.h"
#include "battle/targeting.h"
#include "model/text.h"

namespace tolvarn {
namespace {

std::string Entry(std::string_view name, int count) { return std::string(name) + Str(count) + ","; }

}  // namespace

bool IsStatusName(std::string_view name) {
  for (std::string_view s : kHarmfulStatuses)
    if (s == name) return true;
  for (std::string_view s : kBeneficialStatuses)
    if (s == name) return true;
  return false;
}

std::string TickedStatus(std::string cell, std::string_view name) {
  for (int n = 1; n <= 3; ++n) {
    std::string entry = Entry(name, n);
    if (!Holds(cell, entry)) continue;
    cell = ReplaceAll(std::move(cell), entry, n == 1 ? std::string() : Entry(name, n - 1));
  }
  return cell;
}

std::string PlacedStatus(std::string cell, std::string_view name) {
  for (int n = 1; n <= 3; ++n) cell = ReplaceAll(std::move(cell), Entry(name, n), "");
  return cell + Entry(name, 3);
}

void TickStatus(Table& battlefield, int row, std::string_view name, std::string_view cell) {
  SetCell(battlefield, row, cell, TickedStatus(Cell(battlefield, row, cell), name));
}

void PlaceStatus(Table& battlefield, int row, std::string_view name, std::string_view cell) {
  SetCell(battlefield, row, cell, PlacedStatus(Cell(battlefield, row, cell), name));
}

void DispelStatuses(Table& battlefield, int row) { SetCell(battlefield, row, kDebuffCell, ""); }

void PlaceHitStatuses(Table& battlefield, Rng& rng, std::string_view status_list, int actor_row,
                      int target_row) {
  for (std::string_view name : kHarmfulStatuses)
    if (Holds(status_list, name)) PlaceStatus(battlefield, target_row, name, kDebuffCell);
  for (std::string_view name : kBeneficialStatuses) {
    if (!Holds(status_list, name)) continue;
    std::optional<int> ally = RandomLivingRow(battlefield, rng, OwnBase(actor_row));
    if (ally) PlaceStatus(battlefield, *ally, name, kBuffCell);
  }
}

}  // namespace tolvarn
