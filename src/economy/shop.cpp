#include "economy/shop.h"

#include <limits>

#include "economy/diamonds.h"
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

bool FitsTimes(int64_t a, int64_t b) {
  int64_t product = 0;
  return !__builtin_mul_overflow(a, b, &product);
}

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
    if (__builtin_mul_overflow(n, 10, &n) || __builtin_add_overflow(n, d, &n)) too_large = true;
  }
  if (too_large) return {0, kQuantityTooLarge};
  if (n == 0) return {0, kQuantityNotWhole};
  if (!FitsTimes(good.unit_price, n) || !FitsTimes(good.battles_per_lot, n))
    return {0, kQuantityTooLarge};
  return {n, {}};
}

void BuyFromShop::AnswerText(std::optional<std::string> text) {
  if (!text) {
    step_ = Step::kCancelled;
    return;
  }
  // Read against the good's price at the next check, which has the shop's table.
  quantity_text_ = std::move(*text);
  step_ = Step::kConfirm;
}

Verdict BuyFromShop::Check(const Game& game) {
  // Other lines have no price: nothing happens.
  const ShopGood* good = FindShopGood(game, line_);
  if (!good) return Verdict::Refuse();
  switch (step_) {
    case Step::kAskQuantity:
      return Verdict::AskText(BuyPrompt(*good), "1");
    case Step::kCancelled:
      return Verdict::Refuse();
    case Step::kConfirm:
      break;
  }
  QuantityReading reading = ReadQuantity(quantity_text_, *good);
  if (!reading.refusal.empty()) return Verdict::Refuse(std::string(reading.refusal));
  quantity_ = reading.quantity;
  if (confirmed_ < 0) return Verdict::Ask(ChargeQuestion(*good, quantity_));
  if (confirmed_ == 0) return Verdict::Refuse();
  const int64_t total = good->unit_price * quantity_;
  if (InfoInt(game.info, kInfoDiamonds) < total)
    return Verdict::Refuse(std::string(kNotEnoughDiamonds));
  int64_t battles = 0;
  if (__builtin_add_overflow(InfoInt(game.info, kInfoAutoBattles),
                             good->battles_per_lot * quantity_, &battles))
    return Verdict::Refuse(std::string(kQuantityTooLarge));
  return Verdict::Go();
}

Outcome BuyFromShop::Apply(Game& game) {
  // The answers were given; the balance and the counter are read again now.
  if (Verdict v = Check(game); v.kind != Verdict::Kind::kGo) {
    if (v.text.empty()) return Outcome::Unchanged();
    return Outcome::Unchanged({v.text});
  }
  const ShopGood& good = *FindShopGood(game, line_);
  // The charge was asked and checked above: credit it without a second question.
  SilentDialogs silent;
  if (!ChangeDiamonds(game, silent, -good.unit_price * quantity_, "", "商店"))
    return Outcome::Unchanged();
  SetInfoInt(game.info, kInfoAutoBattles,
             InfoInt(game.info, kInfoAutoBattles) + good.battles_per_lot * quantity_);
  return Outcome::Changed();
}

}  // namespace tolvarn
