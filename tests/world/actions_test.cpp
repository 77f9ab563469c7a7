// Every player action of the character page, the tavern and the map, refused:
// each refusal says its text (or nothing) and leaves every table as it was;
// an apply whose target changed after the check refuses too.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

#include "economy/diamonds.h"
#include "model/action.h"
#include "model/tables.h"
#include "model/text.h"
#include "world/characters.h"
#include "world/map.h"
#include "world/skill_points.h"
#include "world/tavern.h"
#include "world/team.h"

namespace tolvarn {
namespace {

// Two reserve characters (甲, a level 30 saber with one point spent, and 乙, a
// level 1 priest), a team of one (丙 in row 0), two recruits, 5 diamonds.
void MakeGame(Game& g) {
  // Appends one reserve character, so the order of the calls fixes the row numbers used by the
  // cases: 甲 is row 0, 乙 is row 1, and 2 is the first line past the roster.
  auto add = [&](const char* name, const char* cls, int level, const char* skills) {
    CharacterRow row(g.roster, g.roster.AppendRow());
    row.Set("名称", name);
    row.Set("职业", cls);
    row.SetInt("等级", level);
    row.Set("性别", "男");
    row.Set("技能等级", skills);
  };
  // One point in the first entry gives the reset cases something to give back, and level 30 lies
  // below the 50 that entry 6 asks for.
  add("甲", "saber", 30, "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
  // No point is spent here, which is what the reset with nothing to give back needs. The temporary
  // string lives until the call ends, so its pointer stays valid while the row is written.
  add("乙", "牧师", 1, std::string(kFreshSkillLevels).c_str());
  // The battlefield has its rows from the start, so the member is written into row 0 instead of
  // being appended.
  CharacterRow member(g.battlefield, 0);
  member.Set("名称", "丙");
  member.Set("职业", "法师");
  for (const char* cls : {"剑士", "弓手"}) {
    CharacterRow recruit(g.hire_list, g.hire_list.AppendRow());
    recruit.Set("名称", cls);
    recruit.Set("职业", cls);
  }
  // Five diamonds pay for a rename (1) but not for a reset (10), so the shortage case of the reset
  // needs no setup of its own.
  SetInfoInt(g.info, kInfoDiamonds, 5);
}

// Holds copies, not references, so a snapshot taken before an action keeps the old state while the
// game changes. The defaulted comparison goes member by member: a table added to the game is
// watched only once it is added here too. The battle flag is not part of it.
struct Snapshot {
  explicit Snapshot(const Game& g)
      : roster(g.roster),
        battlefield(g.battlefield),
        hire_list(g.hire_list),
        items(g.items),
        info(g.info),
        location(g.current_location) {}
  bool operator==(const Snapshot&) const = default;
  Table roster, battlefield, hire_list, items, info;
  int location;
};

// One refused action: how the game is prepared, which action is made, what the player would enter
// and what must be shown.
struct RefusalCase {
  const char* name;
  std::function<void(Game&)> setup;  // after MakeGame; may be empty
  // A function rather than a finished action, because the action is made on the game of the
  // running test, after the setup has changed it.
  std::function<std::unique_ptr<Action>(const Game&)> make;
  // What the name box returns, in order; nullopt is the box being cancelled, which differs from an
  // empty text.
  std::deque<std::optional<std::string>> texts;
  // Cases that must refuse before any question often hold true here: if the question were asked
  // after all, the yes would let the action go on and the case would fail.
  std::deque<bool> answers;
  std::vector<std::string> shown;  // every text, questions and prompts too
};

// The action as the window makes it, on the game as it is then.
template <typename A, typename... Args>
std::function<std::unique_ptr<Action>(const Game&)> Make(Args... args) {
  // The arguments are captured by value, since the returned function runs long after this call has
  // ended.
  return [=](const Game& game) -> std::unique_ptr<Action> {
    // Chosen at compile time, so one helper serves both kinds of constructor: HireAction gets the
    // game and the line, while an action that cannot take the game gets the bare numbers. The
    // branch not chosen is never instantiated and so need not compile.
    if constexpr (std::is_constructible_v<A, const Game&, Args...>)
      return std::make_unique<A>(game, args...);
    else
      return std::make_unique<A>(args...);  // chooses no row: the map's line is a number
  };
}

// Starts from the two rows of MakeGame and adds 24 blank ones. They carry no name or class, so the
// refusal has to come from the number of rows.
void FillRoster(Game& g) {
  while (g.roster.RowCount() < 26) g.roster.AppendRow();
}
// Row 0 already holds 丙, so filling starts at row 1 and ends at the last team row. The comma joins
// both writes into the loop's single statement; a semicolon there would leave the second one
// outside the loop, where r does not exist.
void FillTeam(Game& g) {
  for (int r = 1; r < kTeamLimit; ++r)
    CharacterRow(g.battlefield, r).Set("职业", "法师"),
        CharacterRow(g.battlefield, r).Set("名称", "队员");
}
void BattleRuns(Game& g) { g.battle_running = true; }
// Takes the balance below the rename's cost of 1, so that the shortage is met after the player has
// said yes.
void NoDiamonds(Game& g) { SetInfoInt(g.info, kInfoDiamonds, 0); }
// Puts a fresh table in place of the old one, which removes 丙 and leaves nobody to send out.
void NoTeam(Game& g) { g.battlefield = MakeBattlefieldTable(); }

// One character over the limit of twelve, so it tests the edge and not just some long text.
const std::string kLongName = "一二三四五六七八九十壹贰叁";  // 13 characters

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Runs one case from a fresh game: prepare, snapshot, make the action, perform it with scripted
// answers, then compare. A refusal passes only if the outcome says unchanged, the boxes match in
// text and order, and the tables and location equal the snapshot.
TEST_P(RefusalTest, SaysWhyAndChangesNothing) {
  const RefusalCase& c = GetParam();
  Game game;
  MakeGame(game);
  // Many cases need no setup, and calling an empty std::function would throw.
  if (c.setup) c.setup(game);
  // Taken after the setup, so that the setup's own changes belong to the state that must be kept.
  const Snapshot before(game);
  ScriptedDialogs dialogs;
  dialogs.texts = c.texts;
  dialogs.answers = c.answers;
  // Made last, because an action may note the chosen row as it stands when it is constructed.
  std::unique_ptr<Action> action = c.make(game);
  EXPECT_FALSE(Perform(game, dialogs, *action).changed);
  // Compares the whole sequence, so an extra box, a missing one or a wrong order fails, and an
  // empty list demands silence.
  EXPECT_EQ(dialogs.shown, c.shown);
  EXPECT_TRUE(Snapshot(game) == before);
}

using Texts = std::deque<std::optional<std::string>>;

// A line of -1 means nothing is selected, and 2 is the first line past the two reserve characters
// or recruits. Where several reasons could apply, the expected texts fix which is told first: a
// rename with no diamonds still shows the name box and the question before the shortage. The
// lambda at the end turns each name into a test name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Actions, RefusalTest,
    ::testing::Values(
        // Hire: the full roster is told before the missing selection.
        RefusalCase{"HireRosterFull", FillRoster, Make<HireAction>(-1), {}, {}, {"仓库已满！"}},
        RefusalCase{
            "HireNoSelection", {}, Make<HireAction>(-1), {}, {}, {"请选择左边需要雇佣的角色！"}},
        RefusalCase{
            "HirePastTheList", {}, Make<HireAction>(2), {}, {}, {"请选择左边需要雇佣的角色！"}},
        // Join and leave.
        RefusalCase{"JoinNoSelection",
                    {},
                    Make<JoinOrLeaveAction>(1, -1, false),
                    {},
                    {},
                    {"请选择左边角色！"}},
        RefusalCase{"JoinFromTeamView",
                    {},
                    Make<JoinOrLeaveAction>(1, 0, true),
                    {},
                    {},
                    {"请选择左边角色！"}},
        RefusalCase{"JoinPastTheRoster",
                    {},
                    Make<JoinOrLeaveAction>(1, 2, false),
                    {},
                    {},
                    {"请选择左边角色！"}},
        RefusalCase{"JoinTeamFull",
                    FillTeam,
                    Make<JoinOrLeaveAction>(6, 0, false),
                    {},
                    {},
                    {"参战人数已满！"}},
        RefusalCase{
            "JoinDuringBattle", BattleRuns, Make<JoinOrLeaveAction>(1, 0, false), {}, {}, {}},
        RefusalCase{
            "LeaveDuringBattle", BattleRuns, Make<JoinOrLeaveAction>(0, -1, false), {}, {}, {}},
        RefusalCase{"JoinRowOutOfRange", {}, Make<JoinOrLeaveAction>(9, 0, false), {}, {}, {}},
        // Dismiss.
        RefusalCase{"DismissNoSelection", {}, Make<DismissAction>(-1, false), {}, {true}, {}},
        RefusalCase{"DismissTeamView",
                    {},
                    Make<DismissAction>(0, true),
                    {},
                    {true},
                    {"请撤销参战再解雇！"}},
        RefusalCase{
            "DismissDeclined", {}, Make<DismissAction>(1, false), {}, {false}, {"确定解雇乙吗?"}},
        // Rename: the name box comes back after an illegal or a long name.
        RefusalCase{"RenameTeamView",
                    {},
                    Make<RenameAction>(0, true),
                    Texts{"新"},
                    {true},
                    {"没有选中更换名称角色或该角色正在战斗列表"}},
        RefusalCase{"RenameCancelled",
                    {},
                    Make<RenameAction>(0, false),
                    Texts{std::nullopt},
                    {},
                    {"请问该角色名称是?"}},
        RefusalCase{"RenameEmpty",
                    {},
                    Make<RenameAction>(0, false),
                    Texts{""},
                    {true},
                    {"请问该角色名称是?"}},
        RefusalCase{"RenameIllegalThenCancelled",
                    {},
                    Make<RenameAction>(0, false),
                    Texts{"阿|强", std::nullopt},
                    {},
                    {"请问该角色名称是?", "名称含有非法字符", "请问该角色名称是?"}},
        RefusalCase{"RenameTooLongThenCancelled",
                    {},
                    Make<RenameAction>(0, false),
                    Texts{kLongName, std::nullopt},
                    {},
                    {"请问该角色名称是?", "名称过长", "请问该角色名称是?"}},
        RefusalCase{"RenameDeclined",
                    {},
                    Make<RenameAction>(0, false),
                    Texts{"新"},
                    {false},
                    {"请问该角色名称是?", "是否消耗1钻将选中角色重命名为新?"}},
        RefusalCase{"RenameWithoutDiamonds",
                    NoDiamonds,
                    Make<RenameAction>(0, false),
                    Texts{"新"},
                    {true},
                    {"请问该角色名称是?", "是否消耗1钻将选中角色重命名为新?", "所持钻不足"}},
        // Form switch: only a reserve saber switches; another class is told.
        RefusalCase{"SwitchOtherClass",
                    {},
                    Make<SwitchFormAction>(1, false),
                    {},
                    {},
                    {"该职业没有第二种战斗图片"}},
        RefusalCase{"SwitchTeamView", {}, Make<SwitchFormAction>(0, true), {}, {}, {}},
        // Skill points.
        RefusalCase{"PointTeamView",
                    {},
                    Make<SkillPointAction>(0, true, 1),
                    {},
                    {true},
                    {"参战角色禁止加点！"}},
        RefusalCase{"PointNoEntry", {}, Make<SkillPointAction>(0, false, 0), {}, {true}, {}},
        RefusalCase{"PointBelowLevel",
                    {},
                    Make<SkillPointAction>(0, false, 6),
                    {},
                    {true},
                    {"需要50级才能学习该技能！"}},
        RefusalCase{"PointFull",
                    [](Game& g) { CharacterRow(g.roster, 0).Set("技能等级", "10,0"); },
                    Make<SkillPointAction>(0, false, 1),
                    {},
                    {true},
                    {"该技能已满级！"}},
        // Level 30 gives six points; 甲 has spent all six.
        RefusalCase{"PointNoneLeft",
                    [](Game& g) { CharacterRow(g.roster, 0).Set("技能等级", "1,2,0,0,3,0,"); },
                    Make<SkillPointAction>(0, false, 2),
                    {},
                    {true},
                    {}},
        RefusalCase{"PointDeclined",
                    {},
                    Make<SkillPointAction>(0, false, 2),
                    {},
                    {false},
                    {"是否要提升防御等级?"}},
        // Reset.
        RefusalCase{"ResetTeamView", {}, Make<ResetSkillsAction>(0, true), {}, {true}, {}},
        RefusalCase{"ResetNothingSpent",
                    {},
                    Make<ResetSkillsAction>(1, false),
                    {},
                    {true},
                    {"没有可重置的技能点"}},
        RefusalCase{"ResetDeclined",
                    {},
                    Make<ResetSkillsAction>(0, false),
                    {},
                    {false},
                    {"是否消耗10钻重置技能点?"}},
        RefusalCase{"ResetShort",
                    {},
                    Make<ResetSkillsAction>(0, false),
                    {},
                    {true},
                    {"是否消耗10钻重置技能点?", "所持钻不足"}},
        // The map: a refused start leaves the chosen location as it was.
        RefusalCase{"EnterWithoutTeam",
                    NoTeam,
                    Make<EnterLocationAction>(0, 0),
                    {},
                    {},
                    {"请在角色界面设定出战队伍或选中左边地图！"}},
        RefusalCase{"EnterWorldWithoutMonsters",
                    {},
                    Make<EnterLocationAction>(1, 0),
                    {},
                    {},
                    {"请在角色界面设定出战队伍或选中左边地图！"}},
        RefusalCase{"EnterNoLine", {}, Make<EnterLocationAction>(0, -1), {}, {}, {}},
        RefusalCase{"EnterDuringBattle", BattleRuns, Make<EnterLocationAction>(0, 0), {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Changes the game when the first question or prompt is shown: a stand-in
// for anything that could move rows while a box is open.
class MeddlingDialogs : public ScriptedDialogs {
 public:
  // Keeps a reference, so the game must outlive the dialogs and must be the same one the action is
  // performed on.
  MeddlingDialogs(Game& game, std::function<void(Game&)> meddle)
      : game_(game), meddle_(std::move(meddle)) {}
  // The change comes before the scripted answer is returned, so the action meets the moved rows as
  // soon as it goes on.
  bool Ask(const std::string& text) override {
    Meddle();
    return ScriptedDialogs::Ask(text);
  }
  std::optional<std::string> AskText(const std::string& prompt,
                                     const std::string& initial) override {
    Meddle();
    return ScriptedDialogs::AskText(prompt, initial);
  }

 private:
  // Empties the member before running the change, so it happens once however many boxes open. A
  // rename opens two, the name box and the question: a second SwapRoster would put the rows back
  // in order and the action would find its target again.
  void Meddle() {
    if (meddle_) std::exchange(meddle_, nullptr)(game_);
  }
  Game& game_;
  std::function<void(Game&)> meddle_;
};

// Exchanges the two rows whole. Row 0 is copied first, since the next line overwrites it.
void SwapRoster(Game& g) {
  std::vector<std::string> first = g.roster.Row(0);
  g.roster.SetRow(0, g.roster.Row(1));
  g.roster.SetRow(1, std::move(first));
}

// An action on row 0 and the change that takes its target away; texts and answers lead it through
// its boxes up to the apply.
struct MovedCase {
  const char* name;
  std::function<std::unique_ptr<Action>(const Game&)> make;
  std::function<void(Game&)> meddle;
  Texts texts;
  std::deque<bool> answers;
};

class TargetMovedTest : public ::testing::TestWithParam<MovedCase> {};

// The row chosen is no longer at its line when the apply comes: refused,
// nothing changed (not the character who took its place, not the balance).
TEST_P(TargetMovedTest, ApplyRefuses) {
  const MovedCase& c = GetParam();
  // A second game gets the same start and only the meddling. Its snapshot is the wanted result:
  // the rows as the change left them, with nothing added by the action.
  Game expected;
  MakeGame(expected);
  c.meddle(expected);
  const Snapshot want(expected);

  Game game;
  MakeGame(game);
  MeddlingDialogs dialogs(game, c.meddle);
  dialogs.texts = c.texts;
  dialogs.answers = c.answers;
  std::unique_ptr<Action> action = c.make(game);
  std::vector<std::string> told;
  // The first verdict sorts the cases. An action that may go at once opens no box in which the
  // rows could change, so the test itself plays the part of Perform: check, change, apply.
  if (action->Check(game).kind == Verdict::Kind::kGo) {
    // No question: the rows change between the check and the apply.
    c.meddle(game);
    // Applied directly, without dialogs, so the refusal is read from the outcome's messages.
    Outcome outcome = action->Apply(game);
    EXPECT_FALSE(outcome.changed);
    told = outcome.messages;
  } else {
    // The rows change while the first box is open.
    EXPECT_FALSE(Perform(game, dialogs, *action).changed);
    // Only the messages told are taken, not the questions and prompts, so both branches can be
    // compared with the same single text.
    told = dialogs.informed;
  }
  EXPECT_EQ(told, std::vector<std::string>{std::string(kTargetChangedMessage)});
  EXPECT_TRUE(Snapshot(game) == want);
}

// In each case row 0 still exists after the change, so a test of the line's range would not notice
// it; the refusal has to come from what the row holds. Hire and Switch alter only the name in
// place, the others swap the two characters.
INSTANTIATE_TEST_SUITE_P(
    Actions, TargetMovedTest,
    ::testing::Values(
        MovedCase{"Hire",
                  Make<HireAction>(0),
                  [](Game& g) { CharacterRow(g.hire_list, 0).Set("名称", "别人"); },
                  {},
                  {}},
        MovedCase{"Join", Make<JoinOrLeaveAction>(1, 0, false), SwapRoster, {}, {}},
        MovedCase{"Switch",
                  Make<SwitchFormAction>(0, false),
                  [](Game& g) { CharacterRow(g.roster, 0).Set("名称", "改名"); },
                  {},
                  {}},
        MovedCase{"Dismiss", Make<DismissAction>(0, false), SwapRoster, {}, {true}},
        MovedCase{"Rename", Make<RenameAction>(0, false), SwapRoster, Texts{"新"}, {true}},
        MovedCase{"Point", Make<SkillPointAction>(0, false, 1), SwapRoster, {}, {true}},
        MovedCase{"Reset",
                  Make<ResetSkillsAction>(0, false),
                  [](Game& g) {
                    SwapRoster(g);
                    // Raises the balance above the reset's cost of 10, so that a shortage of
                    // diamonds cannot be the reason for the refusal.
                    SetInfoInt(g.info, kInfoDiamonds, 50);
                  },
                  {},
                  {true}}),
    [](const auto& info) { return std::string(info.param.name); });

// The thirteen characters are refused and the name box returns; the twelve then pass, with a
// single yes for the only question asked.
TEST(RenameTest, TwelveCharactersAreEnoughAndCountedAsCharacters) {
  Game game;
  MakeGame(game);
  ScriptedDialogs dialogs;
  // Each character takes three bytes in UTF-8, so a limit that counted bytes would refuse this
  // name.
  const std::string twelve = "一二三四五六七八九十壹贰";  // 36 bytes
  dialogs.texts = {kLongName, twelve};
  dialogs.answers = {true};
  RenameAction action(game, 0, false);
  EXPECT_TRUE(Perform(game, dialogs, action).changed);
  EXPECT_EQ(dialogs.informed, std::vector<std::string>{"名称过长"});
  EXPECT_EQ(ConstCharacterRow(game.roster, 0)["名称"], twelve);
  // 5 - 1 = 4: the refused first name cost nothing.
  EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), 4);
}

// Twelve letters pass and thirteen are too long. The last name has fourteen characters and a
// forbidden one, so both reasons apply and the illegal character must be the one reported.
TEST(NameRefusalTest, IllegalBeforeLong) {
  Game game;
  EXPECT_EQ(NameRefusal(game, "abcdefghijkl"), std::nullopt);
  EXPECT_EQ(NameRefusal(game, "abcdefghijklm"), kNameTooLongMessage);
  EXPECT_EQ(NameRefusal(game, "abcdefghijkl|m"), kIllegalNameMessage);
}

}  // namespace
}  // namespace tolvarn
