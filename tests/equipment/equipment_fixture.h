// Small games for the equipment actions: items with named fields, reserve
// characters, and the tables an action may change, to compare before/after.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "equipment/items.h"
#include "model/game.h"
#include "model/tables.h"

namespace tolvarn::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Appends an item row: its name, then the given fields.
inline int AddItem(Game& g, const std::string& name, const Fields& fields = {}) {
  const int r = g.items.AppendRow();
  SetCell(g.items, r, "名称", name);
  for (const auto& [header, value] : fields) SetCell(g.items, r, header, value);
  return r;
}

// An item with every one of its 17 fields filled, for checking that a move
// keeps them all.
inline std::vector<std::string> FullItem(const std::string& name) {
  return {name, "30", "圣骑士", "11", "12", "13", "14",       "15", "16",
          "17", "18", "男",     "光", "影", "风", "37。。38", "2"};
}

inline int AddRow(Table& t, const std::vector<std::string>& cells) {
  const int r = t.AppendRow();
  t.SetRow(r, cells);
  return r;
}

// The slot-cell text of an item given by its 17 fields.
inline std::string SlotText(const std::vector<std::string>& fields) {
  Table t = MakeItemTable();
  AddRow(t, fields);
  return ItemSlotText(t, 0);
}

inline int AddCharacter(Game& g, const std::string& name) {
  const int r = g.roster.AppendRow();
  SetCell(g.roster, r, "名称", name);
  SetCell(g.roster, r, "职业", "圣骑士");
  SetCell(g.roster, r, "等级", "3");
  return r;
}

inline std::vector<std::string> Names(const Game& g) { return ItemListLines(g); }

// The tables an equipment action may touch.
struct Tables {
  Table roster, battlefield, items, info;
  explicit Tables(const Game& g)
      : roster(g.roster), battlefield(g.battlefield), items(g.items), info(g.info) {}
  bool operator==(const Tables&) const = default;
};

}  // namespace tolvarn::testing
