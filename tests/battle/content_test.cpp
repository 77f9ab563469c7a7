// The game's content (data/classes.csv, data/skills.csv) against the rules
// that read it, and the built data files against the content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/content_words.h"
#include "battle/engine.h"
#include "content_fixture.h"
#include "data_totals.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "model/tables.h"
#include "model/text.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "world/location_monsters.h"
#include "world/map.h"

namespace tolvarn {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The directory is fixed at compile time by a macro, so the source tables are found through the
// build's configuration and not through a setting read at run time.
const std::filesystem::path kDataDir = std::filesystem::path(TOLVARN_SOURCE_DIR) / "data";

// The rows of a source table as the build reads them: "#" notes and empty
// lines dropped.
Rows ReadSource(const std::string& name) {
  // A file that can't be read is recorded as a failure and gives no rows. Loops over no rows pass
  // without checking anything, which is why the first test asserts that both tables are filled.
  std::optional<std::string> text = ReadWholeFile(kDataDir / name);
  EXPECT_TRUE(text) << name;
  Rows rows;
  if (!text) return rows;
  for (std::string line : Split(*text, "\n")) {
    // The carriage return goes before the emptiness check. In a file with Windows line ends a
    // blank line arrives as "\r" and would otherwise count as a row.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    rows.push_back(Split(line, ","));
  }
  return rows;
}

// The order matters here: one test compares these names position by position with the first eight
// rows of the class table.
const std::vector<std::string_view> kBaseClasses = {"圣骑士", "牧师", "法师", "战士",
                                                    "术士",   "萨满", "侠客", "盗贼"};
// These lists also feed the row count of the class table, so a class added to the content needs
// its name here too, and a name added here needs its row.
const std::vector<std::string_view> kSpecialClasses = {
    "saber", "八神疾风", "亚丝娜", "蕾米莉亚", "莉法", "奈叶", "菲特", "鸣人", "小丑", "saberA"};
const std::vector<std::string_view> kNormalMonsters = {
    "史莱姆", "哥布林", "果蝇",     "蓝瘦香菇", "食人花", "昏睡蛾", "魔化蚁", "剧毒蛙",
    "杀人蜂", "突击兵", "智能护卫", "法兵",     "聚合物", "石像鬼", "潜伏者"};
const std::vector<std::string_view> kBosses = {"暗物质", "感染者", "死灵法师", "盖德", "尤勒"};

// Skill table columns by position, as the files store them.
enum SkillField {
  // The enumerators are plain indexes into a split row, 0 for kName up to 8 for kEffect. They have
  // to follow the column order of the skill table; one inserted in the middle shifts those after
  // it.
  kName,
  kChance,
  kChanceGrowth,
  kArea,
  kTargeting,
  kPower,
  kPowerGrowth,
  kEffectName,
  kEffect
};

bool IsPassive(std::string_view effect) { return IsOneOf(effect, kTargetPassives); }
// An effect is active by exclusion: whatever stands in none of the four word lists. A misspelt
// status would therefore pass as active, so the test of known words has to hold before this answer
// means much.
bool IsActive(std::string_view effect) {
  return !IsOneOf(effect, kSelfEffects) && !IsOneOf(effect, kHarmfulStatuses) &&
         !IsOneOf(effect, kBeneficialStatuses) && !IsPassive(effect);
}
bool IsDrawnEffect(const Content& content, std::string_view name) {
  // A frame count of 1 does not prove by itself that an effect can be drawn. Such an effect must
  // also be named in kSingleFrameEffects.
  return content.EffectFrames(name) > 1 || IsOneOf(name, kSingleFrameEffects);
}

// Plain decimal text: what the tables hold and every reader takes whole.
bool IsInteger(std::string_view text) {
  // Signs, blanks and the empty text are refused: "12" passes, "-12" and " 12" do not.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool IsDecimal(std::string_view text) {
  // Only the first dot splits the text, and both halves must be digits. "1.5" passes; ".5" and
  // "5." fail on an empty half, and "1.2.3" fails because its second half is "2.3".
  std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return IsInteger(text);
  return IsInteger(text.substr(0, dot)) && IsInteger(text.substr(dot + 1));
}

// Holds the content twice: as raw source rows, compared field by field, and as a loaded Game for
// the checks that go through the game's own lookups. The index maps lead from a name to its row
// position in the raw tables.
class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    classes_ = ReadSource("classes.csv");
    skills_ = ReadSource("skills.csv");
    testing::LoadShippedContent(game_);
    // emplace keeps the first row of a name and ignores later ones. A duplicate thus leaves the
    // map smaller than the table, and the test of unique names compares just these two sizes.
    for (std::size_t i = 0; i < classes_.size(); ++i) class_index_.emplace(classes_[i][0], i);
    for (std::size_t i = 0; i < skills_.size(); ++i) skill_index_.emplace(skills_[i][0], i);
  }
  bool HasClass(std::string_view name) const { return class_index_.count(std::string(name)); }
  // An unknown name makes at() throw, which fails the running test. The reference points into
  // classes_ and stays good only while that table is left unchanged.
  const std::vector<std::string>& ClassRow(std::string_view name) const {
    return classes_[class_index_.at(std::string(name))];
  }

  Game game_;  // the content tables
  Rows classes_, skills_;
  std::map<std::string, std::size_t> class_index_, skill_index_;
};

