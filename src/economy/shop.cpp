/*
 * Sells shop goods for diamonds: a purchase finds the good by name, reads the typed quantity and
 * gets the charge confirmed before anything changes. ReadQuantity accepts only quantities whose
 * price and battle products fit 64 bits, which the plain multiplications elsewhere here rely on.
 * Execute finds the good and reads the quantity afresh, so it needs a Check that said go on the
 * same state.
 */
#include "economy/shop.h"

#include <optional>

#include "economy/diamonds.h"
#include "model/saturating.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {
namespace {

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() &&
         (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

bool FitsTimes(int64_t a, int64_t b) { return CheckedMul(a, b).has_value(); }

std::string BuyPrompt(const ShopGood& good) {
  return "需要购买多少" + std::string(good.name) + " ?\r\n单价：" + Str(good.unit_price) + "钻";
}

std::string ChargeQuestion(const ShopGood& good, int64_t quantity) {
  return "是否消耗" + Str(good.unit_price * quantity) + "钻购买" + std::string(good.name) + "*" +
         Str(quantity) + "?";
}

}  // namespace

const std::vector<ShopGood>& ShopCatalogue(const Game& game) { return game.content.shop_goods; }

const ShopGood* FindShopGood(const Game& game, std::string_view name) {
  for (const ShopGood& good : ShopCatalogue(game))
    if (good.name == name) return &good;
  return nullptr;
}

QuantityReading ReadQuantity(std::string_view text, const ShopGood& good) {
  text = TrimSpaces(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return {0, kQuantityNotWhole};
  int64_t n = 0;
  bool too_large = false;
  for (std::size_t i = 0, width = 0; i < text.size(); i += width) {
    int d = DigitAt(text, i, &width);
    if (d < 0) return {0, kQuantityNotWhole};  // "-3", "1.5", "abc"
    const std::optional<int64_t> next = CheckedMul(n, 10);
    const std::optional<int64_t> sum = next ? CheckedAdd(*next, d) : std::nullopt;
    // Scanning goes on after an overflow so that a later non-digit still decides the message:
    // twenty nines are too large, twenty nines and an "x" are not whole. The flag keeps the
    // result, since n restarts from 0.
    if (!sum) too_large = true;
    n = sum.value_or(0);
  }
  if (too_large) return {0, kQuantityTooLarge};
  if (n == 0) return {0, kQuantityNotWhole};
  if (!FitsTimes(good.unit_price, n) || !FitsTimes(good.battles_per_lot, n))
    return {0, kQuantityTooLarge};
  return {n, {}};
}

Verdict BuyFromShop::Check(const Game& game) const {
  // Other lines have no price: nothing happens.
  const ShopGood* good = FindShopGood(game, line_);
  if (!good) return Verdict::Refuse();
  if (quantity_.pending()) return Verdict::AskText(BuyPrompt(*good), "1");
  if (!*quantity_) return Verdict::Refuse();  // the quantity box was cancelled
  const QuantityReading reading = ReadQuantity(**quantity_, *good);
  if (!reading.refusal.empty()) return Verdict::Refuse(std::string(reading.refusal));
  const int64_t total = good->unit_price * reading.quantity;
  // Returns early for the open question, a "no" or a short balance. Three lots at 2 diamonds ask
  // about 6 and check a change of -6.
  if (Verdict v = charge_.Check(game, -total, ChargeQuestion(*good, reading.quantity)); !v.go())
    return v;
  // Tested before anything is taken, so a battle counter without room costs no diamonds and
  // Execute can add without saturating.
  if (!CheckedAdd(InfoInt(game.info, kInfoAutoBattles), good->battles_per_lot * reading.quantity))
    return Verdict::Refuse(std::string(kQuantityTooLarge));
  return Verdict::Go();
}

Outcome BuyFromShop::Execute(Game& game) {
  // Check has ruled out an unknown line, an unanswered quantity and a cancelled one, so none of
  // these dereferences is guarded.
  const ShopGood& good = *FindShopGood(game, line_);
  const int64_t quantity = ReadQuantity(**quantity_, good).quantity;
  DiamondCharge::Apply(game, -good.unit_price * quantity, "商店");
  SetInfoInt(game.info, kInfoAutoBattles,
             InfoInt(game.info, kInfoAutoBattles) + good.battles_per_lot * quantity);
  return Outcome::Changed();
}

}  // namespace tolvarn
