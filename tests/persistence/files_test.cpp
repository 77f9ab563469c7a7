/*
 * Covers whole-file reading, the atomic write and the sweep of temporary files left by writes that
 * were cut off. WriteFileAtomic puts the bytes into a temporary file, closes it and renames it
 * over the target, so the old file stays whole until the new one is complete. The tests force
 * failures through two test hooks, one that stops writing after some bytes and one that sets the
 * next temporary name suffixes. The sweep tests set up links to a second folder, whose files must
 * survive. The last tests pass a recording FileSystem to the write and compare the exact order of
 * its calls.
 */
#include "persistence/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "persistence/file_system.h"
#include "temp_folder.h"
#include "test_platform.h"

namespace tolvarn {
namespace {

using testing::TempFolder;

class FilesTest : public ::testing::Test {
 protected:
  // Both hooks are set through free functions and outlast a test, so they are put back here even
  // when a test stops early; otherwise the next write would fail or take a prepared name.
  void TearDown() override {
    SetWriteFailureAfterBytesForTesting(-1);
    SetTemporarySuffixesForTesting({});
  }
  TempFolder folder_;
};

TEST_F(FilesTest, GamePathIsTheFileInTheFolder) {
  EXPECT_EQ(GamePath("/games/tolvarn", "Tolvarn备份.edb"),
            std::filesystem::path("/games/tolvarn") / PathOfUtf8("Tolvarn备份.edb"));
  // With no folder the name stands alone, with no separator before it.
  EXPECT_EQ(Utf8OfPath(GamePath("", "游戏设置.edb")), "游戏设置.edb");
}

TEST_F(FilesTest, WritesAndReadsWholeFilesWithAnyBytes) {
  // The length is given because the first byte is a zero: four single bytes and two characters of
  // three UTF-8 bytes each make 10.
  std::string bytes(
      "\0\r\n\xff"
      "存档",
      10);
  std::filesystem::path path = folder_ / "Tolvarn.edb";
  ASSERT_TRUE(WriteFileAtomic(path, bytes));
  EXPECT_EQ(ReadWholeFile(path), bytes);
  // Shorter than what was there, so any tail left over from the old content would show.
  ASSERT_TRUE(WriteFileAtomic(path, "short"));
  EXPECT_EQ(ReadWholeFile(path), "short") << "overwritten whole, not in place";
  ASSERT_TRUE(WriteFileAtomic(path, ""));
  // An empty file is a value, an empty string, and differs from nullopt, which means no file could
  // be read.
  EXPECT_EQ(ReadWholeFile(path), "");
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"Tolvarn.edb"}) << "no temporary left";
}

TEST_F(FilesTest, MissingOrUnreadablePathsReadAsNothing) {
  EXPECT_EQ(ReadWholeFile(folder_ / "nothing.edb"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder_.path()), std::nullopt) << "a folder is no file";
}

TEST_F(FilesTest, AWriteThatFailsHalfWayKeepsTheOldFile) {
  std::filesystem::path path = folder_ / "Tolvarn.edb";
  ASSERT_TRUE(WriteFileAtomic(path, "the previous save"));
  // The limits stop the write at once, in the middle of the 64 bytes, and past their end; in the
  // last case all the bytes fit and the write must still report the failure.
  for (long long after : {0LL, 5LL, 100LL}) {
    SetWriteFailureAfterBytesForTesting(after);
    EXPECT_FALSE(WriteFileAtomic(path, std::string(64, 'n'))) << after;
    // Lifted before the checks, so that they look at the folder under normal conditions.
    SetWriteFailureAfterBytesForTesting(-1);
    EXPECT_EQ(ReadWholeFile(path), "the previous save") << after;
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"Tolvarn.edb"}) << "temporary removed";
  }
}

TEST_F(FilesTest, FailsWhenTheFolderCannotTakeTheFile) {
  // Missing folders are not created on the way.
  EXPECT_FALSE(WriteFileAtomic(folder_ / "no-such-folder" / "Tolvarn.edb", "x"));
  // A folder standing where the file should go is not replaced.
  std::filesystem::create_directory(folder_ / "Tolvarn.edb");
  EXPECT_FALSE(WriteFileAtomic(folder_ / "Tolvarn.edb", "x"));
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "Tolvarn.edb"));
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"Tolvarn.edb"});
}

