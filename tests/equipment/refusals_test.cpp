// Every refusal of the equipment actions, in the order the checks are made:
// the message shown, and tables that did not change at all.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "economy/diamonds.h"
#include "equipment/discard.h"
#include "equipment/enhance.h"
#include "equipment/equip.h"
#include "equipment_fixture.h"

namespace tolvarn {
namespace {

using testing::AddCharacter;
using testing::AddItem;
using testing::FullItem;
using testing::SlotText;
using testing::Tables;

// Two reserve characters (甲 wears a ring); items: 0 a weapon, 1 a row
// without a name, 2 an item named after no slot.
void BaseGame(Game& g) {
  AddCharacter(g, "甲");
  AddCharacter(g, "乙");
  // Only 甲 (row 0) wears something, so the unequip refusals below are not simply caused by an
  // empty slot.
  SetCell(g.roster, 0, "戒指", SlotText(FullItem("戒指")));
  AddItem(g, "武器", {{"攻击", "4"}, {"人品", "70。。40"}});
  AddItem(g, "", {{"人品", "1。。1"}});
  AddItem(g, "宝剑", {{"攻击", "9"}, {"人品", "1。。1"}});
}

// One row of the refusal table. The action is held as a factory rather than an object because it
// must be built from the game as it stands after `edit`. The defaults let a row leave out
// `answers` and `edit` when the refusal needs neither.
struct RefusalCase {
  const char* name;
  std::function<std::unique_ptr<Action>(const Game&)> make;
  std::vector<std::string> shown;  // every text, questions included
  std::deque<bool> answers = {};
  std::function<void(Game&)> edit = [](Game&) {};
};

// The action as the window makes it, on the game as it is then.
template <typename A, typename... Args>
std::function<std::unique_ptr<Action>(const Game&)> Make(Args... args) {
  // The arguments are captured by copy, so the factory stays valid after Make has returned. The
  // game is not captured; it arrives when the test calls the factory.
  return [=](const Game& game) { return std::make_unique<A>(game, args...); };
}

// std::string has no implicit conversion from string_view, so the message constants need this to
// stand in a vector of strings.
std::string S(std::string_view text) { return std::string(text); }

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// The order matters: the edit runs before the snapshot, so it does not count as a change, and the
// action is made last, from the edited game.
TEST_P(RefusalTest, SaysWhyAndChangesNothing) {
  const RefusalCase& c = GetParam();
  Game g;
  BaseGame(g);
  c.edit(g);
  const Tables before(g);
  ScriptedDialogs d;
  d.answers = c.answers;
  std::unique_ptr<Action> action = c.make(g);
  EXPECT_FALSE(Perform(g, d, *action).changed);
  EXPECT_EQ(d.shown, c.shown);
  EXPECT_EQ(Tables(g), before);
}

// BaseGame leaves three items, so this adds 27 rows and stops exactly at the count where
// unequipping is refused.
void ThirtyItems(Game& g) {
  while (g.items.RowCount() < 30) AddItem(g, "帽子");
}

// Index -1 means nothing chosen; item 3 and character 2 are one past the last row of their tables.
// EquipWithNothingChosen lacks both choices in the team view, yet expects only the item message,
// which fixes the item check as the first. An empty `shown` means a silent refusal. Some rows
// script a yes although no question is expected: a question asked too early would be agreed to and
// show up in the texts or tables.
INSTANTIATE_TEST_SUITE_P(
    Equipment, RefusalTest,
    ::testing::Values(
        RefusalCase{"EquipWithoutItem", Make<EquipItem>(-1, 0, false), {S(kNoItemChosen)}},
        RefusalCase{"EquipWithNothingChosen", Make<EquipItem>(-1, -1, true), {S(kNoItemChosen)}},
        RefusalCase{"EquipItemPastTheTable", Make<EquipItem>(3, 0, false), {S(kNoItemChosen)}},
        RefusalCase{
            "EquipWithoutCharacter", Make<EquipItem>(0, -1, false), {S(kNoCharacterChosen)}},
        RefusalCase{"EquipInTheTeamView", Make<EquipItem>(0, 0, true), {S(kTeamKeepsEquipment)}},
        RefusalCase{"EquipPastTheRoster", Make<EquipItem>(0, 2, false), {S(kTeamKeepsEquipment)}},
        RefusalCase{"EquipANamelessRow", Make<EquipItem>(1, 0, false), {}},
        RefusalCase{
            "EquipANameThatIsNoSlot", Make<EquipItem>(2, 0, false), {NotWearableText("宝剑")}},
        RefusalCase{
            "UnequipWithoutCharacter", Make<UnequipItem>(-1, false), {S(kNoCharacterOrItemsFull)}},
        RefusalCase{"UnequipIntoThirtyItems",
                    Make<UnequipItem>(0, false),
                    {S(kNoCharacterOrItemsFull)},
                    {},
                    ThirtyItems},
        RefusalCase{"UnequipInTheTeamView", Make<UnequipItem>(0, true), {S(kTeamKeepsEquipment)}},
        RefusalCase{"EnhanceWithoutItem", Make<EnhanceItem>(-1), {S(kChooseItemToEnhance)}},
        RefusalCase{"EnhanceDamagedLuck",
                    Make<EnhanceItem>(0),
                    {S(kDamagedLuck)},
                    {true},
                    [](Game& g) { SetCell(g.items, 0, "人品", "70,40"); }},
        RefusalCase{"EnhanceNegativeLevel",
                    Make<EnhanceItem>(0),
                    {S(kDamagedLevel)},
                    {true},
                    [](Game& g) { SetCell(g.items, 0, "强化", "-3"); }},
        RefusalCase{"EnhanceAnsweredNo",
                    Make<EnhanceItem>(0),
                    {"是否消耗1钻强化武器?"},
                    {false},
                    [](Game& g) { SetInfoInt(g.info, kInfoDiamonds, 10); }},
        RefusalCase{"EnhanceWithTooFewDiamonds",
                    Make<EnhanceItem>(0),
                    {"是否消耗1钻强化武器?", S(kNotEnoughDiamonds)},
                    {true}},
        RefusalCase{"DiscardWithoutItem", Make<DiscardItem>(-1), {}, {true}},
        RefusalCase{"DiscardAnsweredNo", Make<DiscardItem>(0), {"确定丢弃武器吗?"}, {false}}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Runs `meanwhile` on the game while the question is open, then answers yes.
class MeddlingDialogs : public ScriptedDialogs {
 public:
  MeddlingDialogs(Game& g, std::function<void(Game&)> meanwhile)
      : game_(g), meanwhile_(std::move(meanwhile)) {}
  // The base call is made for its record of the question and its scripted answer is dropped. The
  // edit happens before the yes is returned, so the action resumes on a game that differs from the
  // one it asked about.
  bool Ask(const std::string& text) override {
    ScriptedDialogs::Ask(text);
    meanwhile_(game_);
    return true;
  }

 private:
  // A reference, so the edit reaches the same tables that Perform is working on; the game must
  // outlive the dialogs.
  Game& game_;
  std::function<void(Game&)> meanwhile_;
};

TEST(ChosenItem, AnItemChangedWhileAskedIsLeftAlone) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<Action>(const Game&)> make;
    std::function<void(Game&)> meanwhile;
  };
  // An index alone would not do. After row 0 is deleted, row 1 holds 宝剑 instead of the nameless
  // item, and a discard by index would remove the wrong one. After row 2 is deleted, index 2 is
  // past the end.
  const Case cases[] = {
      {"DiscardAfterTheRowsMoved", Make<DiscardItem>(1), [](Game& g) { g.items.DeleteRow(0); }},
      {"EnhanceAfterTheLuckChanged", Make<EnhanceItem>(0),
       [](Game& g) { SetCell(g.items, 0, "人品", "99。。40"); }},
      {"EnhanceAfterTheItemWentAway", Make<EnhanceItem>(2), [](Game& g) { g.items.DeleteRow(2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    BaseGame(g);
    // With diamonds in hand, an enhancement cannot be turned down for lack of them, which leaves
    // the changed item as the reason.
    SetInfoInt(g.info, kInfoDiamonds, 10);
    Tables after_meddling(g);
    // The snapshot is retaken right after the edit, so the final comparison ignores the meddling
    // and catches only what the action itself did.
    MeddlingDialogs d(g, [&](Game& game) {
      c.meanwhile(game);
      after_meddling = Tables(game);
    });
    std::unique_ptr<Action> action = c.make(g);
    EXPECT_FALSE(Perform(g, d, *action).changed);
    EXPECT_EQ(d.informed, (std::vector<std::string>{S(kItemChanged)}));
    EXPECT_EQ(Tables(g), after_meddling);  // no charge, no deletion
  }
}

}  // namespace
}  // namespace tolvarn
