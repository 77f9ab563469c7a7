#include "cli/act_economy.h"

#include "economy/shop.h"
#include "economy/sign_in.h"
#include "model/datetime.h"
#include "nettime/http_get.h"
#include "nettime/time_sources.h"
#include "persistence/program_config.h"

namespace tolvarn::cli {
namespace {

// The quantity comes from the command line; the charge's question is still
// answered by --yes like every other question.
class QuantityDialogs : public Dialogs {
 public:
  QuantityDialogs(Dialogs& inner, std::string quantity)
      : inner_(inner), quantity_(std::move(quantity)) {}
  void Inform(const std::string& text) override { inner_.Inform(text); }
  bool Ask(const std::string& text) override { return inner_.Ask(text); }
  std::optional<std::string> AskText(const std::string&, const std::string&) override {
    return quantity_;
  }

 private:
  Dialogs& inner_;
  std::string quantity_;
};

std::optional<Outcome> Buy(ActContext& ctx) {
  if (ctx.args.size() != 1) return std::nullopt;
  // The shop's first good: the automatic battles of the shipped shop table.
  const std::vector<ShopGood>& goods = ShopCatalogue(ctx.game);
  BuyFromShop buy{goods.empty() ? std::string() : goods.front().name};
  QuantityDialogs dialogs(ctx.dialogs, ctx.args[0]);
  return Perform(ctx.game, dialogs, buy);
}

std::optional<Outcome> SignIn(ActContext& ctx, HttpGet& http) {
  if (!ctx.args.empty()) return std::nullopt;
  const ProgramConfig config = ReadProgramConfig(ctx.game);
  std::optional<DateTime> now = NetworkTime(http, config.time_sources);
  DailySignIn sign_in(now);
  Outcome outcome = Perform(ctx.game, ctx.dialogs, sign_in);
  if (!outcome.changed && now) ctx.err << "今天已经签到过了 (" << FormatDateTime(*now) << ")\n";
  return outcome;
}

}  // namespace

std::vector<ActVerb> EconomyActVerbs(HttpGet& http) {
  return {
      {"buy", "buy QUANTITY", Buy},
      {"sign-in", "sign-in", [&http](ActContext& ctx) { return SignIn(ctx, http); }},
  };
}

std::vector<ActVerb> EconomyActVerbs() {
  // One client for the process: tolvarn-cli runs one verb and ends.
  static const std::unique_ptr<HttpGet> http = MakeSystemHttpGet();
  return EconomyActVerbs(*http);
}

}  // namespace tolvarn::cli