TEST_F(FilesTest, AFailedWriteSaysWhyInTheGamesLanguage) {
  std::filesystem::create_directory(folder_ / "Tolvarn.edb");
  // The result serves as a bool elsewhere and also carries a reason to show to the player.
  EXPECT_EQ(WriteFileAtomic(folder_ / "Tolvarn.edb", "x").reason, "不是普通文件");
#ifndef _WIN32
  EXPECT_EQ(WriteFileAtomic("/dev/null", "x").reason, "不是普通文件") << "a device stays a device";
#endif
  EXPECT_EQ(WriteFileAtomic(folder_ / "no-such-folder" / "a.edb", "x").reason,
            "写入失败（No such file or directory）");
  // A limit of 0 fails on the first byte and is reported as a full disk.
  SetWriteFailureAfterBytesForTesting(0);
  EXPECT_EQ(WriteFileAtomic(folder_ / "full.edb", "x").reason, "磁盘空间不足");
  SetWriteFailureAfterBytesForTesting(-1);
  for (auto [error, reason] :
       std::vector<std::pair<int, std::string>>{{ENOSPC, "磁盘空间不足"},
#ifdef EDQUOT
                                                {EDQUOT, "磁盘空间不足"},
#endif
                                                {EACCES, "没有写入权限"},
                                                {EPERM, "没有写入权限"},
                                                {EROFS, "没有写入权限"},
                                                {EISDIR, "不是普通文件"},
                                                {EIO, "写入失败（Input/output error）"}})
    EXPECT_EQ(WriteErrorReason(error), reason) << error;
  // Asked first because some users, such as root, are not held back by permission bits, and the
  // write would then succeed.
  if (testing::PermissionsKeepUsOut()) {
    std::filesystem::create_directory(folder_ / "locked");
    // Read and enter without write: the folder can be looked into, but no temporary file can be
    // made in it.
    std::filesystem::permissions(folder_ / "locked", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
    EXPECT_EQ(WriteFileAtomic(folder_ / "locked" / "a.edb", "x").reason, "没有写入权限");
    std::filesystem::permissions(folder_ / "locked", std::filesystem::perms::owner_all);
  }
}

TEST_F(FilesTest, ASaveOverALinkReplacesTheLinksTargetAndKeepsTheLink) {
  if (!testing::CanMakeLinks()) GTEST_SKIP() << "no symbolic links can be made here";
  TempFolder elsewhere;
  elsewhere.Write("real.edb", "old");
  // Set to owner read and write, so the check below can tell whether these bits were carried over.
  std::filesystem::permissions(elsewhere / "real.edb", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_write);
  std::filesystem::create_symlink(elsewhere / "real.edb", folder_ / "Tolvarn.edb");
  // A rename onto the link itself would replace the link with a plain file, so the write has to
  // find the link's target first and replace that.
  ASSERT_TRUE(WriteFileAtomic(folder_ / "Tolvarn.edb", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "Tolvarn.edb"));
  EXPECT_EQ(ReadWholeFile(elsewhere / "real.edb"), "new");
  // The file there now is a new one moved into place, so the old permissions had to be given to
  // it.
  EXPECT_EQ(std::filesystem::status(elsewhere / "real.edb").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << "the player's permissions stay";
  EXPECT_EQ(elsewhere.Names(), std::vector<std::string>{"real.edb"}) << "no temporary left";
  // A link to a file not yet there creates it.
  std::filesystem::create_symlink("later.edb", folder_ / "link.edb");
  // The link's text is the bare name "later.edb", which is taken from the link's own folder and
  // not from the working directory.
  ASSERT_TRUE(WriteFileAtomic(folder_ / "link.edb", "born"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "link.edb"));
  EXPECT_EQ(ReadWholeFile(folder_ / "later.edb"), "born");
}

TEST_F(FilesTest, LeftoversOfKilledWritesNeverStandInTheWayAndAreSweptAtStart) {
  // Two shapes count as leftovers: two numbers joined by a dash, and 16 lower-case hex digits. The
  // first name carries this very process's id, so a reused id must not make the write collide with
  // it.
  const std::vector<std::string> leftovers = {
      "Tolvarn.edb.tmp-" + std::to_string(testing::ProcessId()) + "-0",
      "Tolvarn.edb.tmp-0123456789abcdef", "游戏设置.edb.tmp-12-3"};
  for (const std::string& name : leftovers) folder_.Write(name, "half a save");
  std::filesystem::create_directories(folder_ / "pictures-cache" / "m");
  folder_.Write("pictures-cache/m/史莱姆.tmp-fedcba9876543210", "half a picture");
  // Names that come close but must stay: a word after the mark, and one number without the second.
  std::vector<std::string> kept = {"Tolvarn.edb", "notes.tmp-mine", "x.tmp-12"};
  // Upper-case hex is no leftover of ours (where case tells two names apart).
  if (testing::NamesAreCaseSensitive()) kept.push_back("Tolvarn.edb.tmp-0123456789ABCDEF");
  for (const std::string& name : kept) folder_.Write(name, "the player's");

  ASSERT_TRUE(WriteFileAtomic(folder_ / "Tolvarn.edb", "saved"));
  // The three in the folder itself; without the second argument the sweep does not go down into
  // pictures-cache.
  EXPECT_EQ(RemoveTemporaryLeftovers(folder_.path()), 3);
  EXPECT_FALSE(std::filesystem::is_empty(folder_ / "pictures-cache" / "m")) << "only when deep";
  EXPECT_EQ(RemoveTemporaryLeftovers(folder_ / "pictures-cache", true), 1);

  std::vector<std::string> expected = kept;
  expected.push_back("pictures-cache");
  // Names() is compared in sorted order, while `kept` is in the order it was typed.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder_.Names(), expected);
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "pictures-cache" / "m"));
  EXPECT_EQ(ReadWholeFile(folder_ / "Tolvarn.edb"), "saved");
}

