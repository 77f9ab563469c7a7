// tolvarn-cli act buy / sign-in: the quantity from the command line, the
// charge answered by --yes, the sign-in through the sources of the folder's
// tolvarn.ini.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/act.h"
#include "content_fixture.h"
#include "model/tables.h"
#include "persistence/temp_folder.h"

namespace tolvarn::cli {
namespace {

// Runs a verb against the shipped content with scripted dialogs and a fake HTTP client, so no
// person and no network is needed.
class ActEconomyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.folder = folder_.path();
    tolvarn::testing::LoadShippedContent(game_);
    // Set after the content is loaded, so the tests start from 100 diamonds whatever the loaded
    // tables hold.
    SetInfoInt(game_.info, kInfoDiamonds, 100);
  }
  std::optional<Outcome> Run(std::string_view name, std::vector<std::string> args) {
    const Verb* verb = FindVerb(name);
    EXPECT_TRUE(verb) << name;
    // An unknown verb also returns no outcome, which would look like a usage error; the check
    // above makes it fail the test by name.
    if (!verb) return std::nullopt;
    return RunVerb(*verb, args, game_, dialogs_, http_, out_, err_);
  }

  testing::TempFolder folder_;
  Game game_;
  ScriptedDialogs dialogs_;
  FakeHttpGet http_;
  std::ostringstream out_, err_;
};

TEST_F(ActEconomyTest, BuyTakesTheQuantityFromTheCommandLine) {
  dialogs_.answers = {true};
  std::optional<Outcome> outcome = Run("buy", {"2"});
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->changed);
  // The quantity multiplies both sides of the deal: 2 diamonds are charged, leaving 98, and 50 × 2
  // = 100 battles are credited.
  EXPECT_EQ(dialogs_.asked, std::vector<std::string>{"是否消耗2钻购买50自动战斗次数*2?"});
  EXPECT_EQ(InfoInt(game_.info, kInfoDiamonds), 98);
  EXPECT_EQ(InfoInt(game_.info, kInfoAutoBattles), 100);
}

TEST_F(ActEconomyTest, BuyRefusesANegativeQuantity) {
  // A yes stands ready, so the refusal comes from the quantity and not from a declined question.
  dialogs_.answers = {true};
  std::optional<Outcome> outcome = Run("buy", {"-3"});
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->changed);
  EXPECT_EQ(dialogs_.informed, std::vector<std::string>{"购买数量必须是正整数！"});
  EXPECT_EQ(InfoInt(game_.info, kInfoDiamonds), 100);
}

// A usage error gives no outcome at all, unlike a refusal, which gives one with changed set to
// false.
TEST_F(ActEconomyTest, UsageErrors) {
  EXPECT_FALSE(Run("buy", {}));
  EXPECT_FALSE(Run("buy", {"1", "2"}));
  EXPECT_FALSE(Run("sign-in", {"now"}));
}

TEST_F(ActEconomyTest, SignInAsksTheSourcesOfTheIni) {
  // The first source is empty and is passed over: the first request already goes to the second,
  // with the path added to its address.
  folder_.Write("tolvarn.ini", "time_source1=\ntime_source2=http://two.example:8080\n");
  http_.Answer("http://two.example:8080/cgi-bin/minute_city", R"({"time":"2026-12-31 08:05:00",})");
  std::optional<Outcome> outcome = Run("sign-in", {});
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->changed);
  EXPECT_EQ(http_.asked.front(), "http://two.example:8080/cgi-bin/minute_city");
  // The stored form drops leading zeros: 08:05:00 becomes 8时5分0秒. The sign-in is worth 10
  // diamonds.
  EXPECT_EQ(InfoText(game_.info, kInfoSignIn), "2026年12月31日8时5分0秒");
  EXPECT_EQ(InfoInt(game_.info, kInfoDiamonds), 110);

  // A second one the same day changes nothing and says why.
  outcome = Run("sign-in", {});
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->changed);
  EXPECT_EQ(InfoInt(game_.info, kInfoDiamonds), 110);
  // The reason goes to the error stream, not to a dialog.
  EXPECT_NE(err_.str().find("今天已经签到过了"), std::string::npos);
}

// No ini is written and no reply is prepared, so no time can be had. The sign-in cell must stay
// empty, or the failed attempt would count as one.
TEST_F(ActEconomyTest, SignInWithoutNetworkTime) {
  std::optional<Outcome> outcome = Run("sign-in", {});
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->changed);
  EXPECT_EQ(dialogs_.informed, std::vector<std::string>{"网络错误！"});
  EXPECT_EQ(InfoText(game_.info, kInfoSignIn), "");
}

}  // namespace
}  // namespace tolvarn::cli
