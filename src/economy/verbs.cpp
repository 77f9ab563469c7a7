#include "economy/verbs.h"

#include <array>

#include "economy/shop.h"
#include "economy/sign_in.h"

namespace tolvarn {
namespace {

MadeAction Buy(VerbCall& c) {
  if (c.args.size() != 1) return MadeAction::Usage();
  // The shop's first good: the automatic battles of the shipped shop table.
  // The quantity is the caller's: no box asks it.
  const std::vector<ShopGood>& goods = ShopCatalogue(c.game);
  return MakeAction<BuyFromShop>(goods.empty() ? std::string() : goods.front().name, c.args[0]);
}

MadeAction SignIn(VerbCall& c) {
  if (!c.args.empty()) return MadeAction::Usage();
  const std::optional<DateTime> now = c.network_time ? c.network_time() : std::nullopt;
  MadeAction made = MakeAction<DailySignIn>(now);
  // The window only disables its button on a day already signed in. A time
  // the sign-in takes for none is told as a network error instead.
  if (now && IsNetworkTime(*now))
    made.silent_refusal = "今天已经签到过了 (" + FormatDateTime(*now) + ")";
  return made;
}

constexpr std::array kVerbs = {
    Verb{"buy", "QUANTITY", Buy},
    Verb{"sign-in", "", SignIn},
};

}  // namespace

std::span<const Verb> EconomyVerbs() { return kVerbs; }

}  // namespace tolvarn
