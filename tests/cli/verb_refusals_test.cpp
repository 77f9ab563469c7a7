// Every verb of every rule library's table, refused: each refusal says the
// game's text (or nothing) through the one path every action takes, and
// leaves every table and the save's text exactly as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "cli/act.h"
#include "cli/program_folder.h"
#include "equipment/equip.h"
#include "model/game.h"
#include "model/tables.h"
#include "persistence/content_tables.h"
#include "persistence/data_files.h"
#include "persistence/save.h"
#include "world/tavern.h"
#include "world/team.h"

namespace tolvarn::cli {
namespace {

namespace fs = std::filesystem;

// The shipped content, and in it: 甲, a level 30 saber with one point spent;
// 乙, a level 1 priest; 丙 alone in the team's first place; one weapon; no
// diamonds; the tavern opened.
class VerbRefusalFixture {
 public:
  // The folder gets the data files but no save, so the load yields a new game to which the rows
  // below are added. A constructor cannot use ASSERT, which returns from the function, hence
  // EXPECT with the error text.
  VerbRefusalFixture() {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("tolvarn-verbs-" + std::to_string(rd()));
    fs::create_directories(folder_);
    for (std::string_view name : {kClassDataFile, kSkillDataFile, kContentDataFile})
      fs::copy_file(GamePath(TOLVARN_PROGRAM_DIR, name), GamePath(folder_, name));
    std::ostringstream err;
    EXPECT_TRUE(LoadProgramFolder(game, folder_, err)) << err.str();
    auto add = [&](const char* name, const char* cls, int level, const char* sex,
                   std::string skills) {
      CharacterRow row(game.roster, game.roster.AppendRow());
      row.Set("名称", name);
      row.Set("职业", cls);
      row.SetInt("等级", level);
      row.Set("性别", sex);
      row.Set("能力值", "1,1,1,1,1,1,1");
      row.Set("技能等级", std::move(skills));
      row.Set("经验", "0");
    };
    // 甲 and 乙 become roster rows 1 and 2 as the verbs count them, from 1: "dismiss 2" asks about
    // 乙. 甲's level 30 is below the 50 that the sixth skill needs, and the spent point is what a
    // reset has to work on.
    add("甲", "saber", 30, "男", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
    // With no point spent, 乙 is the one whose reset finds nothing to give back.
    add("乙", "牧师", 1, "女", std::string(kFreshSkillLevels));
    // A team that is not empty; EnterWithoutATeam has to replace the whole battlefield table to
    // get rid of 丙.
    CharacterRow member(game.battlefield, 0);
    member.Set("名称", "丙");
    member.Set("职业", "法师");
    member.Set("等级", "1");
    const int item = game.items.AppendRow();
    SetCell(game.items, item, "名称", "武器");
    SetCell(game.items, item, "攻击", "4");
    SetCell(game.items, item, "人品", "70。。40");
    // Zero makes even the cheapest charge, 1 diamond, fail, so the cases that answer yes still end
    // in a shortage.
    SetInfoInt(game.info, kInfoDiamonds, 0);
    // Needs the classes from the load above, and gives the hire case a first row to choose.
    GenerateHireList(game);
  }
  ~VerbRefusalFixture() { fs::remove_all(folder_); }

  Game game;

 private:
  fs::path folder_;
};

// Holds copies, not references, so what a verb does to the game later cannot reach the earlier
// snapshot. Besides the tables it keeps the text a save would contain.
struct Snapshot {
  explicit Snapshot(const Game& g)
      : roster(g.roster),
        battlefield(g.battlefield),
        hire_list(g.hire_list),
        items(g.items),
        info(g.info),
        location(g.current_location),
        running(g.battle_running),
        save(BuildSaveText(g)) {}
  // The defaulted comparison covers each member, so a field added here is compared without further
  // work.
  bool operator==(const Snapshot&) const = default;
  Table roster, battlefield, hire_list, items, info;
  int location;
  bool running;
  std::string save;
};

// One refused call. Fields are filled by position, so a case that needs setup has to give answers
// and texts too, as {} when unused.
struct RefusalCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::string verb;
  std::vector<std::string> args;
  std::vector<std::string> shown;  // every text, questions and prompts too
  // A queued yes may go unused on purpose: BuyNothing shows no question, which proves that the
  // refusal came before the charge was put to the player.
  std::deque<bool> answers = {};
  // nullopt cancels an input, and so does running out of entries, which RenameCancelled relies on.
  std::deque<std::optional<std::string>> texts = {};
  // Does nothing by default, so the test can call it for any case; an empty std::function would
  // throw.
  std::function<void(Game&)> setup = [](Game&) {};
};

// Starts at place 1 because the fixture already put 丙 at place 0; together they make kTeamLimit
// members.
void FillTeam(Game& g) {
  for (int r = 1; r < kTeamLimit; ++r) {
    CharacterRow member(g.battlefield, r);
    member.Set("名称", "队员");
    member.Set("职业", "法师");
  }
}

const RefusalCase kCases[] = {
    // Equipment.
    {"EquipANameThatIsNoSlot",
     "equip",
     {"1", "2"},
     {NotWearableText("宝剑")},
     {},
     {},
     [](Game& g) { SetCell(g.items, g.items.AppendRow(), "名称", "宝剑"); }},
    {"UnequipIntoAFullItemList",
     "unequip",
     {"1"},
     {std::string(kNoCharacterOrItemsFull)},
     {},
     {},
     [](Game& g) {
       // The fixture's weapon already counts as one row, so the loop tops the list up to the
       // limit.
       while (g.items.RowCount() < kUnequipRowLimit)
         SetCell(g.items, g.items.AppendRow(), "名称", "帽子");
     }},
    {"EnhanceWithoutDiamonds", "enhance", {"1"}, {"是否消耗1钻强化武器?", "所持钻不足"}, {true}},
    {"DiscardAnsweredNo", "discard", {"1"}, {"确定丢弃武器吗?"}, {false}},
    // Economy.
    {"BuyWithoutDiamonds",
     "buy",
     {"2"},
     {"是否消耗2钻购买50自动战斗次数*2?", "所持钻不足"},
     {true}},
    {"BuyNothing", "buy", {"0"}, {"购买数量必须是正整数！"}, {true}},
    {"SignInWithoutNetworkTime", "sign-in", {}, {"网络错误！"}},
    // Family.
    {"MarryPastTheRightList", "marry", {"1", "5"}, {"你没有选中结婚对象！"}, {true}},
    // World.
    {"HireIntoAFullRoster",
     "hire",
     {"1"},
     {"仓库已满！"},
     {},
     {},
     [](Game& g) {
       while (g.roster.RowCount() <= kRosterLimit) g.roster.AppendRow();
     }},
    {"JoinAFullTeam", "join", {"1", "7"}, {"参战人数已满！"}, {}, {}, FillTeam},
    {"LeaveDuringABattle", "leave", {"1"}, {}, {}, {}, [](Game& g) { g.battle_running = true; }},
    {"DismissAnsweredNo", "dismiss", {"2"}, {"确定解雇乙吗?"}, {false}},
    {"RenameCancelled", "rename", {"1"}, {"请问该角色名称是?"}},
    {"RenameIllegalThenCancelled",
     "rename",
     {"1"},
     {"请问该角色名称是?", "名称含有非法字符", "请问该角色名称是?"},
     {},
     {"阿|强", std::nullopt}},
    {"RenameWithoutDiamonds",
     "rename",
     {"2"},
     {"请问该角色名称是?", "是否消耗1钻将选中角色重命名为新?", "所持钻不足"},
     {true},
     {"新"}},
    {"LearnBelowTheLevel", "learn", {"1", "6"}, {"需要50级才能学习该技能！"}, {true}},
    {"LearnWithoutAPoint", "learn", {"2", "1"}, {}, {true}},
    {"ResetWithoutDiamonds", "reset", {"1"}, {"是否消耗10钻重置技能点?", "所持钻不足"}, {true}},
    {"ResetNothingSpent", "reset", {"2"}, {"没有可重置的技能点"}, {true}},
    {"SwitchAPriest", "switch-picture", {"2"}, {"该职业没有第二种战斗图片"}},
    {"EnterWithoutATeam",
     "enter",
     {"1"},
     {"请在角色界面设定出战队伍或选中左边地图！"},
     {},
     {},
     [](Game& g) { g.battlefield = MakeBattlefieldTable(); }},
};

class VerbRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(VerbRefusalTest, SaysWhyAndChangesNothing) {
  const RefusalCase& c = GetParam();
  VerbRefusalFixture fixture;
  Game& game = fixture.game;
  // Setup has to run before the snapshot, or its own changes would be taken for the verb's.
  c.setup(game);
  const Snapshot before(game);
  const Verb* verb = FindVerb(c.verb);
  ASSERT_TRUE(verb) << c.verb;
  ScriptedDialogs dialogs;
  dialogs.answers = c.answers;
  dialogs.texts = c.texts;
  FakeHttpGet http;  // answers nothing: no network time
  std::ostringstream out, err;
  std::optional<Outcome> outcome = RunVerb(*verb, c.args, game, dialogs, http, out, err);
  // An empty outcome means the arguments were rejected before the rule ran. The test stops here,
  // since the next line reads the outcome.
  ASSERT_TRUE(outcome) << "a usage error: " << err.str();
  EXPECT_FALSE(outcome->changed);
  // Compares order as well as wording: for RenameIllegalThenCancelled the prompt must come back
  // after the message about the illegal character.
  EXPECT_EQ(dialogs.shown, c.shown);
  EXPECT_EQ(out.str(), "");  // no battle, nothing to save
  EXPECT_TRUE(Snapshot(game) == before);
}

INSTANTIATE_TEST_SUITE_P(AllVerbs, VerbRefusalTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The table above keeps up with the verb tables: a verb added without a
// refusal case fails here.
TEST(VerbRefusalTable, CoversEveryVerb) {
  // Checked from the verb tables towards the cases. The other direction, a case whose verb does
  // not exist, fails in FindVerb's ASSERT above.
  std::set<std::string> covered, names;
  for (const RefusalCase& c : kCases) covered.insert(c.verb);
  for (const Verb& verb : AllVerbs()) {
    EXPECT_TRUE(covered.count(std::string(verb.name))) << verb.name;
    // insert reports false for a name it already holds; a second verb of that name could not be
    // told apart by name.
    EXPECT_TRUE(names.insert(std::string(verb.name)).second) << "two verbs named " << verb.name;
  }
}

}  // namespace
}  // namespace tolvarn::cli