TEST_F(ContentTest, EveryRowHasItsTablesFieldsAndAUniqueName) {
  // Without these two assertions an empty table would satisfy the loops below and the comparison
  // of sizes as well.
  ASSERT_FALSE(classes_.empty());
  ASSERT_FALSE(skills_.empty());
  for (const auto& row : classes_) {
    EXPECT_EQ(row.size(), kClassColumns.size()) << row[0];
    EXPECT_FALSE(row[0].empty());
  }
  for (const auto& row : skills_) {
    EXPECT_EQ(row.size(), kSkillColumns.size()) << row[0];
    EXPECT_FALSE(row[0].empty());
  }
  // A second row of the same name would never be found.
  EXPECT_EQ(class_index_.size(), classes_.size());
  EXPECT_EQ(skill_index_.size(), skills_.size());
}

TEST_F(ContentTest, TheTavernsEightClassesComeFirstInOrder) {
  // Must stop the test on a short table, since the loop indexes the first eight rows directly.
  ASSERT_GE(classes_.size(), kBaseClasses.size());
  for (std::size_t i = 0; i < kBaseClasses.size(); ++i) EXPECT_EQ(classes_[i][0], kBaseClasses[i]);
}

TEST_F(ContentTest, BreedingClassesExistAndSaberAIsSaber) {
  for (std::string_view name : kSpecialClasses) EXPECT_TRUE(HasClass(name)) << name;
  ASSERT_TRUE(HasClass("saber") && HasClass("saberA"));
  // Both rows are copied because their names are erased before the comparison. What remains, stats
  // and skills in order, has to be identical.
  std::vector<std::string> saber = ClassRow("saber"), saber_a = ClassRow("saberA");
  saber.erase(saber.begin());
  saber_a.erase(saber_a.begin());
  EXPECT_EQ(saber, saber_a);
}

TEST_F(ContentTest, EveryMonsterOfEveryLocationIsAClass) {
  for (int location = 1; location <= kLocationCount; ++location) {
    const LocationMonsters* m = MonstersAt(game_, location);
    // The three ranks are comma-separated lists of class names. A name without a class row is
    // reported together with its location.
    for (std::string_view list : {m->front, m->middle, m->back}) {
      for (const std::string& name : Split(list, ",")) {
        EXPECT_TRUE(HasClass(name)) << "location " << location << ": " << name;
      }
    }
  }
}

