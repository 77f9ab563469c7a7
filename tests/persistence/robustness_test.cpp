// Damaged files must read as empty or partial and never crash: random,
// truncated and mutated inputs for every reader of outside bytes.
#include <gtest/gtest.h>

#include <random>

#include "hex.h"
#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/data_files.h"
#include "persistence/gbk.h"
#include "persistence/save.h"
#include "persistence/settings.h"
#include "sample_game.h"

namespace tolvarn {
namespace {

// Source of damaged input. The fixed seed makes a run repeatable, so a failing input comes up
// again.
class Mutator {
 public:
  explicit Mutator(uint32_t seed) : rng_(seed) {}

  // Gives 0 to n - 1, so n must be at least 1; with 0 the range would be upside down, which the
  // distribution does not allow.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::string RandomBytes(int max_size) {
    std::string out(Below(max_size + 1), '\0');
    for (char& c : out) c = static_cast<char>(Below(256));
    return out;
  }

  // Random text made of the pieces the readers split at, plus some filler.
  std::string RandomPieces(int count) {
    // Among the pieces are the largest signed 64-bit number, a byte that never occurs in UTF-8,
    // and the first two bytes of a three-byte character.
    static const std::string_view kPieces[] = {
        "^",    "|",       "\r\n", "\r", "\n",
        ",",    "真",      "假",   "99", "12",
        "-7",   "阿福",    "",     "x",  "9223372036854775807",
        "\xff", "\xe4\xbd"};
    std::string out;
    for (int i = 0; i < count; ++i) out += kPieces[Below(std::size(kPieces))];
    return out;
  }

  // Applies one to eight edits in a row, each to the result of the one before. An early cut can
  // therefore leave the text empty for the later ones.
  std::string Mutate(std::string text) {
    int edits = 1 + Below(8);
    for (int e = 0; e < edits; ++e) {
      // Stays below the size, or is 0 for empty text, so the insert, erase and substr calls below
      // cannot throw for a position past the end.
      std::size_t at = text.empty() ? 0 : Below(static_cast<int>(text.size()));
      switch (Below(6)) {
        case 0:  // cut off
          text.resize(at);
          break;
        case 1:  // flip a byte
          if (!text.empty()) text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
          break;
        case 2:  // insert separators
          text.insert(at, RandomPieces(1 + Below(5)));
          break;
        case 3:  // delete a stretch
          text.erase(at, Below(20));
          break;
        case 4:  // duplicate a stretch many times
          // At most 29 bytes repeated 49 times, so one edit adds no more than 1421 bytes; a count
          // of zero adds nothing.
          text.insert(at, Repeat(text.substr(at, Below(30)), Below(50)));
          break;
        default:  // random bytes
          text.insert(at, RandomBytes(16));
          break;
      }
    }
    return text;
  }

 private:
  static std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  }
  std::mt19937 rng_;
};

std::string FullSaveText() {
  Game game;
  testing::FillGame(game, 26, 30);
  return BuildSaveText(game);
}

// Loading any text leaves tables of their proper shape, and what it loaded
// saves and loads again to the same text.
void ExpectSoundLoad(std::string_view text) {
  // The ASSERT checks here return only from this helper, so a calling loop goes on to its next
  // input after a failure.
  Game game;
  testing::AddClasses(game);
  LoadGame(game, text);
  ASSERT_EQ(game.battlefield.RowCount(), kBattlefieldRows);
  ASSERT_EQ(game.info.RowCount(), kInfoRows);
  for (int r = 0; r < game.roster.RowCount(); ++r)
    ASSERT_EQ(game.roster.Row(r).size(), kCharacterColumns.size());
  for (int r = 0; r < game.items.RowCount(); ++r)
    ASSERT_EQ(game.items.Row(r).size(), kItemColumns.size());
  std::string saved = BuildSaveText(game);
  // Three separators make four sections. A "^" from the input that survived inside a field would
  // give a fifth.
  ASSERT_EQ(Split(saved, "^").size(), 4u);
  Game again;
  testing::AddClasses(again);
  LoadGame(again, saved);
  ASSERT_EQ(BuildSaveText(again), saved) << "input: " << testing::ToHexForLog(text);
}

