// Writes the seed corpora of the fuzz targets, so that no binary seed is
// committed:  fuzz_seeds <text seed folder> <out folder> <data folder>
// Each <out>/<target>/ gets the text seeds of fuzz/seeds/<target>/ (save,
// settings, data) and their enciphered files; archive/ gets small zips of
// pictures and of the hostile names; cipher/ gets key-prefixed frames;
// battle/ gets saves at the bounds of the numbers a save holds, each with a
// location to fight at, made from the tavern's classes in data/classes.csv.
#include <minizip/zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "model/game.h"
#include "model/tables.h"
#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/content_tables.h"
#include "persistence/gbk.h"
#include "persistence/save.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteZip(const fs::path& path,
              const std::vector<std::pair<std::string, std::string>>& entries) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip) return false;
  for (const auto& [name, bytes] : entries) {
    zip_fileinfo info{};
    info.tmz_date.tm_year = 2024;
    info.tmz_date.tm_mday = 1;
    if (zipOpenNewFileInZip4(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                             Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                             Z_DEFAULT_STRATEGY, nullptr, 0, 0, 1UL << 11) != ZIP_OK ||
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) != ZIP_OK ||
        zipCloseFileInZip(zip) != ZIP_OK) {
      zipClose(zip, nullptr);
      return false;
    }
  }
  return zipClose(zip, nullptr) == ZIP_OK;
}

// A team of nine at numbers a save may hold (persistence/README.md, Bounds):
// every member, every slot and the counters at the same values.
struct BoundSave {
  const char* name;
  int location;
  int64_t level;
  int64_t growth;        // each of the seven 能力值
  int64_t skill_level;   // each of the eighteen 技能等级
  int64_t item_number;   // every bonus, 人品 and 强化 of every slot and of the item list
  int64_t weapon_attack;  // the weapon's 攻击
  int64_t money;         // 铜, 钻, 战斗次数
  bool alternate;        // every other member with the signs of growth and items turned
};

constexpr int64_t kItemBound = 1'000'000'000;
constexpr int64_t kCounterBound = 1'000'000'000'000'000;
constexpr BoundSave kBoundSaves[] = {
    {"top", 50, 10000, 10000, 10000, kItemBound, kItemBound, kCounterBound, false},
    {"bottom", 1, 0, -10000, 0, -kItemBound, -kItemBound, -kCounterBound, false},
    // The save of a negative attack that healed its targets.
    {"negative_attack", 10, 10000, -10000, 10000, kItemBound, -100'000'000, 0, false},
    {"weak_and_negative", 25, 1, -10000, 10000, 0, -100'000'000, kCounterBound, false},
    {"strong_at_the_first", 1, 10000, 10000, 10000, kItemBound, kItemBound, 0, false},
    {"mixed", 40, 10000, 10000, 10000, kItemBound, -kItemBound, kCounterBound, true},
    {"mixed_low", 7, 1, 10000, 0, kItemBound, -100'000'000, -kCounterBound, true},
    {"ordinary", 5, 20, 3, 2, 10, 12, 1000, false},
    {"no_such_location", 51, 10000, 10000, 10000, kItemBound, kItemBound, 0, false},
};

std::string Repeated(int64_t value, int times) {
  std::vector<std::string> parts(static_cast<std::size_t>(times), tolvarn::Str(value));
  return tolvarn::Join(parts, ",");
}

// An item's 17 fields with every number at `number` and the given 攻击.
std::string ItemLine(std::string_view slot, int64_t level, int64_t number, int64_t attack,
                     const char* separator) {
  using tolvarn::Str;
  const std::string n = Str(number);
  return std::string(slot) + separator + Str(level) + separator + separator + n + separator +
         Str(attack) + separator + n + separator + n + separator + n + separator + n + separator +
         n + separator + n + separator + separator + separator + separator + separator + n +
         "。。" + n + separator + n;
}