// The closing count makes the lists exhaustive: 8 base classes, 10 special ones, 3 × 15 normal
// monsters with their variants and 5 bosses give 68 rows. With names unique, one unlisted row
// makes it 69 and fails.
TEST_F(ContentTest, NormalMonstersHaveEliteAndLeaderAndBossesStandAlone) {
  for (std::string_view name : kNormalMonsters) {
    const std::string base(name);
    EXPECT_TRUE(HasClass(base)) << base;
    EXPECT_TRUE(HasClass(base + "精英")) << base;
    EXPECT_TRUE(HasClass(base + "首领")) << base;
  }
  for (std::string_view name : kBosses) {
    const std::string base(name);
    EXPECT_TRUE(HasClass(base)) << base;
    EXPECT_FALSE(HasClass(base + "精英")) << base;
    EXPECT_FALSE(HasClass(base + "首领")) << base;
  }
  // Nothing beyond the classes and monsters the game knows.
  EXPECT_EQ(classes_.size(), kBaseClasses.size() + kSpecialClasses.size() +
                                 3 * kNormalMonsters.size() + kBosses.size());
}

TEST_F(ContentTest, ClassStatsArePositiveWholeNumbers) {
  for (const auto& row : classes_) {
    // Columns 1 to 7 are the stats, after the name in column 0. The size check keeps a short row,
    // reported by another test, from being read past its end.
    for (int c = 1; c <= 7 && c < static_cast<int>(row.size()); ++c) {
      EXPECT_TRUE(IsInteger(row[c])) << row[0] << " " << kClassColumns[c] << "=" << row[c];
      // 暴击 may be 0; every other stat divides or multiplies something.
      if (kClassColumns[c] != "暴击") {
        EXPECT_GT(ToInt(row[c]), 0) << row[0] << " " << kClassColumns[c];
      }
    }
  }
}

TEST_F(ContentTest, ClassesNameSixDifferentKnownSkills) {
  for (const auto& row : classes_) {
    std::set<std::string> names;
    // Skills start at column 8, behind the name and seven stats. The set merges repeats, so a
    // class that names one skill twice ends with five names and fails.
    for (std::size_t c = 8; c < row.size(); ++c) {
      EXPECT_TRUE(skill_index_.count(row[c])) << row[0] << ": " << row[c];
      names.insert(row[c]);
    }
    EXPECT_EQ(names.size(), 6u) << row[0];
  }
}

TEST_F(ContentTest, EverySkillRowIsUsed) {
  // The reverse of the check that skills named by classes exist: here a skill row that no class
  // names is the failure.
  std::set<std::string> used;
  for (const auto& row : classes_) used.insert(row.begin() + 8, row.end());
  for (const auto& row : skills_) EXPECT_TRUE(used.count(row[kName])) << row[kName];
}

TEST_F(ContentTest, SkillNumbersParse) {
  for (const auto& row : skills_) {
    // The fixed indexes below need a full row, so the test stops at the first row of another
    // length.
    ASSERT_EQ(row.size(), kSkillColumns.size()) << row[0];
    // Base chance and base power are whole numbers; the two growth figures may carry a fraction,
    // so "1.5" is accepted there but not here.
    EXPECT_TRUE(IsInteger(row[kChance])) << row[kName] << " 发动几率=" << row[kChance];
    EXPECT_TRUE(IsDecimal(row[kChanceGrowth])) << row[kName] << " 几率增幅=" << row[kChanceGrowth];
    EXPECT_TRUE(IsInteger(row[kPower])) << row[kName] << " 等级伤害=" << row[kPower];
    EXPECT_TRUE(IsDecimal(row[kPowerGrowth])) << row[kName] << " 伤害增幅=" << row[kPowerGrowth];
  }
}