TEST(Robustness, DecryptNeverFailsLoudly) {
  Mutator m(1);
  const std::string good = EncryptBytes(FullSaveText(), kDefaultSaveKeyText);
  for (int i = 0; i < 2000; ++i) {
    // Odd rounds use pure noise, even rounds a real encrypted save with a few edits, which gets
    // further into the decoding.
    std::string bytes = i % 2 ? m.RandomBytes(300) : m.Mutate(good);
    std::string plain = DecryptBytes(bytes, kDefaultSaveKeyText);
    // Empty output is accepted for any input. Otherwise the plain text is 4 to 11 bytes shorter
    // than the encrypted bytes: 24 bytes can yield 13 to 20.
    if (!plain.empty()) {
      ASSERT_EQ(bytes.size() % 8, 0u);
      ASSERT_LE(plain.size() + 4, bytes.size());
      ASSERT_GT(plain.size() + 12, bytes.size());
    }
  }
}

TEST(Robustness, LoadingDamagedSavesNeverCrashes) {
  Mutator m(2);
  const std::string good = FullSaveText();
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    switch (i % 4) {
      case 0:
        // The extra one lets the whole text through as well. The cut falls on any byte, so it may
        // split a multibyte character.
        text = good.substr(0, m.Below(static_cast<int>(good.size()) + 1));
        break;
      case 1:
        text = m.Mutate(good);
        break;
      case 2:
        text = GbkToUtf8(m.RandomBytes(2000));
        break;
      default:
        text = m.RandomPieces(m.Below(400));
        break;
    }
    ExpectSoundLoad(text);
  }
}

TEST(Robustness, LoadingOddlyShapedSaves) {
  const std::string huge(1 << 20, 'h');
  const std::string many_fields(5000, '|');
  std::string many_lines;
  for (int i = 0; i < 3000; ++i) many_lines += "\r\n";
  // The number of leading "^" picks which of the four sections gets the oversized content. The
  // text with null bytes needs its explicit length, since the constructor would otherwise stop at
  // the first null.
  for (const std::string& text :
       {huge, "^" + huge, "^^" + huge, "^^^" + huge, many_fields, "^" + many_fields,
        "^^^" + many_fields, many_lines, "^" + many_lines, "^^" + many_lines, "^^^" + many_lines,
        std::string(2000, '^'), std::string("\0\0\0^\0", 5),
        std::string("^^\r\n\r\n\r\n99999999999999999999999\r\n")}) {
    ExpectSoundLoad(text);
  }
}

TEST(Robustness, SettingsAndDataTextsNeverCrash) {
  Mutator m(3);
  for (int i = 0; i < 2000; ++i) {
    std::string text = i % 2 ? m.RandomPieces(m.Below(40)) : m.Mutate("真\r\n假\r\n真\r\n2\r\n");
    GameSettings s = ParseSettingsText(text);
    // The index may be -1 or 0 to 25, whatever the text said, and must come through a build and a
    // second parse unchanged.
    ASSERT_GE(s.boss_key_index, -1);
    ASSERT_LT(s.boss_key_index, 26);
    ASSERT_EQ(ParseSettingsText(BuildSettingsText(s)).boss_key_index, s.boss_key_index);

    Table classes = MakeClassTable();
    // The second row starts out one field short, and edits may add or remove more; rows that get
    // in must still have the full class width.
    AppendDataRows(m.Mutate("战士,300,30\r\n法师,180\r\n"), classes);
    for (int r = 0; r < classes.RowCount(); ++r)
      ASSERT_EQ(classes.Row(r).size(), kClassColumns.size());
  }
}

TEST(Robustness, GbkConversionOfRandomBytes) {
  Mutator m(4);
  for (int i = 0; i < 2000; ++i) {
    std::string bytes = m.RandomBytes(200);
    std::string utf8 = GbkToUtf8(bytes);
    // What came out of GBK goes back to GBK, apart from the marks for bad bytes.
    ASSERT_TRUE(FitsGbk(ReplaceAll(utf8, "\xEF\xBF\xBD", "?")));
    // Here the same random bytes are taken as UTF-8 instead. Most conversions may be refused, but
    // one that succeeds must lose nothing on the way back.
    std::optional<std::string> back = Utf8ToGbk(bytes);
    if (back) {
      ASSERT_EQ(GbkToUtf8(*back), bytes);
    }
  }
}

}  // namespace
}  // namespace tolvarn
