/*
 * Checks how diamonds are credited and charged, what a fishing draw pays out and how the balances
 * are worded. Most charge tests go through ChangeDiamonds with scripted answers, while one drives
 * a DiamondCharge by hand through Check and Answer. Shared by them is the rule that the balance
 * counts as it stands after the answer, not when the question was put. Balances live in game.info
 * and stop at the int64 maximum instead of wrapping round.
 */
#include "economy/diamonds.h"

#include <gtest/gtest.h>

#include <limits>

#include "change_diamonds.h"
#include "model/tables.h"

namespace tolvarn {
namespace {

using testing::ChangeDiamonds;

// One call and its full effect: the returned flag, the balance afterwards, and the question and
// messages shown.
struct ChargeCase {
  const char* name;
  int64_t balance;
  int64_t amount;
  const char* prompt;
  std::deque<bool> answers;
  bool changed;
  int64_t after;
  std::vector<std::string> informed;
};

class ChangeDiamondsTest : public ::testing::TestWithParam<ChargeCase> {};

TEST_P(ChangeDiamondsTest, Branches) {
  const ChargeCase& c = GetParam();
  Game game;
  SetInfoInt(game.info, kInfoDiamonds, c.balance);
  ScriptedDialogs dialogs;
  dialogs.answers = c.answers;
  EXPECT_EQ(ChangeDiamonds(game, dialogs, c.amount, c.prompt), c.changed);
  EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), c.after);
  EXPECT_EQ(dialogs.informed, c.informed);
  // An empty prompt means no question at all, so such a change goes through without an answer.
  if (std::string(c.prompt).empty()) {
    EXPECT_TRUE(dialogs.asked.empty());
  } else {
    EXPECT_EQ(dialogs.asked, std::vector<std::string>{c.prompt});
  }
}

// The balance test refuses only a result below zero: 3 - 3 = 0 passes, while 3 - 4 = -1 leaves the
// balance at 3 with a message. The last case would lose its value in 32-bit arithmetic:
// 5,000,000,000 - 4,999,999,999 = 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeDiamondsTest,
    ::testing::Values(
        ChargeCase{"EmptyPromptCreditsWithoutAsking", 3, 10, "", {}, true, 13, {}},
        // an empty prompt never checks the balance, even for a charge
        ChargeCase{"EmptyPromptChargesUnchecked", 3, -5, "", {}, true, -2, {}},
        ChargeCase{"CreditYes", 3, 10, "要吗?", {true}, true, 13, {}},
        ChargeCase{"CreditNo", 3, 10, "要吗?", {false}, false, 3, {}},
        ChargeCase{"ChargeExactBalance", 3, -3, "是否消耗3钻?", {true}, true, 0, {}},
        ChargeCase{"ChargeTooMuch", 3, -4, "是否消耗4钻?", {true}, false, 3, {"所持钻不足"}},
        // "no" comes before the balance test: no shortage message
        ChargeCase{"ChargeDeclined", 3, -4, "是否消耗4钻?", {false}, false, 3, {}},
        ChargeCase{"BeyondThirtyTwoBits", 5'000'000'000, -4'999'999'999, "?", {true}, true, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangeDiamondsTest, BalanceIsReadAfterTheAnswer) {
  // The window lets other work run while a question is open.
  struct Spending : ScriptedDialogs {
    Game* game = nullptr;
    bool Ask(const std::string& text) override {
      // Drops the balance while the question is open, before the yes is returned. Judged by the
      // old balance the charge would pass, 10 - 5 = 5; judged by the new one, 1 is less than 5 and
      // it is refused.
      SetInfoInt(game->info, kInfoDiamonds, 1);
      return ScriptedDialogs::Ask(text);
    }
  };
  Game game;
  SetInfoInt(game.info, kInfoDiamonds, 10);
  Spending dialogs;
  dialogs.game = &game;
  dialogs.answers = {true};
  EXPECT_FALSE(ChangeDiamonds(game, dialogs, -5, "是否消耗5钻?"));
  EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), 1);
  EXPECT_EQ(dialogs.informed, std::vector<std::string>{"所持钻不足"});
}