TEST_F(ContentTest, SkillsUseOnlyWordsTheBattleKnows) {
  for (const auto& row : skills_) {
    const std::string& name = row[kName];
    EXPECT_TRUE(IsKnownSkillEffect(row[kEffect])) << name << " 技能效果=" << row[kEffect];
    EXPECT_TRUE(IsOneOf(row[kArea], kAreaWords)) << name << " 技能区域=" << row[kArea];
    EXPECT_TRUE(row[kTargeting].empty() || IsOneOf(row[kTargeting], kTargetingWords))
        << name << " 攻击方式=" << row[kTargeting];
    // An active skill needs an effect that can be drawn and a power above 0. For other skills the
    // effect name may stay empty, but one that is given has to be drawable too.
    if (IsActive(row[kEffect])) {
      EXPECT_TRUE(IsDrawnEffect(game_.content, row[kEffectName]))
          << name << " 技能特效=" << row[kEffectName];
      EXPECT_GT(ToInt(row[kPower]), 0) << name;
    } else if (!row[kEffectName].empty()) {
      EXPECT_TRUE(IsDrawnEffect(game_.content, row[kEffectName]))
          << name << " 技能特效=" << row[kEffectName];
    }
  }
}

// 前排, 后排, 直线 and 自己 strike the actor's own side whatever the area says,
// so only heals and dispels may use them, and heals never aim at the enemy.
TEST_F(ContentTest, ActivesAimAtTheRightSide) {
  for (const auto& row : skills_) {
    if (!IsActive(row[kEffect])) continue;
    const std::string& word = row[kTargeting];
    // Either the area or the targeting word alone is enough to turn a skill to its own side.
    bool own_side = row[kArea] == "己方" || word == "前排" || word == "后排" || word == "直线" ||
                    word == "自己";
    bool helps = Holds(row[kEffect], "治疗") || Holds(row[kEffect], "驱散");
    // Equality checks both directions. A heal with area 敌方 and no targeting word gives false
    // against true and fails; so does a damaging skill with area 己方, as true against false.
    EXPECT_EQ(own_side, helps) << row[kName];
  }
}

// A passive with a chance above 0 would also fire as an action (the actor's
// chance is a product); kept at 0, only the 5 of 祖灵庇佑 can make it play,
// and then as a plain blow.
TEST_F(ContentTest, TargetPassivesNeverActOnTheirOwn) {
  for (const auto& row : skills_) {
    if (!IsPassive(row[kEffect])) continue;
    EXPECT_EQ(row[kChance], "0") << row[kName];
    // Growth may have a fraction, so it is read with strtod and not as a whole number. Text that
    // does not start with a number reads as 0 and fails.
    EXPECT_GT(std::strtod(row[kChanceGrowth].c_str(), nullptr), 0) << row[kName];
    EXPECT_EQ(row[kTargeting], "") << row[kName];
    EXPECT_EQ(row[kPower], "100") << row[kName];
    EXPECT_EQ(row[kEffectName], std::string(kBasicAttackEffect)) << row[kName];
  }
}

