// Items: the drop a won battle may bring, the item list and info texts, and
// the two forms an item takes (an ItemTable row, or a comma text in a slot).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/game.h"

namespace tolvarn {

// GenerateDrop adds nothing once the item table holds this many rows.
inline constexpr int kDropRowLimit = 30;

// The item tier of a location: trunc(location / 10 + 1).
int64_t ItemTier(int location);

// What became of a won battle's drop.
enum class DropOutcome {
  kNone,        // the drop roll failed: nothing dropped
  kTaken,       // a new ItemTable row
  kListFull,    // an item dropped, but the table holds kDropRowLimit rows
  kLeftBehind,  // an item dropped, but auto pickup is off
};

// The drop at the end of a won battle: a slot roll, a drop roll against
// game.drop_chance, and, when the table has room and auto pickup is ticked,
// a new ItemTable row with the slot's bonus rolls and a luck value. The item
// list is not refreshed here. Every roll is drawn from rng.
DropOutcome GenerateDrop(Game& game, Rng& rng);
// The same on the game's own generator.
inline DropOutcome GenerateDrop(Game& game) { return GenerateDrop(game, game.rng); }

// The item list box's lines: every ItemTable row's 名称, in table order.
std::vector<std::string> ItemListLines(const Game& game);

// The character panel's text for a selected item ("" for an invalid row):
// "名称:<name>+<enhancement>\r\n", then "header:cell\r\n" for every other
// non-empty field in column order.
std::string ItemInfoText(const Game& game, int item_row);

// The slot-cell form of an ItemTable row: every field followed by ",".
std::string ItemSlotText(const Table& items, int row);

// A slot cell holds an item when it splits at "," into more than 10 parts.
bool IsItemCell(std::string_view cell);

// Appends the item of a slot cell to the ItemTable (part k into column k - 1)
// and returns the new row.
int AppendItemFromSlot(Table& items, std::string_view cell);

}  // namespace tolvarn
