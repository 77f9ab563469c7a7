#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "cli/cmd_codec.h"
#include "model/game.h"
#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "persistence/program_config.h"
#include "test_platform.h"

namespace tolvarn::cli {
namespace {

namespace fs = std::filesystem;

struct RunOutput {
  int code;
  std::string out, err;
};

RunOutput RunTool(const Args& args) {
  std::ostringstream out, err;
  int code = RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

class CodecTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running at the same time apart, and the counter does so
    // for the tests within one.
    folder_ = fs::temp_directory_path() / ("tolvarn-codec-" + std::to_string(testing::ProcessId()) +
                                           "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an earlier run that was cut short could still be
    // here.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Path(const std::string& name) const { return Utf8OfPath(folder_ / name); }
  void Write(const std::string& name, std::string_view bytes) const {
    // Binary mode keeps \n and \r\n as given on Windows too. The stream is a temporary, so the
    // file is closed by the end of this statement and a command can read it next.
    std::ofstream(folder_ / name, std::ios::binary).write(bytes.data(), bytes.size());
  }

  fs::path folder_;
};

// The lines end in \r\n, so encoding it gives no warning about bare line feeds and the tests can
// expect an empty error text.
const std::string kSave = "阿福|1|战士|男|1,2,3,4,5,6,7|0|0||||||||\r\n^^0\r\n100\r\n^";

TEST_F(CodecTest, DecodePrintsThePlainTextAsUtf8) {
  Write("Tolvarn.edb", EncryptBytes(*Utf8ToGbk(kSave), kDefaultSaveKeyText));
  RunOutput r = RunTool({"decode", Path("Tolvarn.edb")});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, kSave);
  EXPECT_EQ(r.err, "");
}

TEST_F(CodecTest, EncodeThenDecodeGivesTheSameText) {
  Write("save.txt", kSave);
  RunOutput e = RunTool({"encode", Path("save.txt"), Path("Tolvarn.edb")});
  ASSERT_EQ(e.code, 0) << e.err;
  EXPECT_EQ(e.err, "");
  std::string bytes = *ReadWholeFile(folder_ / "Tolvarn.edb");
  // Deciphers without the decode command, so that a mistake shared by encode and decode cannot
  // cancel itself out.
  EXPECT_EQ(DecryptBytes(bytes, kDefaultSaveKeyText), *Utf8ToGbk(kSave)) << "GBK inside";
  EXPECT_EQ(RunTool({"decode", Path("Tolvarn.edb")}).out, kSave);
}

// The order matters: the plain decode must fail while the folder has no config file, and the same
// line works once the config names the key.
TEST_F(CodecTest, KeyFromTheOptionOrTheProgramFolder) {
  Write("save.txt", kSave);
  ASSERT_EQ(RunTool({"encode", Path("save.txt"), Path("a.edb"), "--key", "别钥"}).code, 0);
  EXPECT_EQ(RunTool({"decode", Path("a.edb")}).code, 1) << "the default key does not fit";
  EXPECT_EQ(RunTool({"decode", "--key", "别钥", Path("a.edb")}).out, kSave);

  Write(std::string(kProgramConfigFile), "save_key=别钥\n");
  EXPECT_EQ(RunTool({"decode", Path("a.edb")}).out, kSave) << "the folder's own key";
}

TEST_F(CodecTest, ClearErrors) {
  Write("damaged.edb", "12345678");
  Write("emoji.txt", "第一行\r\n笑😀\r\n");
  Write("broken.txt", "ok\r\n\xe4\xbd");
  Write("empty.txt", "");
  struct Case {
    Args args;
    std::string message;
  };
  // The last case has two faults, a character GBK lacks and a target folder that does not exist.
  // The text is reported, so it is checked before the target is written.
  const Case cases[] = {
      {{"decode", Path("missing.edb")}, "error: cannot read " + Path("missing.edb") + "\n"},
      {{"decode", Path("damaged.edb")},
       "error: " + Path("damaged.edb") +
           " does not decrypt: it is damaged, not one of the game's files, or enciphered with "
           "another key (--key)\n"},
      {{"encode", Path("missing.txt"), Path("x.edb")},
       "error: cannot read " + Path("missing.txt") + "\n"},
      {{"encode", Path("emoji.txt"), Path("x.edb")},
       "error: " + Path("emoji.txt") + " line 2: \"😀\" cannot be written in GBK\n"},
      {{"encode", Path("broken.txt"), Path("x.edb")},
       "error: " + Path("broken.txt") + " line 2: the text is not valid UTF-8\n"},
      {{"encode", Path("empty.txt"), Path("x.edb")},
       "error: " + Path("empty.txt") + " is empty; the game reads an empty file as no file\n"},
      {{"decode", Path("damaged.edb"), "--key", "😀"},
       "error: the key \"😀\" cannot be written in GBK\n"},
      {{"encode", Path("emoji.txt"), Path("nofolder/x.edb")},
       "error: " + Path("emoji.txt") + " line 2: \"😀\" cannot be written in GBK\n"},
  };
  for (const Case& c : cases) {
    RunOutput r = RunTool(c.args);
    EXPECT_EQ(r.code, 1) << c.args[1];
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
  }
  // Checked after the loop, as several of the failing cases name x.edb as their target.
  EXPECT_FALSE(fs::exists(folder_ / "x.edb")) << "nothing written on an error";
  EXPECT_EQ(RunTool({"decode"}).code, 2) << "a usage error";
  EXPECT_EQ(RunTool({"encode", Path("emoji.txt")}).code, 2);
}

TEST_F(CodecTest, EncodeRefusesAnUnwritableTarget) {
  Write("save.txt", kSave);
  RunOutput r = RunTool({"encode", Path("save.txt"), Path("no/such/folder.edb")});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "error: cannot write " + Path("no/such/folder.edb") + "\n");
}

TEST_F(CodecTest, EncodeWarnsAboutBareLineFeedsAndDropsAByteOrderMark) {
  // The literal is split after \xBF because the next letter, a, is a hex digit and would be read
  // as part of the escape.
  Write("unix.txt",
        "\xEF\xBB\xBF"
        "a|1\n^^0\n^");
  RunOutput r = RunTool({"encode", Path("unix.txt"), Path("u.edb")});
  EXPECT_EQ(r.code, 0);
  // Bare line feeds are a warning and no error: the file is written, and decoding gives the same
  // \n ends back, less the three bytes of the mark.
  EXPECT_NE(r.err.find("warning:"), std::string::npos);
  EXPECT_EQ(RunTool({"decode", Path("u.edb")}).out, "a|1\n^^0\n^");
}

}  // namespace
}  // namespace tolvarn::cli