// The basic attack already walks to the front; the tank, the healer and the
// mages must each bring what their role promises.
TEST_F(ContentTest, BaseClassesKeepTheirRoles) {
  // Returns copies of the whole skill rows, not just their effects, so the predicates can look at
  // area and targeting as well.
  auto effects_of = [&](std::string_view cls) {
    std::vector<std::vector<std::string>> rows;
    const auto& row = ClassRow(cls);
    for (std::size_t c = 8; c < row.size(); ++c) rows.push_back(skills_[skill_index_.at(row[c])]);
    return rows;
  };
  // True as soon as one skill of the class fits. Conditions joined in one predicate must be met by
  // the same skill, not spread over several.
  auto has = [&](std::string_view cls, auto pred) {
    for (const auto& s : effects_of(cls))
      if (pred(s)) return true;
    return false;
  };
  EXPECT_TRUE(has("圣骑士", [](const auto& s) { return s[kEffect] == "守护"; }));
  // The healer needs a single skill that heals, covers its own side and picks the member with the
  // least HP. A heal on another target plus a different skill with this targeting would not do.
  EXPECT_TRUE(has("牧师", [](const auto& s) {
    return Holds(s[kEffect], "治疗") && s[kArea] == "己方" && s[kTargeting] == "血量最少";
  }));
  // Holds also accepts the word inside a longer effect, where the checks with == want the effect
  // to be exactly that word.
  EXPECT_TRUE(has("牧师", [](const auto& s) { return Holds(s[kEffect], "驱散"); }));
  EXPECT_TRUE(
      has("法师", [](const auto& s) { return s[kTargeting] == "全体" && s[kArea] == "敌方"; }));
  EXPECT_TRUE(has("法师", [](const auto& s) { return s[kTargeting] == "后单"; }));
  EXPECT_TRUE(has("术士", [](const auto& s) { return s[kEffect] == "诅咒"; }));
  EXPECT_TRUE(has("术士", [](const auto& s) { return s[kEffect] == "灼伤"; }));
  EXPECT_TRUE(has("萨满", [](const auto& s) { return s[kEffect] == "祖灵庇佑"; }));
  EXPECT_TRUE(has("萨满", [](const auto& s) { return s[kEffect] == "祖灵祝福"; }));
  EXPECT_TRUE(has("侠客", [](const auto& s) { return s[kTargeting] == "直线"; }));
  EXPECT_TRUE(has("侠客", [](const auto& s) { return s[kTargeting] == "多段攻击"; }));
  EXPECT_TRUE(has("盗贼", [](const auto& s) { return s[kEffect] == "会心一击"; }));
  // The slowest, toughest class stands in front.
  const auto& paladin = ClassRow("圣骑士");
  for (std::string_view other : kBaseClasses) {
    if (other == "圣骑士") continue;
    // The comparison is strict, so another base class that merely ties with the 圣骑士 in either
    // column fails.
    EXPECT_GT(ToInt(paladin[1]), ToInt(ClassRow(other)[1])) << other;
    EXPECT_GT(ToInt(paladin[3]), ToInt(ClassRow(other)[3])) << other;
  }
}

TEST_F(ContentTest, VariantsAreStrongerThanTheirNormalForm) {
  for (std::string_view name : kNormalMonsters) {
    const std::string base(name);
    const auto& normal = ClassRow(base);
    const auto& elite = ClassRow(base + "精英");
    const auto& leader = ClassRow(base + "首领");
    // Together with the next check this orders column 1 as normal < elite < leader. Column 2 is
    // compared only between leader and elite.
    EXPECT_GT(ToInt(elite[1]), ToInt(normal[1])) << base;
    EXPECT_GT(ToInt(leader[1]), ToInt(elite[1])) << base;
    EXPECT_GT(ToInt(leader[2]), ToInt(elite[2])) << base;
    // A family shares its skills.
    EXPECT_TRUE(std::equal(normal.begin() + 8, normal.end(), leader.begin() + 8)) << base;
    // The skill names are compared from column 8 on in order, so the same six skills in another
    // order fail as well. The variant's row must be at least as long as the normal one.
    EXPECT_TRUE(std::equal(normal.begin() + 8, normal.end(), elite.begin() + 8)) << base;
  }
}

// ---- the built files ---------------------------------------------------------

class BuiltDataTest : public ContentTest {
 protected:
  // Gives a loaded table the same shape as ReadSource, so that one comparison covers row count,
  // row order and every field.
  static Rows TableRows(const Table& t) {
    Rows rows;
    for (int r = 0; r < t.RowCount(); ++r) rows.push_back(t.Row(r));
    return rows;
  }
};

