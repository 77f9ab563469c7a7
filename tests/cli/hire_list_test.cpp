/*
 * Runs the hire-list command through RunCli against a throwaway game folder and checks its exit
 * code, standard output and standard error. Each fixture test starts with an empty folder;
 * WriteData puts in the enciphered data files, WriteSave adds a save, and Run prefixes the command
 * name and captures both streams. What these helpers write stays until the test ends, so the order
 * of the calls decides which state the command meets. One test skips the command and formats a
 * hand-made row with HireListLine; another also runs fight, to show that reading leaves the folder
 * as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "cli/cli.h"
#include "cli/cmd_hire_list.h"
#include "content_fixture.h"
#include "model/game.h"
#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "persistence/save.h"
#include "world/tavern.h"

namespace tolvarn::cli {
namespace {

namespace fs = std::filesystem;

// Eight base classes and one the tavern never offers; a trailing line break
// as the data files have it.
constexpr char kClasses[] =
    "剑士,120,20,8,5,95,5,60,,,,,,\r\n"
    "法师,80,30,4,5,95,5,55,,,,,,\r\n"
    "弓手,90,25,5,8,99,8,65,,,,,,\r\n"
    "牧师,85,15,6,3,95,5,50,,,,,,\r\n"
    "骑士,150,18,12,3,90,3,45,,,,,,\r\n"
    "刺客,85,28,4,12,99,12,70,,,,,,\r\n"
    "saber,110,26,9,8,97,6,62,,,,,,\r\n"
    "枪兵,115,22,10,5,95,5,58,,,,,,\r\n"
    "小丑,99,9,9,9,99,9,99,,,,,,\r\n";
// One well-formed row is enough: the offer prints no skills, yet a malformed skill file stops the
// command, as the last test shows.
constexpr char kSkills[] = "无,0,0,单体,物理,0,0,,";

struct RunOutput {
  int code;
  std::string out, err;
};

class HireListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // The random number makes it unlikely that two tests running at once share a folder, which the
    // TearDown of one would delete under the other.
    folder_ = fs::temp_directory_path() / ("tolvarn-hire-list-" + std::to_string(rd()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The tables are turned into GBK first and enciphered second, so a reader has to undo the two
  // steps in the opposite order. A failed ASSERT leaves only this helper, not the test that called
  // it.
  void WriteData(std::string_view key = kDefaultSaveKeyText) {
    for (auto [name, text] : {std::pair{kClassDataFile, std::string_view(kClasses)},
                              std::pair{kSkillDataFile, std::string_view(kSkills)}})
      ASSERT_TRUE(WriteFileAtomic(GamePath(folder_, name), EncryptBytes(*Utf8ToGbk(text), key)));
    tolvarn::testing::WriteShippedContentFile(folder_, key);
  }
  // Only these two info values differ from a fresh Game, so a changed result comes from the
  // sign-in date or the version.
  void WriteSave(std::string_view sign_in, std::string_view version = "13") {
    Game game;
    game.folder = folder_;
    SetInfo(game.info, kInfoSignIn, std::string(sign_in));
    SetInfo(game.info, kInfoVersion, std::string(version));
    ASSERT_TRUE(SaveGameNow(game, 1));
  }
  RunOutput Run(Args args) {
    args.insert(args.begin(), "hire-list");
    std::ostringstream out, err;
    int code = RunCli(args, out, err);
    return {code, out.str(), err.str()};
  }

  fs::path folder_;
};

// With no save in the folder the command falls back to a new game. A line holds name, sex, seven
// abilities and six grades, because the fourth ability gets no grade: for 剑士, 3,3,2 gives E E F,
// the next 2 is skipped, and 3,2,1 gives E F F.
TEST_F(HireListTest, NewGamePrintsTheDay1Offer) {
  WriteData();
  RunOutput r = Run({"--dir", Utf8OfPath(folder_)});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "剑士\t男\t3,3,2,2,3,2,1\tE\tE\tF\tE\tF\tF\n"
            "法师\t女\t2,3,3,3,2,1,2\tF\tE\tE\tF\tF\tF\n"
            "弓手\t女\t2,3,1,1,1,1,3\tF\tE\tF\tF\tF\tE\n"
            "牧师\t男\t2,2,1,3,3,3,3\tF\tF\tF\tE\tE\tE\n"
            "骑士\t男\t3,1,1,2,3,2,2\tE\tF\tF\tE\tF\tF\n"
            "刺客\t女\t3,1,3,1,1,3,1\tE\tF\tE\tF\tE\tF\n"
            "saber\t女\t3,2,3,3,2,1,1\tE\tF\tE\tF\tF\tF\n"
            "枪兵\t男\t3,1,2,2,2,3,3\tE\tF\tF\tF\tE\tE\n");
}

TEST_F(HireListTest, TheSavedSignInDaySeedsTheOffer) {
  WriteData();
  WriteSave("2026年5月15日9时0分0秒");
  RunOutput r = Run({"--dir", Utf8OfPath(folder_)});
  ASSERT_EQ(r.code, 0) << r.err;

  // The same as the tavern shows for that day.
  Game game;
  // This date shares only the 15th with the saved one; year, month, time and notation differ. The
  // lists must still match, so of the date only the day of the month counts.
  SetInfo(game.info, kInfoSignIn, "2031-01-15 00:00:00");
  AppendDataRows(kClasses, game.classes);
  GenerateHireList(game);
  std::string expected;
  for (int i = 0; i < 8; ++i) expected += HireListLine(game, i) + "\n";
  EXPECT_EQ(r.out, expected);
  // The expected text above comes from the same rules as the output, so this literal line catches
  // a change that would shift both alike.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "剑士\t男\t1,3,3,2,3,3,1\tF\tE\tE\tE\tE\tF");
}

TEST_F(HireListTest, ProgramConfigKeyIsUsed) {
  // The files are enciphered under a key other than the default, so a readable class name shows
  // that the key came from tolvarn.ini.
  WriteData("别的");
  std::ofstream(folder_ / "tolvarn.ini") << "save_key=别的\n";
  RunOutput r = Run({"--dir", Utf8OfPath(folder_)});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\t')), "剑士");
}

// 35 is the last value graded S, and 36 falls off the scale. The 0 in fourth place has no grade
// column, so B, C and D belong to 15, 10 and 6.
TEST_F(HireListTest, GradeAboveSIsADash) {
  Game game;
  int r = game.hire_list.AppendRow();
  SetCell(game.hire_list, r, "名称", "甲");
  SetCell(game.hire_list, r, "性别", "男");
  SetCell(game.hire_list, r, "能力值", "36,35,21,0,15,10,6");
  EXPECT_EQ(HireListLine(game, r), "甲\t男\t36,35,21,0,15,10,6\t-\tS\tA\tB\tC\tD");
}

// Exit code 1 means the command could not do its work, 2 that the command line itself is wrong,
// such as --dir without a value. The run on the empty folder has to come before WriteData, since
// the files then stay for the rest of the test.
TEST_F(HireListTest, Failures) {
  RunOutput missing_folder = Run({"--dir", Utf8OfPath(folder_ / "nowhere")});
  EXPECT_EQ(missing_folder.code, 1);
  EXPECT_NE(missing_folder.err.find("no such folder"), std::string::npos);

  RunOutput no_data = Run({"--dir", Utf8OfPath(folder_)});
  EXPECT_EQ(no_data.code, 1);
  EXPECT_EQ(no_data.err, std::string(kDataErrorMessage) + "\n");
  EXPECT_EQ(no_data.out, "");

  WriteData();
  WriteSave("", "99");
  RunOutput too_new = Run({"--dir", Utf8OfPath(folder_)});
  EXPECT_EQ(too_new.code, 1);
  EXPECT_EQ(too_new.err, std::string(kTooNewMessage) + "\n");

  EXPECT_EQ(Run({"extra"}).code, 2);
  EXPECT_EQ(Run({"--dir"}).code, 2);
}

// The names in the folder, sorted.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(Utf8OfPath(entry.path().filename()));
  // directory_iterator promises no order, so two listings can be compared only once they are
  // sorted.
  std::sort(names.begin(), names.end());
  return names;
}

// hire-list and fight without --save only read: a damaged save, a backup and a
// leftover temporary file are all where they were, byte for byte.
TEST_F(HireListTest, ReadOnlyCommandsNeverMoveOrChangeAFile) {
  WriteData();
  const std::vector<std::pair<std::string, std::string>> files = {
      {std::string(kSaveFile), "not a save at all"},
      {std::string(kBackupFile), EncryptBytes("\xff^^^", kDefaultSaveKeyText)},
      {"Tolvarn.edb.tmp-0123456789abcdef", "a leftover"}};
  for (const auto& [name, bytes] : files) std::ofstream(folder_ / name, std::ios::binary) << bytes;
  // Taken after all the setup files are written, so a file that a command adds, renames or deletes
  // shows as a difference.
  const std::vector<std::string> before = NamesIn(folder_);
  for (Args args : {Args{"hire-list", "--dir", Utf8OfPath(folder_)},
                    Args{"fight", "--dir", Utf8OfPath(folder_), "--location", "1"}}) {
    std::ostringstream out, err;
    RunCli(args, out, err);
    EXPECT_NE(err.str().find("存档“Tolvarn.edb”已损坏"), std::string::npos) << args[0] << err.str();
    EXPECT_EQ(NamesIn(folder_), before) << args[0];
    for (const auto& [name, bytes] : files)
      EXPECT_EQ(ReadWholeFile(folder_ / name), bytes) << args[0] << " " << name;
  }
}

TEST_F(HireListTest, ABrokenDataFileStopsWithTheIntegrityMessage) {
  WriteData();
  // Replaces only the skill file, leaving the others good: 很多 stands where a number belongs, and
  // the row has four fields instead of nine.
  ASSERT_TRUE(WriteFileAtomic(GamePath(folder_, kSkillDataFile),
                              EncryptBytes("无,很多,0,单体", kDefaultSaveKeyText)));
  RunOutput r = Run({"--dir", Utf8OfPath(folder_)});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "加载数据大全错误！程序自动关闭\n");
}

}  // namespace
}  // namespace tolvarn::cli