// The sweeps never leave the folder: a link is looked at, never followed.
class SweepTest : public ::testing::Test {
 protected:
  // Fills the other folder before each test with names the sweep would take if it ever got there.
  void SetUp() override {
    // Someone else's folder, full of names like the game's leftovers.
    std::filesystem::create_directories(elsewhere_ / "deeper");
    for (const std::string& name : theirs_) elsewhere_.Write(name, "not the game's");
  }
  // Every one of their files is still there, as it was.
  void ExpectTheirsUntouched() const {
    for (const std::string& name : theirs_)
      EXPECT_EQ(ReadWholeFile(elsewhere_ / name), "not the game's") << name;
  }
  // One name of each leftover shape at the top and one in a subfolder, so that both a shallow and
  // a deep sweep going astray would be noticed.
  TempFolder folder_, elsewhere_;
  const std::vector<std::string> theirs_ = {"a.png.tmp-0123456789abcdef", "b.edb.tmp-12-3",
                                            "deeper/c.png.tmp-fedcba9876543210"};
};

TEST_F(SweepTest, APictureCacheThatIsALinkIsNotSwept) {
  if (!testing::CanMakeLinks()) GTEST_SKIP() << "no symbolic links can be made here";
  std::filesystem::create_directory_symlink(elsewhere_.path(), folder_ / "pictures-cache");
  // A deep sweep that is pointed at a link does nothing, and reports 0.
  EXPECT_EQ(RemoveTemporaryLeftovers(folder_ / "pictures-cache", true), 0);
  ExpectTheirsUntouched();
}

TEST_F(SweepTest, ALinkInsideTheFolderIsNeverEntered) {
  if (!testing::CanMakeLinks()) GTEST_SKIP() << "no symbolic links can be made here";
  std::filesystem::create_directories(folder_ / "pictures-cache" / "m");
  folder_.Write("pictures-cache/m/史莱姆.tmp-fedcba9876543210", "half a picture");
  std::filesystem::create_directory_symlink(elsewhere_.path(), folder_ / "pictures-cache" / "tx");
  std::filesystem::create_directory_symlink(elsewhere_.path(), folder_ / "linked");
  // The one real leftover goes, while the link beside its folder, which leads to three more, is
  // passed by. The shallow sweep below likewise neither enters nor counts "linked".
  EXPECT_EQ(RemoveTemporaryLeftovers(folder_ / "pictures-cache", true), 1);
  EXPECT_EQ(RemoveTemporaryLeftovers(folder_.path(), false), 0);
  ExpectTheirsUntouched();
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "pictures-cache" / "tx"));
}