TEST_F(BuiltDataTest, LoadingTheBuiltFilesGivesTheSourceRowsExactly) {
  Game game;
  game.folder = TOLVARN_PROGRAM_DIR;
#ifdef TOLVARN_DATA_KEY
  // Folder and key have to be set before the load, because LoadDataCompendium gets nothing but the
  // game. Without the macro the game keeps its default key text.
  game.save_key_text = TOLVARN_DATA_KEY;
#endif
  ASSERT_TRUE(std::filesystem::exists(GamePath(game.folder, kClassDataFile)))
      << "build the game_data target first";
  LoadDataCompendium(game);
  // No empty extra row: the files end without a line break.
  EXPECT_EQ(TableRows(game.classes), classes_);
  // A failure here with intact sources can mean that the built files are older than the tables
  // they were made from.
  EXPECT_EQ(TableRows(game.skills), skills_);
}

TEST_F(BuiltDataTest, TheExpectedTotalIsTheBuiltFilesSize) {
  EXPECT_EQ(DataFilesTotal(TOLVARN_PROGRAM_DIR), ExpectedDataTotal());
  // Two totals of 0 would also be equal, so the expected one must be above 0.
  EXPECT_GT(ExpectedDataTotal(), 0);
}

// Every action reseeds from the clock; a clock that moves on gives every
// action of every battle a draw of its own.
class SteppingClock : public Clock {
 public:
  // Adds before returning, so the first reading is 1037 and the next 1074. The start value is
  // fixed, which makes the sequence of readings the same in each run of the test.
  uint32_t Ticks() override { return ticks_ += 37; }
  DateTime Now() override { return DateTime{2026, 12, 31, 8, 5, 0}; }

 private:
  uint32_t ticks_ = 1000;
};

// The first step of the game: a fresh recruit of any class, with the lowest
// growth the tavern gives, alone against the slime of location 1.
TEST_F(BuiltDataTest, EveryNewRecruitBeatsTheFirstLocation) {
  Game game;
  game.folder = TOLVARN_PROGRAM_DIR;
#ifdef TOLVARN_DATA_KEY
  game.save_key_text = TOLVARN_DATA_KEY;
#endif
  game.clock = std::make_shared<SteppingClock>();
  LoadDataCompendium(game);
  ASSERT_GE(game.classes.RowCount(), 8);
  SilentDialogs dialogs;
  BattleView view;
  // With 20 battles the threshold 20 × 9 / 10 is 18, so a class may lose two and still pass.
  constexpr int kBattles = 20;
  for (std::string_view cls : kBaseClasses) {
    int wins = 0;
    for (int b = 0; b < kBattles; ++b) {
      {
        const int class_row = game.classes.FindRow(cls);
        const int slot = 7;  // the middle of the front line
        // Clears what the last battle left in the row, such as experience or HP, so that each
        // battle starts with a fresh recruit. No other team row is filled.
        game.battlefield.SetRow(slot, {});
        SetCell(game.battlefield, slot, "名称", std::string(cls));
        SetCell(game.battlefield, slot, "职业", std::string(cls));
        SetCell(game.battlefield, slot, "等级", "1");
        // The stats are copied by column name, so the two tables need not keep them in the same
        // order.
        for (std::string_view stat : kBaseStats) {
          SetCell(game.battlefield, slot, stat, Cell(game.classes, class_row, stat));
        }
        SetCell(game.battlefield, slot, "性别", "男");
        SetCell(game.battlefield, slot, "能力值", "1,1,1,1,1,1,1");
        SetCell(game.battlefield, slot, "技能等级", std::string(kFreshSkillLevels));
        SetCell(game.battlefield, slot, "经验", "0");
        // Set again for each battle, since a finished run can leave the location changed and
        // StartBattle takes its monsters from it.
        game.current_location = 1;
        ASSERT_TRUE(StartBattle(game).started);
      }
      // One-battle mode ends the run after this fight, so the loop can rebuild the recruit before
      // the next one.
      BattleRun run(game, view, DefaultBattleHooks(), BattleRun::Mode::kOneBattle);
      while (!run.over()) run.Resume();
      wins += run.summary().result == BattleResult::kVictory;
    }
    EXPECT_GE(wins, kBattles * 9 / 10) << cls;
  }
}

}  // namespace
}  // namespace tolvarn
