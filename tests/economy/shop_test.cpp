// Buying from the shop: the quantity asked, the charge confirmed, 50 battles
// a lot; a quantity that is not a positive whole number or that would
// overflow is refused and nothing is charged.
#include "economy/shop.h"

#include <gtest/gtest.h>

#include "content_fixture.h"
#include "model/tables.h"

namespace tolvarn {
namespace {

constexpr const char* kPrompt = "需要购买多少50自动战斗次数 ?\r\n单价：1钻";

// One purchase from the typed quantity to both counters afterwards. asked holds the charge
// question and informed the messages, so a case shows how far the purchase got.
struct BuyCase {
  const char* name;
  int64_t balance;
  std::optional<std::string> quantity;
  std::deque<bool> answers;
  bool changed;
  int64_t diamonds_after;
  int64_t battles_after;
  std::vector<std::string> asked;
  std::vector<std::string> informed;
};

class BuyFromShopTest : public ::testing::TestWithParam<BuyCase> {};

TEST_P(BuyFromShopTest, ChargesAndAddsBattles) {
  const BuyCase& c = GetParam();
  Game game;
  // The shop's goods are looked up in game.content, so the tables have to be loaded before the
  // purchase runs.
  testing::LoadShippedContent(game);
  SetInfoInt(game.info, kInfoDiamonds, c.balance);
  // Starting at 7 instead of 0 shows that battles are added to the counter, not written over it:
  // two lots give 7 + 2 × 50 = 107.
  SetInfoInt(game.info, kInfoAutoBattles, 7);
  ScriptedDialogs dialogs;
  dialogs.texts = {c.quantity};
  dialogs.answers = c.answers;
  BuyFromShop buy{"50自动战斗次数"};
  EXPECT_EQ(Perform(game, dialogs, buy).changed, c.changed);
  // The prompt appears exactly once in each case, so a bad quantity ends the purchase and is not
  // asked for again.
  EXPECT_EQ(dialogs.prompts, std::vector<std::string>{kPrompt});
  EXPECT_EQ(dialogs.asked, c.asked);
  EXPECT_EQ(dialogs.informed, c.informed);
  EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), c.diamonds_after);
  EXPECT_EQ(InfoInt(game.info, kInfoAutoBattles), c.battles_after);
}