TEST_F(SweepTest, ALinkNamedLikeALeftoverGoesAsALinkItsTargetStays) {
  if (!testing::CanMakeLinks()) GTEST_SKIP() << "no symbolic links can be made here";
  std::filesystem::create_directories(folder_ / "pictures-cache");
  for (const std::string& name : theirs_) {
    // The filename alone is used, so the entry from the subfolder also gets its link directly in
    // the swept folders.
    std::string link = Utf8OfPath(std::filesystem::path(name).filename());
    std::filesystem::create_symlink(elsewhere_ / name, folder_ / link);
    std::filesystem::create_symlink(elsewhere_ / name, folder_ / "pictures-cache" / link);
  }
  // A dangling one too.
  std::filesystem::create_symlink(elsewhere_ / "gone",
                                  folder_ / "Tolvarn.edb.tmp-0000000000000000");
  // Three links and the dangling one. The last is found only if the entry itself is examined, as a
  // check that follows the link would say there is no such file.
  EXPECT_EQ(RemoveTemporaryLeftovers(folder_.path()), 4);
  EXPECT_EQ(RemoveTemporaryLeftovers(folder_ / "pictures-cache", true), 3);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"pictures-cache"});
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "pictures-cache"));
  ExpectTheirsUntouched();
}

TEST_F(SweepTest, AProgramFolderReachedThroughALinkIsSwept) {
  if (!testing::CanMakeLinks()) GTEST_SKIP() << "no symbolic links can be made here";
  // Where the player keeps the game is theirs to choose.
  elsewhere_.Write("Tolvarn.edb.tmp-0123456789abcdef", "half a save");
  std::filesystem::create_directory_symlink(elsewhere_.path(), folder_ / "game");
  // Unlike the deep sweep of a linked picture cache, a shallow sweep does start through a link. It
  // removes the half save and the two top-level names from SetUp, so ExpectTheirsUntouched would
  // not hold here.
  EXPECT_EQ(RemoveTemporaryLeftovers(folder_ / "game"), 3);
  EXPECT_EQ(ReadWholeFile(elsewhere_ / "deeper/c.png.tmp-fedcba9876543210"), "not the game's")
      << "only deep sweeps go into subfolders";
}

TEST_F(FilesTest, ReadsRefuseFilesOverTheCap) {
  folder_.Write("big.edb", std::string(1000, 'x'));
  // The cap is inclusive: 1000 bytes pass at 1000 and are refused at 999, with no shortened text
  // handed back.
  EXPECT_EQ(ReadWholeFile(folder_ / "big.edb", 999), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder_ / "big.edb", 1000), std::string(1000, 'x'));
  EXPECT_EQ(ReadWholeFile("/dev/zero"), std::nullopt) << "an endless device is no file";
}

TEST_F(FilesTest, ATemporaryNameTakenByALeftoverIsSkippedForAFreshOne) {
  const std::string taken = "Tolvarn.edb.tmp-aaaaaaaaaaaaaaaa";
  folder_.Write(taken, "a leftover of a killed write");
  // The first suffix runs into the leftover and the second is free, so the write has to try again
  // instead of failing.
  SetTemporarySuffixesForTesting({"aaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbb"});
  ASSERT_TRUE(WriteFileAtomic(folder_ / "Tolvarn.edb", "saved"));
  EXPECT_EQ(ReadWholeFile(folder_ / "Tolvarn.edb"), "saved");
  // The temporary must be created as a new file; opening the existing one would have overwritten
  // these bytes.
  EXPECT_EQ(ReadWholeFile(folder_ / taken), "a leftover of a killed write");
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"Tolvarn.edb", taken}));
}

// The machine's calls, each written down as it is made: the temporary file as
// "temp", the file written as "target", its folder as "folder".
class RecordingFileSystem final : public FileSystem {
 public:
  // The target must be the same path that is given to the write, since Role compares paths as they
  // are.
  explicit RecordingFileSystem(std::filesystem::path target) : target_(std::move(target)) {}
  std::vector<std::string> calls;

