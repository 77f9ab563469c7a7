// The shop: its goods, and buying one of them for diamonds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// ("需要购买多少…", default "1"), then the charge; refuses a quantity that is
// not a positive whole number or whose price or battles would overflow, and
// a charge larger than the balance ("所持钻不足"). The apply re-reads the
// balance, takes the diamonds and adds the battles.
class BuyFromShop : public Action {
 public:
  explicit BuyFromShop(std::string line) : line_(std::move(line)) {}

  Verdict Check(const Game& game) override;
  void Answer(bool yes) override { confirmed_ = yes ? 1 : 0; }
  void AnswerText(std::optional<std::string> text) override;
  Outcome Apply(Game& game) override;

  int64_t quantity() const { return quantity_; }

 private:
  enum class Step { kAskQuantity, kCancelled, kConfirm };
  std::string line_;
  Step step_ = Step::kAskQuantity;
  std::string quantity_text_;  // the answer to the quantity question
  int64_t quantity_ = 0;
  int confirmed_ = -1;  // -1 not asked yet
};

}  // namespace tolvarn
