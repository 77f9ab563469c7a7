#include "persistence/picture_archive.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>
#ifdef __linux__
#include <sys/mount.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "model/game.h"
#include "model/table.h"
#include "model/text.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/zip_file.h"
#include "test_platform.h"

namespace tolvarn {
namespace {
namespace fs = std::filesystem;

struct Entry {
  std::string name;
  std::string bytes;
  bool utf8_flag = true;
  bool stored = false;  // no compression, so a test can damage the bytes in place
};

void WriteZip(const fs::path& path, const std::vector<Entry>& entries) {
  zipFile zip = OpenZipForWriting(path);
  ASSERT_NE(zip, nullptr);
  for (const Entry& e : entries) {
    zip_fileinfo info{};
    info.tmz_date.tm_year = 2024;
    info.tmz_date.tm_mon = 0;
    info.tmz_date.tm_mday = 1;
    const uLong flag = e.utf8_flag ? (1UL << 11) : 0;
    ASSERT_EQ(
        zipOpenNewFileInZip4(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                             e.stored ? 0 : Z_DEFLATED, e.stored ? 0 : Z_DEFAULT_COMPRESSION, 0,
                             -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, flag),
        ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, e.bytes.data(), static_cast<unsigned>(e.bytes.size())),
              ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Spit(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every file under root, relative to it, so a test sees anything written astray.
std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> files;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    if (item.is_regular_file()) {
      const std::u8string name = fs::relative(item.path(), root).generic_u8string();
      files.emplace_back(name.begin(), name.end());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A sandbox root holding the program folder "game"; entries that climb out of
// "game" would land in the root, where the tests look for them.
class PictureArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    root_ = fs::temp_directory_path() /
            ("tolvarn_archive_" + std::to_string(testing::ProcessId()) + "_" + name);
    fs::remove_all(root_);
    game_ = root_ / "game";
    fs::create_directories(game_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Archive() const { return game_ / PathOfUtf8(kPictureArchive); }
  fs::path Cache() const { return game_ / PathOfUtf8(kPictureCacheFolder); }

  fs::path root_;
  fs::path game_;
};

// Bytes that pass for a PNG: the signature and a tag.
std::string Png(const std::string& tag) { return std::string("\x89PNG\r\n\x1a\n", 8) + tag; }

TEST_F(PictureArchiveTest, UnpacksEveryPictureIntoTheCacheAndLeavesTheArchiveInPlace) {
  WriteZip(Archive(), {{"背景.png", Png("window")},
                       {"m/", ""},
                       {"m/女法师左1", Png("mage")},
                       {"tx/平砍0", Png("slash")},
                       {"tx\\暗影箭0", Png("bolt")}});
  const std::string archive_bytes = Slurp(Archive());

  const UnpackResult result = UnpackPictureArchive(game_);

  EXPECT_EQ(result.pictures, 4);
  EXPECT_EQ(result.message, "");
  EXPECT_EQ(ReadPicture(game_, "背景.png"), Png("window"));
  EXPECT_EQ(ReadPicture(game_, "m/女法师左1"), Png("mage"));
  EXPECT_EQ(ReadPicture(game_, "tx/平砍0"), Png("slash"));
  EXPECT_EQ(ReadPicture(game_, "tx/暗影箭0"), Png("bolt"));  // a Windows packer's separator
  EXPECT_EQ(Slurp(Archive()), archive_bytes);
  EXPECT_EQ(FilesUnder(root_),
            (std::vector<std::string>{
                "game/pictures-cache/archive.stamp", "game/pictures-cache/m/女法师左1",
                "game/pictures-cache/tx/平砍0", "game/pictures-cache/tx/暗影箭0",
                "game/pictures-cache/背景.png", "game/数据种类1.edb"}));
  EXPECT_EQ(ReadPicture(game_, "archive.stamp"), std::nullopt);
}

// The archive is read again only when it or one of its pictures in the cache
// changed; an unchanged archive is not even opened (here: bytes that no longer
// read as a zip, with the size and time it had, pass untouched).
TEST_F(PictureArchiveTest, AnUnchangedArchiveIsNotReadAgain) {
  WriteZip(Archive(), {{"背景.png", Png("window")}, {"m/史莱姆", Png("slime")}, {"a.txt", "x"}});
  const UnpackResult first = UnpackPictureArchive(game_);
  ASSERT_EQ(first.pictures, 2);
  ASSERT_EQ(first.skipped, 1);
  const auto archive_time = fs::last_write_time(Archive());
  const std::string archive_bytes = Slurp(Archive());
  Spit(Archive(), std::string(archive_bytes.size(), 'z'));
  fs::last_write_time(Archive(), archive_time);
  // What a killed unpacking left is swept even when nothing is read again.
  Spit(Cache() / "m" / PathOfUtf8("史莱姆.tmp-0123456789abcdef"), "half a picture");

  const UnpackResult again = UnpackPictureArchive(game_);
  EXPECT_EQ(again.message, "");
  EXPECT_EQ(again.pictures, 2);
  EXPECT_EQ(again.skipped, 1);
  EXPECT_FALSE(fs::exists(Cache() / "m" / PathOfUtf8("史莱姆.tmp-0123456789abcdef")));

  // A newer archive is read: this one is unreadable, and the player is told.
  fs::last_write_time(Archive(), archive_time + std::chrono::seconds(5));
  EXPECT_NE(UnpackPictureArchive(game_).message, "");
  EXPECT_EQ(ReadPicture(game_, "m/史莱姆"), Png("slime"));
}

TEST_F(PictureArchiveTest, APictureMissingOrChangedInTheCacheIsUnpackedAgain) {
  WriteZip(Archive(), {{"背景.png", Png("window")}, {"m/史莱姆", Png("slime")}});
  ASSERT_EQ(UnpackPictureArchive(game_).pictures, 2);
  fs::remove(Cache() / PathOfUtf8("背景.png"));
  EXPECT_EQ(UnpackPictureArchive(game_).pictures, 2);
  EXPECT_EQ(ReadPicture(game_, "背景.png"), Png("window"));

  Spit(Cache() / "m" / PathOfUtf8("史莱姆"), Png("edited"));
  EXPECT_EQ(UnpackPictureArchive(game_).pictures, 2);
  EXPECT_EQ(ReadPicture(game_, "m/史莱姆"), Png("slime"));

  // A stamp that was tampered with counts for nothing.
  Spit(Cache() / "archive.stamp", "tolvarn picture cache 1\n");
  fs::remove(Cache() / PathOfUtf8("背景.png"));
  EXPECT_EQ(UnpackPictureArchive(game_).pictures, 2);
  EXPECT_EQ(ReadPicture(game_, "背景.png"), Png("window"));
}

TEST_F(PictureArchiveTest, ReplacesAnOlderCopyAndLeavesAnEqualOneAlone) {
  fs::create_directories(Cache() / "m");
  Spit(Cache() / "m" / PathOfUtf8("史莱姆"), Png("old"));
  Spit(Cache() / "m" / PathOfUtf8("哥布林"), Png("same"));
  // Whole seconds: a file system may keep its times more coarsely than the clock.
  const auto long_ago = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() -
                                                                 std::chrono::hours(24 * 365));
  fs::last_write_time(Cache() / "m" / PathOfUtf8("哥布林"), long_ago);
  WriteZip(Archive(), {{"m/史莱姆", Png("new")}, {"m/哥布林", Png("same")}});

  EXPECT_EQ(UnpackPictureArchive(game_).pictures, 2);

  EXPECT_EQ(Slurp(Cache() / "m" / PathOfUtf8("史莱姆")), Png("new"));
  EXPECT_EQ(fs::last_write_time(Cache() / "m" / PathOfUtf8("哥布林")), long_ago);
}

TEST_F(PictureArchiveTest, ReadsGbkNamesFromPackersWithoutTheUtf8Flag) {
  WriteZip(Archive(), {{"m/\xca\xb7\xc0\xb3\xc4\xb7", Png("slime"), /*utf8_flag=*/false}});
  EXPECT_EQ(UnpackPictureArchive(game_).pictures, 1);
  EXPECT_EQ(ReadPicture(game_, "m/史莱姆"), Png("slime"));
}

TEST_F(PictureArchiveTest, ADamagedEntryIsSkippedAndKeepsTheOlderFile) {
  fs::create_directories(Cache());
  Spit(Cache() / PathOfUtf8("彩蛋.png"), Png("old fish"));
  WriteZip(Archive(),
           {{"彩蛋.png", Png("FISHFISHFISH"), true, /*stored=*/true}, {"ok.png", Png("fine")}});
  std::string bytes = Slurp(Archive());
  const auto at = bytes.find("FISHFISHFISH");
  ASSERT_NE(at, std::string::npos);
  bytes[at] = 'X';
  Spit(Archive(), bytes);

  const UnpackResult result = UnpackPictureArchive(game_);
  EXPECT_EQ(result.pictures, 1);
  EXPECT_EQ(result.skipped, 1);
  EXPECT_EQ(ReadPicture(game_, "彩蛋.png"), Png("old fish"));
  EXPECT_EQ(ReadPicture(game_, "ok.png"), Png("fine"));
}

TEST_F(PictureArchiveTest, AMissingArchiveIsQuietAndAnUnreadableOneIsTold) {
  EXPECT_EQ(UnpackPictureArchive(game_).message, "");
  for (const std::string& bytes : {std::string(), std::string(5000, '\x5a')}) {
    Spit(Archive(), bytes);
    const UnpackResult result = UnpackPictureArchive(game_);
    EXPECT_EQ(result.pictures, 0);
    EXPECT_EQ(result.message,
              "图片资源“数据种类1.edb”已损坏，无法读取，已忽略，游戏继续使用现有的图片。");
  }
  EXPECT_EQ(FilesUnder(root_), (std::vector<std::string>{"game/数据种类1.edb"}));
}

// The crafted archives: each holds one good picture beside code, configuration
// or a name of the game's own files. Only the picture comes out, into the cache.
TEST_F(PictureArchiveTest, NothingButPicturesEverLeavesTheArchive) {
  const std::vector<std::string> kept = {"Tolvarn.edb", "Tolvarn备份.edb", "游戏设置.edb",
                                         "数据大全.edb", "tolvarn.ini"};
  std::vector<Entry> entries = {{"platformthemes/libx.so",
                                 "\x7f"
                                 "ELF code"},
                                {"platforms/libqxcb.so",
                                 "\x7f"
                                 "ELF code"},
                                {"qt.conf", "[Paths]\nPlugins=.\n"},
                                {"Tolvarn.edb/x", Png("dir")},
                                {"Tolvarn.edb/", ""},
                                {"m/libx.so", Png("still code")},
                                {"m/sub/x", Png("too deep")},
                                {"other/x.png", Png("no such folder")},
                                {"m/假图片", "not a picture at all"},
                                {std::string(kPictureArchive), "not a zip"},
                                {"m/史莱姆", Png("a figure")}};
  for (const std::string& name : kept) {
    Spit(game_ / PathOfUtf8(name), "the player's own " + name);
    entries.push_back({name, Png("overwritten")});
    entries.push_back({"./" + name, Png("overwritten")});
  }
  WriteZip(Archive(), entries);
  const std::string archive_bytes = Slurp(Archive());

  const UnpackResult result = UnpackPictureArchive(game_);

  EXPECT_EQ(result.pictures, 1);
  EXPECT_EQ(result.message, "");
  for (const std::string& name : kept)
    EXPECT_EQ(Slurp(game_ / PathOfUtf8(name)), "the player's own " + name);
  EXPECT_EQ(Slurp(Archive()), archive_bytes);
  std::vector<std::string> expected = {"game/pictures-cache/archive.stamp",
                                       "game/pictures-cache/m/史莱姆", "game/数据种类1.edb"};
  for (const std::string& name : kept) expected.push_back("game/" + name);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FilesUnder(root_), expected);
  EXPECT_FALSE(fs::exists(game_ / "platformthemes"));
  EXPECT_FALSE(fs::exists(game_ / "qt.conf"));
  EXPECT_TRUE(fs::is_regular_file(game_ / "Tolvarn.edb"));
}

TEST_F(PictureArchiveTest, ALinkInTheCacheCannotLeadOutside) {
  if (!testing::CanMakeLinks()) GTEST_SKIP() << "no symbolic links can be made here";
  fs::create_directories(root_ / "outside");
  fs::create_directories(Cache());
  fs::create_directory_symlink(root_ / "outside", Cache() / "m");
  fs::create_symlink(root_ / "outside" / "fish", Cache() / PathOfUtf8("彩蛋.png"));
  WriteZip(Archive(), {{"m/x", Png("escaped")}, {"彩蛋.png", Png("fish")}});
  EXPECT_EQ(UnpackPictureArchive(game_).pictures, 2);
  EXPECT_TRUE(fs::is_empty(root_ / "outside"));
  EXPECT_EQ(ReadPicture(game_, "m/x"), Png("escaped"));
}

TEST_F(PictureArchiveTest, ACacheThatIsALinkIsReplacedByARealFolderItsTargetUntouched) {
  if (!testing::CanMakeLinks()) GTEST_SKIP() << "no symbolic links can be made here";
  // The player's folder, with names like the game's leftovers at two depths.
  const fs::path theirs = root_ / "theirs";
  fs::create_directories(theirs / "m");
  Spit(theirs / PathOfUtf8("相册.png.tmp-0123456789abcdef"), "the player's");
  Spit(theirs / "m" / PathOfUtf8("猫.tmp-12-3"), "the player's too");
  fs::create_directory_symlink(theirs, Cache());
  WriteZip(Archive(), {{"m/史莱姆", Png("slime")}});

  const UnpackResult result = UnpackPictureArchive(game_);

  EXPECT_EQ(result.pictures, 1);
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(Cache()))) << "a real folder now";
  EXPECT_EQ(ReadPicture(game_, "m/史莱姆"), Png("slime"));
  EXPECT_EQ(FilesUnder(theirs),
            (std::vector<std::string>{"m/猫.tmp-12-3", "相册.png.tmp-0123456789abcdef"}));
  EXPECT_EQ(Slurp(theirs / "m" / PathOfUtf8("猫.tmp-12-3")), "the player's too");
}

// The disk that cannot take the pictures: free space asked first, and a write
// that fails stops the unpack unstamped, so the next start tries again.
class FullDiskTest : public PictureArchiveTest {
 protected:
  void TearDown() override {
    SetFreeSpaceForTesting(nullptr);
    SetWriteFailureAfterBytesForTesting(-1);
    PictureArchiveTest::TearDown();
  }
  void WriteThreePictures() {
    WriteZip(Archive(), {{"a.png", Png(std::string(3000, 'a'))},
                         {"m/b", Png(std::string(3000, 'b'))},
                         {"tx/c0", Png(std::string(3000, 'c'))}});
  }
  static inline std::uint64_t free_bytes = 0;
  static std::optional<std::uint64_t> Free(const fs::path&) { return free_bytes; }
};

TEST_F(FullDiskTest, TooLittleFreeSpaceWritesNothingAndIsToldOnce) {
  WriteThreePictures();
  free_bytes = 3 * 3008 - 1;
  SetFreeSpaceForTesting(&FullDiskTest::Free);
  const UnpackResult result = UnpackPictureArchive(game_);
  EXPECT_TRUE(result.write_failed);
  EXPECT_EQ(result.note, "缺少图片：磁盘空间不足");
  EXPECT_EQ(result.message,
            "图片资源“数据种类1.edb”未能全部解压（磁盘空间不足，需要约1 MB，只剩1 MB），"
            "缺少的图片暂不显示；下次启动时会再试。");
  EXPECT_FALSE(fs::exists(Cache())) << "not a byte written";

  free_bytes = 3 * 3008;
  const UnpackResult next = UnpackPictureArchive(game_);
  EXPECT_FALSE(next.write_failed);
  EXPECT_EQ(next.pictures, 3);
  EXPECT_TRUE(fs::exists(Cache() / PathOfUtf8(kPictureCacheStamp)));
}

TEST_F(FullDiskTest, PicturesAlreadyInPlaceNeedNoSpace) {
  WriteThreePictures();
  ASSERT_EQ(UnpackPictureArchive(game_).pictures, 3);
  fs::remove(Cache() / PathOfUtf8(kPictureCacheStamp));  // the stamp lost: all is looked at
  free_bytes = 0;
  SetFreeSpaceForTesting(&FullDiskTest::Free);
  const UnpackResult again = UnpackPictureArchive(game_);
  EXPECT_FALSE(again.write_failed);
  EXPECT_EQ(again.pictures, 3);
}

TEST_F(FullDiskTest, AFailedWriteStopsTheUnpackUnstampedAndTheNextStartTriesAgain) {
  WriteThreePictures();
  SetWriteFailureAfterBytesForTesting(100);
  const UnpackResult result = UnpackPictureArchive(game_);
  EXPECT_TRUE(result.write_failed);
  EXPECT_EQ(result.pictures, 0);
  EXPECT_EQ(result.note, "缺少图片：磁盘空间不足");
  EXPECT_EQ(FilesUnder(game_), (std::vector<std::string>{"数据种类1.edb"}))
      << "stopped at the first picture, no stamp, no temporary left";

  SetWriteFailureAfterBytesForTesting(-1);
  const UnpackResult next = UnpackPictureArchive(game_);
  EXPECT_FALSE(next.write_failed);
  EXPECT_EQ(next.pictures, 3);
  EXPECT_EQ(ReadPicture(game_, "tx/c0"), Png(std::string(3000, 'c')));
}

#ifdef __linux__
// The same on a real small file system, where one can be mounted (root only).
TEST_F(FullDiskTest, ATinyFileSystemFillsAndIsToldWithoutAStamp) {
  const fs::path small = root_ / "small";
  fs::create_directories(small);
  if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here";
  struct Unmount {
    fs::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{small};
  std::vector<Entry> entries;
  // Random bytes do not compress: 40 pictures of 4 KiB, more than the 64 KiB there is.
  std::string noise;
  std::uint32_t state = 7;
  for (int i = 0; i < 40 * 4096; ++i) {
    state = state * 1103515245u + 12345u;
    noise += static_cast<char>(state >> 24);
  }
  for (int i = 0; i < 40; ++i)
    entries.push_back({"p" + std::to_string(i) + ".png", Png(noise.substr(i * 4096, 4096))});
  WriteZip(Archive(), entries);

  // The free space asked first refuses it whole.
  UnpackResult refused = UnpackPictureArchive(Archive(), small, nullptr);
  EXPECT_TRUE(refused.write_failed);
  EXPECT_EQ(refused.note, "缺少图片：磁盘空间不足");
  EXPECT_TRUE(refused.message.find("需要约") != std::string::npos) << refused.message;
  // With the free space not known, the first write that fails stops it.
  SetFreeSpaceForTesting([](const fs::path&) { return std::optional<std::uint64_t>(); });
  UnpackResult stopped = UnpackPictureArchive(Archive(), small, nullptr);
  EXPECT_TRUE(stopped.write_failed);
  EXPECT_EQ(stopped.note, "缺少图片：磁盘空间不足");
  EXPECT_GT(stopped.pictures, 0);
  EXPECT_LT(stopped.pictures, 40);
  EXPECT_FALSE(
      fs::exists(small / PathOfUtf8(kPictureCacheFolder) / PathOfUtf8(kPictureCacheStamp)));
}
#endif  // __linux__

struct CapCase {
  const char* name;
  ArchiveLimits limits;
  const char* message;
};

class ArchiveCapTest : public PictureArchiveTest, public ::testing::WithParamInterface<CapCase> {};

// Three pictures of 1000 bytes: each cap refuses the whole archive, and the
// pictures already in the cache stay as they were.
TEST_P(ArchiveCapTest, AnArchiveOverACapIsRefusedWholeWithAMessage) {
  fs::create_directories(Cache());
  Spit(Cache() / "a.png", Png("older"));
  WriteZip(Archive(), {{"a.png", Png(std::string(992, 'a'))},
                       {"b.png", Png(std::string(992, 'b'))},
                       {"c.png", Png(std::string(992, 'c'))}});
  const UnpackResult result = UnpackPictureArchive(game_, nullptr, GetParam().limits);
  EXPECT_EQ(result.pictures, 0);
  EXPECT_EQ(result.message, GetParam().message);
  EXPECT_EQ(FilesUnder(Cache()), (std::vector<std::string>{"a.png"}));
  EXPECT_EQ(ReadPicture(game_, "a.png"), Png("older"));
}

INSTANTIATE_TEST_SUITE_P(
    Caps, ArchiveCapTest,
    ::testing::Values(
        CapCase{
            "Entries",
            {2, 8u << 20, 256u << 20},
            "图片资源“数据种类1.edb”包含的文件过多（超过2个），已忽略，游戏继续使用现有的图片。"},
        CapCase{"OneEntry",
                {4096, 999, 256u << 20},
                "图片资源“数据种类1.edb”中的文件“a.png”过大，已忽略，游戏继续使用现有的图片。"},
        CapCase{"Total",
                {4096, 8u << 20, 2999},
                "图片资源“数据种类1.edb”解压后过大，已忽略，游戏继续使用现有的图片。"}),
    [](const auto& info) { return std::string(info.param.name); });

// A bomb: many entries that declare huge sizes. It is refused from its
// directory alone, before anything is inflated or written.
TEST_F(PictureArchiveTest, ABombIsRefusedFromItsDirectory) {
  std::vector<Entry> entries;
  for (int i = 0; i < 40; ++i)
    entries.push_back({"m/bomb" + std::to_string(i), Png(std::string(1u << 20, '\0'))});
  WriteZip(Archive(), entries);
  const UnpackResult result = UnpackPictureArchive(game_, nullptr, {4096, 8u << 20, 32u << 20});
  EXPECT_EQ(result.message, "图片资源“数据种类1.edb”解压后过大，已忽略，游戏继续使用现有的图片。");
  EXPECT_FALSE(fs::exists(Cache()));
}

TEST_F(PictureArchiveTest, ARaisedStopFlagEndsTheUnpackAtOnce) {
  WriteZip(Archive(), {{"a.png", Png("a")}, {"b.png", Png("b")}});
  std::atomic<bool> stop{true};
  const UnpackResult result = UnpackPictureArchive(game_, &stop);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.pictures, 0);
  EXPECT_FALSE(fs::exists(Cache() / "a.png"));
}

TEST_F(PictureArchiveTest, ThePlayersOwnPicturesWinAndAreNeverWritten) {
  fs::create_directories(game_ / "pictures" / "m");
  Spit(game_ / "pictures" / "m" / PathOfUtf8("史莱姆"), Png("mine"));
  WriteZip(Archive(), {{"m/史莱姆", Png("shipped")}});
  UnpackPictureArchive(game_);
  EXPECT_EQ(ReadPicture(game_, "m/史莱姆"), Png("mine"));
  EXPECT_EQ(Slurp(game_ / "pictures" / "m" / PathOfUtf8("史莱姆")), Png("mine"));
  // Nor on a later start, when the cache is checked by its stamp.
  UnpackPictureArchive(game_);
  EXPECT_EQ(Slurp(game_ / "pictures" / "m" / PathOfUtf8("史莱姆")), Png("mine"));
  EXPECT_EQ(FilesUnder(game_ / "pictures"), std::vector<std::string>{"m/史莱姆"});
  // Only pictures are read, and only below the two folders.
  Spit(game_ / "pictures" / "m" / PathOfUtf8("文本"), "text");
  EXPECT_EQ(ReadPicture(game_, "m/文本"), std::nullopt);
  Spit(game_ / "secret.png", Png("beside the program"));
  EXPECT_EQ(ReadPicture(game_, "../secret.png"), std::nullopt);
  EXPECT_EQ(ReadPicture(game_, "secret.png"), std::nullopt);
}

// Every start unpacks the archive again; a player's picture put in between,
// and an archive changed by an update, leave it in place and winning.
TEST_F(PictureArchiveTest, ThePlayersOwnPictureSurvivesRestarts) {
  WriteZip(Archive(), {{"m/史莱姆", Png("shipped")}, {"tx/火0", Png("fire")}});
  UnpackPictureArchive(game_);  // the first start
  ASSERT_EQ(ReadPicture(game_, "m/史莱姆"), Png("shipped"));
  fs::create_directories(game_ / "pictures" / "m");
  Spit(game_ / "pictures" / "m" / PathOfUtf8("史莱姆"), Png("mine"));
  // The update is of another size: a stamp of size and time cannot tell two
  // archives of one size apart that were written within the file system's
  // time resolution (under wine, in a blink).
  for (const char* shipped : {"shipped", "an update"}) {
    WriteZip(Archive(), {{"m/史莱姆", Png(shipped)}, {"tx/火0", Png("fire")}});
    UnpackPictureArchive(game_);  // a later start
    EXPECT_EQ(Slurp(game_ / "pictures" / "m" / PathOfUtf8("史莱姆")), Png("mine")) << shipped;
    EXPECT_EQ(ReadPicture(game_, "m/史莱姆"), Png("mine")) << shipped;
    EXPECT_EQ(Slurp(Cache() / "m" / PathOfUtf8("史莱姆")), Png(shipped)) << shipped;
    EXPECT_FALSE(fs::exists(game_ / "pictures" / "tx")) << "the game never writes pictures/";
  }
}

TEST(PictureNameTest, TakesThePicturesTheGameAsksForAndNothingElse) {
  for (const char* good : {"背景.png", "战斗背景.PNG", "x.jpeg", "m/女法师左1", "tx/平砍0",
                           "tx\\暗影箭0", "m/史莱姆.png"})
    EXPECT_TRUE(PictureName(good).has_value()) << good;
  EXPECT_EQ(PictureName("tx\\暗影箭0"), "tx/暗影箭0");
  for (const char* bad : {"",
                          "/",
                          "..",
                          "../evil.png",
                          "/abs.png",
                          "\\abs.png",
                          "C:/x.png",
                          "c:evil.png",
                          "m/../史莱姆",
                          "./m/x",
                          "m//x",
                          "m/./x",
                          "a/../../x",
                          "..\\evil",
                          "qt.conf",
                          "platformthemes/libx.so",
                          "m/libx.so",
                          "m/x.conf",
                          "m/sub/x",
                          "other/x.png",
                          "m/",
                          "Tolvarn.edb",
                          "Tolvarn.edb/x",
                          "m/Tolvarn.edb",
                          "m/a..b",
                          "m/a\nb",
                          "x.png/"})
    EXPECT_FALSE(PictureName(bad).has_value()) << bad;
}

}  // namespace
}  // namespace tolvarn