  Existing Inspect(const std::filesystem::path& path) override {
    calls.push_back("inspect " + Role(path));
    return real_.Inspect(path);
  }
  int CreateNew(const std::filesystem::path& path, unsigned permissions, bool exact,
                Handle* handle) override {
    // The real call comes before the note, unlike in the other methods: Role can say "temp" only
    // after created_ is set, and "(taken)" depends on the error returned.
    int error = real_.CreateNew(path, permissions, exact, handle);
    if (error == 0) created_ = path;
    calls.push_back("create " + Role(path) + (error == EEXIST ? " (taken)" : ""));
    return error;
  }
  int Write(Handle handle, std::string_view bytes) override {
    calls.push_back("write temp");
    return real_.Write(handle, bytes);
  }
  int SyncFile(Handle handle) override {
    calls.push_back("sync temp");
    return real_.SyncFile(handle);
  }
  int Close(Handle handle) override {
    calls.push_back("close temp");
    return real_.Close(handle);
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    calls.push_back("rename " + Role(from) + " " + Role(to));
    return real_.Rename(from, to);
  }
  void Remove(const std::filesystem::path& path) override {
    calls.push_back("remove " + Role(path));
    real_.Remove(path);
  }
  // The whole-file read is no part of a write: passed through unrecorded.
  int OpenForReading(const std::filesystem::path& path, Handle* handle) override {
    return real_.OpenForReading(path, handle);
  }
  int Measure(Handle handle, bool* regular, std::uintmax_t* size) override {
    return real_.Measure(handle, regular, size);
  }
  int Read(Handle handle, char* buffer, std::size_t size, std::size_t* read) override {
    return real_.Read(handle, buffer, size, read);
  }
  // Returns nothing, so a folder that cannot be synced does not turn a finished write into a
  // failed one.
  void SyncFolder(const std::filesystem::path& folder) override {
    calls.push_back("sync " + Role(folder));
    real_.SyncFolder(folder);
  }

 private:
  // Exact paths are tried before the name pattern, because the temporary just created fits the
  // pattern too. A temporary name that is not ours becomes "another temp", and any other path is
  // written out so that an unexpected call shows up in the comparison.
  std::string Role(const std::filesystem::path& path) const {
    if (path == target_) return "target";
    if (path == target_.parent_path()) return "folder";
    if (path == created_) return "temp";
    return IsTemporaryFileName(Utf8OfPath(path.filename())) ? "another temp" : Utf8OfPath(path);
  }
  // The calls go on to the machine's own file system, so files are really written and the
  // write-failure hook still takes effect.
  FileSystem& real_ = SystemFileSystem();
  std::filesystem::path target_;
  std::filesystem::path created_;
};

// The order of an atomic write's calls: the file is on the disk before it
// replaces the old one, and the replacement is made to last after it.
struct CallOrderCase {
  const char* name;
  std::function<void(TempFolder&)> setup;
  bool ok;
  std::vector<std::string> calls;
};

// Built on FilesTest for its folder and for its TearDown, which undoes the hooks that some setups
// install.
class CallOrderTest : public FilesTest, public ::testing::WithParamInterface<CallOrderCase> {};

TEST_P(CallOrderTest, SyncsTheFileBeforeTheRenameAndTheFolderAfter) {
  const CallOrderCase& c = GetParam();
  // A case may leave setup empty, and calling an empty std::function would throw.
  if (c.setup) c.setup(folder_);
  RecordingFileSystem system(folder_ / "Tolvarn.edb");
  EXPECT_EQ(static_cast<bool>(WriteFileAtomic(folder_ / "Tolvarn.edb", "saved", system)), c.ok);
  EXPECT_EQ(system.calls, c.calls);
}

// A new file and an old one give the same calls. With the taken name there is one more creation,
// and as a single suffix was prepared, the second name is one the writer picks itself. In the
// failed case 2 of the 5 bytes are let through: the file is still closed, then removed, with no
// sync and no rename, so the target is not touched.
INSTANTIATE_TEST_SUITE_P(
    Cases, CallOrderTest,
    ::testing::Values(
        CallOrderCase{"ANewFile",
                      {},
                      true,
                      {"inspect target", "create temp", "write temp", "sync temp", "close temp",
                       "rename temp target", "sync folder"}},
        CallOrderCase{"OverAnOldFile",
                      [](TempFolder& f) { f.Write("Tolvarn.edb", "the previous save"); },
                      true,
                      {"inspect target", "create temp", "write temp", "sync temp", "close temp",
                       "rename temp target", "sync folder"}},
        CallOrderCase{"PastALeftoversName",
                      [](TempFolder& f) {
                        f.Write("Tolvarn.edb.tmp-aaaaaaaaaaaaaaaa", "a leftover");
                        SetTemporarySuffixesForTesting({"aaaaaaaaaaaaaaaa"});
                      },
                      true,
                      {"inspect target", "create another temp (taken)", "create temp", "write temp",
                       "sync temp", "close temp", "rename temp target", "sync folder"}},
        CallOrderCase{
            "AFailedWriteReplacesNothing",
            [](TempFolder&) { SetWriteFailureAfterBytesForTesting(2); },
            false,
            {"inspect target", "create temp", "write temp", "close temp", "remove temp"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvarn
