// Enhancement: diamonds buy an attempt to raise an unequipped item's level.
// Whether it succeeds is decided by the item's own luck (人品), which gathers
// over the attempts and shrinks as the level grows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "economy/diamonds.h"
#include "model/action.h"

namespace tolvarn {

inline constexpr std::string_view kChooseItemToEnhance = "请选中装备再点击强化按钮！";
inline constexpr std::string_view kEnhanced = "强化成功！";
inline constexpr std::string_view kNotEnhanced = "强化失败！";
// Luck without its "。。" or a level below 0 was not made by the game.
inline constexpr std::string_view kDamagedLuck = "这件装备的人品数据已损坏，无法强化！";
inline constexpr std::string_view kDamagedLevel = "这件装备的强化等级已损坏，无法强化！";

// 人品: the luck gathered so far and the luck gained per attempt.
struct Luck {
  int64_t gathered = 0;  // P1
  int64_t gain = 0;      // P2
};

// One attempt at level `level`: the gain shrinks by 2 per level (never below
// 2), then the gain less the level is gathered. Saturates instead of wrapping.
Luck LuckAfterAttempt(Luck luck, int64_t level);
// The gathered luck that makes an attempt succeed.
inline constexpr int64_t kLuckToSucceed = 100;
// A positive bonus v after a success at level `level` (the level before it):
// trunc(v × (level / 10 + 1) + 1). Stops at the largest number the save can
// carry instead of wrapping.
int64_t EnhancedBonus(int64_t v, int64_t level);
// "是否消耗" + cost + "钻强化" + name + "?"
std::string EnhancePrompt(int64_t cost, std::string_view name);

// The "强化选中装备" button on the item on item_row (-1: none): asks to spend
// level + 1 diamonds (refused with "所持钻不足" after a "yes" the balance
// cannot pay), then charges them and makes the attempt.
class EnhanceItem : public Action {
 public:
  EnhanceItem(const Game& game, int item_row) : item_row_(item_row), item_(game.items, item_row) {}
  Verdict Check(const Game& game) const override;
  void Answer(bool yes) override { charge_.Answer(yes); }

 protected:
  Outcome Execute(Game& game) override;

 private:
  int item_row_;
  ChosenRow item_;
  DiamondCharge charge_;
};

}  // namespace tolvarn