// Maximum + 10 does not fit in 64 bits; the change still reports success and the balance stays at
// the maximum.
TEST(ChangeDiamondsTest, SaturatesInsteadOfWrapping) {
  Game game;
  SetInfoInt(game.info, kInfoDiamonds, std::numeric_limits<int64_t>::max());
  SilentDialogs dialogs;
  EXPECT_TRUE(ChangeDiamonds(game, dialogs, 10, ""));
  EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), std::numeric_limits<int64_t>::max());
}

// Check does not use up the question: it returns kAsk until Answer is called, and may be repeated
// after that.
TEST(DiamondChargeTest, AsksThenChecksTheBalanceAtEachCheck) {
  Game game;
  SetInfoInt(game.info, kInfoDiamonds, 3);
  DiamondCharge charge(-3, "是否消耗3钻?");
  EXPECT_EQ(charge.Check(game).kind, Verdict::Kind::kAsk);
  EXPECT_EQ(charge.Check(game).text, "是否消耗3钻?");
  charge.Answer(true);
  EXPECT_EQ(charge.Check(game).kind, Verdict::Kind::kGo);
  // A later check sees the balance as it is then.
  SetInfoInt(game.info, kInfoDiamonds, 2);
  Verdict short_now = charge.Check(game);
  EXPECT_EQ(short_now.kind, Verdict::Kind::kRefuse);
  EXPECT_EQ(short_now.text, "所持钻不足");
  // A later no replaces the earlier yes, and the refusal has no text because the player chose it,
  // unlike the shortage above.
  charge.Answer(false);
  EXPECT_EQ(charge.Check(game).kind, Verdict::Kind::kRefuse);
  EXPECT_EQ(charge.Check(game).text, "");
}

TEST(FishRewardTest, OneDrawInFiveGivesADiamondTheRestTenBattles) {
  int diamonds = 0, battles = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    // A fresh game for each seed, so the counters show exactly one prize.
    Game game;
    game.rng.Seed(seed);
    // A second generator with the same seed foretells the draw: 1 out of 1 to 5 is the diamond.
    // Equal states afterwards prove that FishReward drew once and no more; an extra draw would
    // shift later random results.
    Rng predict;
    predict.Seed(seed);
    const bool diamond = predict.Rand(1, 5) == 1;
    FishPrize prize = FishReward(game);
    EXPECT_EQ(prize == FishPrize::kDiamond, diamond) << seed;
    EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), diamond ? 1 : 0) << seed;
    EXPECT_EQ(InfoInt(game.info, kInfoAutoBattles), diamond ? 0 : 10) << seed;
    EXPECT_EQ(game.rng.state(), predict.state()) << seed << ": one draw";
    (diamond ? diamonds : battles)++;
  }
  EXPECT_GT(diamonds, 0);
  // Four of the five values pay battles, so over 200 seeds they must outnumber the diamonds.
  EXPECT_GT(battles, diamonds);
}

TEST(FishRewardTest, TheDiamondGoesThroughTheSaturatingCredit) {
  Game game;
  SetInfoInt(game.info, kInfoDiamonds, std::numeric_limits<int64_t>::max());
  // No upper bound is needed, as the test above finds a diamond within seeds 1 to 200. Draws that
  // pay battles leave the balance at its maximum, where the one diamond must not wrap it.
  for (uint32_t seed = 1;; ++seed) {
    game.rng.Seed(seed);
    if (FishReward(game) == FishPrize::kDiamond) break;
  }
  EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), std::numeric_limits<int64_t>::max());
}

TEST(MoneyLabelsTest, Texts) {
  Game game;
  EXPECT_EQ(CopperLabel(game), "0G");
  EXPECT_EQ(DiamondLabel(game), "0钻");
  EXPECT_EQ(AutoBattleLabel(game), "自动战斗次数:0");  // the start value is empty
  SetInfo(game.info, kInfoCopper, "1234");
  SetInfo(game.info, kInfoDiamonds, "56");
  SetInfo(game.info, kInfoAutoBattles, "550");
  EXPECT_EQ(CopperLabel(game), "1234G");
  EXPECT_EQ(DiamondLabel(game), "56钻");
  EXPECT_EQ(AutoBattleLabel(game), "自动战斗次数:550");
}

}  // namespace
}  // namespace tolvarn
