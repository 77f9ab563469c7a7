// The shop: its goods, and buying one of them for diamonds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/diamonds.h"
#include "model/action.h"
#include "model/content.h"
#include "model/game.h"

namespace tolvarn {

// The goods in the order the shop's list shows them: the content's shop table
// (data/shop.csv; ShopGood is in model/content.h).
const std::vector<ShopGood>& ShopCatalogue(const Game& game);
const ShopGood* FindShopGood(const Game& game, std::string_view name);

inline constexpr std::string_view kQuantityNotWhole = "购买数量必须是正整数！";
inline constexpr std::string_view kQuantityTooLarge = "购买数量过大！";

// A positive whole number of lots, or the refusal's text. Accepts ASCII or
// full-width digits and an optional leading "+", with spaces around.
struct QuantityReading {
  int64_t quantity = 0;
  std::string_view refusal;  // empty when quantity is usable
};
QuantityReading ReadQuantity(std::string_view text, const ShopGood& good);

// BuyFromShop: the line double-clicked in the shop's list. Asks the quantity
// ("需要购买多少…", default "1") unless the caller knows it already, then
// the charge; refuses a quantity that is not a positive whole number or whose
// price or battles would overflow, and a charge larger than the balance
// ("所持钻不足"). The apply re-reads the balance, takes the diamonds and adds
// the battles.
class BuyFromShop : public Action {
 public:
  explicit BuyFromShop(std::string line, std::optional<std::string> quantity = std::nullopt)
      : line_(std::move(line)) {
    if (quantity) quantity_.Give(std::move(quantity));
  }

  Verdict Check(const Game& game) const override;
  void Answer(bool yes) override { charge_.Answer(yes); }
  void AnswerText(std::optional<std::string> text) override { quantity_.Give(std::move(text)); }

 protected:
  Outcome Execute(Game& game) override;

 private:
  std::string line_;
  TextReply quantity_;  // the answer to the quantity question, or the caller's
  DiamondCharge charge_;
};

}  // namespace tolvarn
