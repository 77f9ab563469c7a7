// Texts of our own about items, beside the game's item info: the short line of
// the item list, what the luck (人品) means for the next enhancement attempts,
// and how an item compares with what a character wears in its slot.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "equipment/enhance.h"
#include "model/game.h"

namespace tolvarn {

// The eight bonus fields of an item, in the order 血量 … 暴击伤害, with the
// short word the item list writes for each.
struct BonusField {
  std::string_view header;
  std::string_view short_name;
  bool percent;
};
inline constexpr std::array<BonusField, 8> kItemBonusFields = {{{"血量", "血量", false},
                                                                {"攻击", "攻击", false},
                                                                {"防御", "防御", false},
                                                                {"命中", "命中", false},
                                                                {"闪避", "闪避", false},
                                                                {"速度", "速度", false},
                                                                {"暴击率", "暴击", true},
                                                                {"暴击伤害", "暴伤", true}}};
using ItemBonusValues = std::array<int64_t, 8>;

// The bonus values of an ItemTable row, or of a slot cell (its parts in the
// ItemTable's column order; an empty cell or a missing part reads 0).
ItemBonusValues ItemBonusesOfRow(const Table& items, int row);
ItemBonusValues ItemBonusesOfSlot(const Table& items, std::string_view cell);

// The item list's line: name, "+" and the enhancement level, then every
// bonus that is not 0 in field order ("武器+3 攻击+45 命中+40",
// "戒指+0 暴击+2%"). "" for a row the table does not have.
std::string ItemSummary(const Table& items, int row);
std::vector<std::string> ItemSummaryLines(const Game& game);

// How the luck stands for the next attempts at the current level, failing
// until the one that succeeds. Enhancement is decided by the luck alone, so
// the outlook is certain.
struct EnhanceOutlook {
  enum class Kind {
    kSucceeds,  // attempt number `attempts` succeeds (1: the next one)
    kTooMany,   // more than kOutlookAttempts attempts
    kNever,     // the luck no longer grows: no attempt at this level succeeds
    kDamaged,   // the luck or the level cannot be read
  };
  Kind kind = Kind::kDamaged;
  int64_t attempts = 0;
  int64_t diamonds = 0;  // what the attempts cost together
};
inline constexpr int64_t kOutlookAttempts = 999;
EnhanceOutlook OutlookFor(Luck luck, int64_t level);
// The outlook of an ItemTable row (its 人品 and 强化).
EnhanceOutlook ItemOutlook(const Table& items, int row);
// The outlook as the player reads it, lines ending in "\r\n":
// "下次强化成功率:100%", or "下次强化成功率:0%" and then when it turns
// ("第3次强化必成,共需6钻", "再强化也不会成功", "要强化999次以上").
std::string OutlookText(const EnhanceOutlook& outlook);

// The item against what the character on `row` of `wearers` (the roster or
// the battlefield) wears in the item's slot, stat by stat, lines ending in
// "\r\n": a heading ("对比甲的武器+1:" or "甲未穿戴武器:"), then "▲攻击+5" for a
// gain and "▼命中-2" for a loss; "属性与身上的相同" when nothing differs.
// "" when the row is no character or the item names no slot.
std::string ItemComparisonText(const Table& items, int item_row, const Table& wearers, int row);

// The panel's text for a selected item: the game's item info, the
// enhancement outlook, and the comparison with the character chosen (none
// when wearers is null or row is -1).
std::string ItemPanelText(const Game& game, int item_row, const Table* wearers, int row);

}  // namespace tolvarn