// Full-width digits count as ordinary ones: １２ is 12 lots, so 100 - 12 = 88 diamonds and 7 + 600 =
// 607 battles. The bad quantities have a yes queued, yet asked stays empty: they are refused
// before the charge question. A whole number too long for 64 bits is reported as too large, not as
// an invalid number.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuyFromShopTest,
    ::testing::Values(
        BuyCase{
            "TwoLots", 100, "2", {true}, true, 98, 107, {"是否消耗2钻购买50自动战斗次数*2?"}, {}},
        BuyCase{
            "WholeBalance", 3, "3", {true}, true, 0, 157, {"是否消耗3钻购买50自动战斗次数*3?"}, {}},
        BuyCase{"FullWidthDigits",
                100,
                "１２",
                {true},
                true,
                88,
                607,
                {"是否消耗12钻购买50自动战斗次数*12?"},
                {}},
        BuyCase{"BalanceTooSmall",
                3,
                "4",
                {true},
                false,
                3,
                7,
                {"是否消耗4钻购买50自动战斗次数*4?"},
                {"所持钻不足"}},
        BuyCase{"ChargeDeclined",
                100,
                "2",
                {false},
                false,
                100,
                7,
                {"是否消耗2钻购买50自动战斗次数*2?"},
                {}},
        BuyCase{"QuantityCancelled", 100, std::nullopt, {}, false, 100, 7, {}, {}},
        BuyCase{"Negative", 100, "-3", {true}, false, 100, 7, {}, {"购买数量必须是正整数！"}},
        BuyCase{"Zero", 100, "0", {true}, false, 100, 7, {}, {"购买数量必须是正整数！"}},
        BuyCase{"NotWhole", 100, "1.5", {true}, false, 100, 7, {}, {"购买数量必须是正整数！"}},
        BuyCase{"NotANumber", 100, "abc", {true}, false, 100, 7, {}, {"购买数量必须是正整数！"}},
        BuyCase{"Empty", 100, "", {true}, false, 100, 7, {}, {"购买数量必须是正整数！"}},
        // 50 × n overflows although n itself fits in 64 bits.
        BuyCase{"BattlesOverflow",
                100,
                "9223372036854775807",
                {true},
                false,
                100,
                7,
                {},
                {"购买数量过大！"}},
        BuyCase{"BeyondSixtyFourBits",
                100,
                "99999999999999999999999",
                {true},
                false,
                100,
                7,
                {},
                {"购买数量过大！"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The name is not in the catalogue, so the purchase ends without even the quantity prompt; shown
// is empty, not just informed.
TEST(BuyFromShop, LineWithoutAPriceDoesNothing) {
  Game game;
  testing::LoadShippedContent(game);
  SetInfoInt(game.info, kInfoDiamonds, 100);
  ScriptedDialogs dialogs;
  BuyFromShop buy("100自动战斗次数");
  EXPECT_FALSE(Perform(game, dialogs, buy).changed);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(BuyFromShop, CounterThatWouldOverflowIsRefused) {
  Game game;
  testing::LoadShippedContent(game);
  SetInfoInt(game.info, kInfoDiamonds, 100);
  // Here the lots themselves fit, 2 × 50 = 100, but only 60 are left below the maximum. One lot
  // would still go in. The refusal comes before the charge, so the 100 diamonds are untouched.
  SetInfoInt(game.info, kInfoAutoBattles, INT64_MAX - 60);
  ScriptedDialogs dialogs;
  dialogs.texts = {"2"};
  dialogs.answers = {true};
  BuyFromShop buy{"50自动战斗次数"};
  EXPECT_FALSE(Perform(game, dialogs, buy).changed);
  EXPECT_EQ(dialogs.informed, std::vector<std::string>{"购买数量过大！"});
  EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), 100);
}

TEST(BuyFromShop, ApplyReadsTheBalanceAgain) {
  // The balance fell after the check said go (another action ran between).
  Game game;
  testing::LoadShippedContent(game);
  SetInfoInt(game.info, kInfoDiamonds, 10);
  BuyFromShop buy{"50自动战斗次数"};
  // Plays the part of the dialogs by hand, quantity first and then the yes, so that the test can
  // step in between Check and Apply.
  buy.AnswerText("5");
  buy.Answer(true);
  ASSERT_EQ(buy.Check(game).kind, Verdict::Kind::kGo);
  // Five lots cost 5, so the 10 of the check was enough and 4 is not.
  SetInfoInt(game.info, kInfoDiamonds, 4);
  // Apply has to refuse as a whole: taking the diamonds or adding the battles alone would leave
  // the two counters out of step. The reason comes back in the outcome's messages, since no
  // dialogs are involved here.
  Outcome outcome = buy.Apply(game);
  EXPECT_FALSE(outcome.changed);
  EXPECT_EQ(outcome.messages, std::vector<std::string>{"所持钻不足"});
  EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), 4);
  EXPECT_EQ(InfoInt(game.info, kInfoAutoBattles), 0);
}

TEST(ShopCatalogue, SellsAutomaticBattles) {
  Game game;
  testing::LoadShippedContent(game);
  // The cases above rely on this single good and its figures; a change to the shipped table shows
  // up here first.
  ASSERT_EQ(ShopCatalogue(game).size(), 1u);
  const ShopGood* good = FindShopGood(game, "50自动战斗次数");
  // Looked up by its exact name. The ASSERT stops the test before a null result is read.
  ASSERT_TRUE(good);
  EXPECT_EQ(good->unit_price, 1);
  EXPECT_EQ(good->battles_per_lot, 50);
}

}  // namespace
}  // namespace tolvarn
