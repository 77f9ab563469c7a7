#include "equipment/enhance.h"

#include <algorithm>
#include <array>
#include <vector>

#include "economy/diamonds.h"
#include "equipment/equip.h"
#include "model/saturating.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {
namespace {

constexpr std::string_view kLuckSeparator = "。。";
// The bonus fields an enhancement raises, in the order they are raised.
constexpr std::array<std::string_view, 8> kBonusFields = {"血量", "攻击", "防御",   "命中",
                                                          "闪避", "速度", "暴击率", "暴击伤害"};

struct ItemState {
  int64_t level = 0;
  std::optional<Luck> luck;  // nullopt: damaged
};

ItemState ReadItem(const Table& items, int row) {
  ItemState s;
  s.level = IntCell(items, row, "强化");
  std::vector<std::string> parts = Split(Cell(items, row, "人品"), kLuckSeparator);
  if (parts.size() >= 2) s.luck = Luck{ToInt(parts[0]), ToInt(parts[1])};
  return s;
}

std::string LuckText(const Luck& luck) {
  return Str(luck.gathered) + std::string(kLuckSeparator) + Str(luck.gain);
}

}  // namespace

Luck LuckAfterAttempt(Luck luck, int64_t level) {
  luck.gain = std::max<int64_t>(SatSub(luck.gain, SatAdd(level, level)), 2);
  luck.gathered = SatSub(SatAdd(luck.gathered, luck.gain), level);
  return luck;
}

int64_t EnhancedBonus(int64_t v, int64_t level) {
  // The factor is worked in double precision like every stat of the game;
  // Trunc stops at the 64-bit limit, which is also the largest number the
  // save's reader gives back. A value too large for a double to hold exactly
  // must still never shrink.
  const double factor = static_cast<double>(level) / 10 + 1;
  const int64_t raised = Trunc(static_cast<double>(v) * factor + 1);
  return std::max(raised, SatAdd(v, 1));
}

std::string EnhancePrompt(int64_t cost, std::string_view name) {
  return "是否消耗" + Str(cost) + "钻强化" + std::string(name) + "?";
}

Verdict EnhanceItem::Check(const Game& game) const {
  switch (item_.Look(game.items, item_row_)) {
    case ChosenRow::State::kNone:
      return Verdict::Refuse(std::string(kChooseItemToEnhance));
    case ChosenRow::State::kChanged:
      return Verdict::Refuse(std::string(kItemChanged));
    case ChosenRow::State::kSame:
      break;
  }
  const ItemState item = ReadItem(game.items, item_row_);
  if (!item.luck) return Verdict::Refuse(std::string(kDamagedLuck));
  if (item.level < 0) return Verdict::Refuse(std::string(kDamagedLevel));
  const int64_t cost = SatAdd(item.level, 1);
  return charge_.Check(game, -cost, EnhancePrompt(cost, Cell(game.items, item_row_, "名称")));
}

Outcome EnhanceItem::Execute(Game& game) {
  const ItemState item = ReadItem(game.items, item_row_);
  const int64_t cost = SatAdd(item.level, 1);
  DiamondCharge::Apply(game, -cost, "强化");

  Luck luck = LuckAfterAttempt(*item.luck, item.level);
  const bool success = luck.gathered >= kLuckToSucceed;
  if (success) {
    SetIntCell(game.items, item_row_, "强化", cost);
    luck.gathered = 0;
    for (std::string_view field : kBonusFields) {
      const int64_t v = IntCell(game.items, item_row_, field);
      if (v > 0) SetIntCell(game.items, item_row_, field, EnhancedBonus(v, item.level));
    }
  }
  SetCell(game.items, item_row_, "人品", LuckText(luck));
  return Outcome::Changed({std::string(success ? kEnhanced : kNotEnhanced)});
}

}  // namespace tolvarn