std::string BoundSaveText(const BoundSave& b, const std::vector<std::string>& classes) {
  using namespace tolvarn;
  Game game;
  const int64_t item_level = std::min<int64_t>(b.level, 10000);
  for (int row = 0; row < kTeamRows; ++row) {
    const int64_t sign = b.alternate && row % 2 ? -1 : 1;
    Table& bf = game.battlefield;
    SetCell(bf, row, "名称", "佣兵" + Str(row + 1));
    SetCell(bf, row, "等级", Str(b.level));
    SetCell(bf, row, "职业", classes[static_cast<std::size_t>(row) % classes.size()]);
    SetCell(bf, row, "性别", row % 2 ? "女" : "男");
    SetCell(bf, row, "能力值", Repeated(sign * b.growth, 7));
    SetCell(bf, row, "技能等级", Repeated(b.skill_level, 18));
    SetCell(bf, row, "经验", b.level >= 10000 ? "1000000000000" : "0");
    for (std::string_view slot : kSlotColumns) {
      const int64_t attack = slot == "武器" ? b.weapon_attack : b.item_number;
      SetCell(bf, row, slot, ItemLine(slot, item_level, sign * b.item_number, sign * attack, ","));
    }
  }
  const int item = game.items.AppendRow();
  const std::vector<std::string> fields =
      Split(ItemLine("武器", item_level, b.item_number, b.weapon_attack, "|"), "|");
  for (std::size_t c = 0; c < fields.size(); ++c)
    game.items.SetCell(item, static_cast<int>(c), fields[c]);
  SetInfo(game.info, kInfoCopper, Str(b.money));
  SetInfo(game.info, kInfoDiamonds, Str(b.money));
  SetInfo(game.info, kInfoStory, b.money > 0 ? "1000000" : "0");
  SetInfo(game.info, kInfoTutorial, "3");
  SetInfo(game.info, kInfoAutoBattles, Str(b.money));
  SetInfo(game.info, kInfoVersion, "13");
  return BuildSaveText(game);
}

// The first eight classes of data/classes.csv: the tavern's.
std::vector<std::string> TavernClasses(const fs::path& data) {
  std::vector<std::string> classes;
  for (const tolvarn::SourceLine& line : tolvarn::SourceLines(Read(data / "classes.csv"))) {
    if (classes.size() == 8) break;
    classes.push_back(tolvarn::Split(line.text, ",")[0]);
  }
  return classes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: fuzz_seeds <text seed folder> <out folder> <data folder>\n";
    return 1;
  }
  const fs::path in = argv[1], out = argv[2], data = argv[3];
  const std::string key(tolvarn::kDefaultSaveKeyText);
  for (const char* target : {"save", "settings", "data", "archive", "cipher", "battle", "history"})
    fs::create_directories(out / target);
  // The battle history is plain UTF-8: its seeds, and each of their lines, as they are.
  if (fs::is_directory(in / "history"))
    for (const auto& entry : fs::directory_iterator(in / "history")) {
      const std::string text = Read(entry.path());
      Write(out / "history" / entry.path().filename(), text);
      std::size_t start = 0;
      for (int n = 0; start < text.size(); ++n) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        Write(out / "history" / (entry.path().stem().string() + "-" + std::to_string(n) + ".line"),
              text.substr(start, end - start));
        start = end + 1;
      }
    }
  const std::vector<std::string> classes = TavernClasses(data);
  if (classes.empty()) {
    std::cerr << "fuzz_seeds: no classes in " << (data / "classes.csv") << "\n";
    return 1;
  }
  for (const BoundSave& b : kBoundSaves) {
    const std::string head = std::to_string(b.location) + ",27000\r\n";
    const std::string text = BoundSaveText(b, classes);
    Write(out / "battle" / (std::string(b.name) + ".txt"),
          head + tolvarn::Utf8ToGbk(text).value_or(text));
  }
  for (const char* target : {"save", "settings", "data"}) {
    if (!fs::is_directory(in / target)) continue;
    for (const auto& entry : fs::directory_iterator(in / target)) {
      const std::string utf8 = Read(entry.path());
      const std::string gbk = tolvarn::Utf8ToGbk(utf8).value_or(utf8);
      const std::string stem = entry.path().stem().string();
      Write(out / target / (stem + ".txt"), gbk);
      Write(out / target / (stem + ".edb"), tolvarn::EncryptBytes(gbk, key));
      Write(out / "cipher" / (stem + ".bin"),
            std::string(1, static_cast<char>(key.size())) + key + tolvarn::EncryptBytes(gbk, key));
    }
  }
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "IHDR";
  bool ok = WriteZip(out / "archive" / "pictures.zip",
                     {{"背景.png", png}, {"m/", ""}, {"m/史莱姆", png}, {"tx/平砍0", png}});
  ok = WriteZip(out / "archive" / "hostile.zip", {{"platformthemes/libx.so",
                                                   "\x7f"
                                                   "ELF"},
                                                  {"qt.conf", "[Paths]\n"},
                                                  {"Tolvarn.edb/x", png},
                                                  {"../up.png", png},
                                                  {"/abs.png", png},
                                                  {"m/../背景.png", png}}) &&
       ok;
  return ok ? 0 : 1;
}
