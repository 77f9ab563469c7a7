// Save and load of a full game, and the speed of the cipher and of GBK.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

#include "model/game.h"
#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/gbk.h"
#include "persistence/save.h"

namespace tolvarn {
namespace {

std::string ItemText(const std::string& name, int attack) {
  return name + ",3,战士,0," + std::to_string(attack) + ",2,1,1,0,0,0,男,特效,,,77,1";
}

void SetCharacter(Table& t, int row, const std::string& name, int level, int slots) {
  SetCell(t, row, "名称", name);
  SetIntCell(t, row, "等级", level);
  SetCell(t, row, "职业", "战士");
  SetCell(t, row, "性别", "男");
  SetCell(t, row, "能力值", "12,11,10,9,8,7,6");
  SetCell(t, row, "技能等级", "3,2,1,0,5,5,5,5,5,5,0,0,0,0,0,0,0,0");
  SetIntCell(t, row, "经验", level * 1234);
  for (int i = 0; i < slots; ++i)
    SetCell(t, row, kSlotColumns[i], ItemText(std::string(kSlotColumns[i]) + name, level + i));
}

// The largest game a player keeps: 26 reserve characters, nine team members
// with eight items each, 30 loose items.
void FillFullGame(Game& game) {
  int c = game.classes.AppendRow();
  game.classes.SetRow(c, Split("战士,300,30,5,3,90,8,20,重击,,,,,", ","));
  for (int i = 0; i < 26; ++i)
    SetCharacter(game.roster, game.roster.AppendRow(), "后备" + std::to_string(i), 10 + i, i % 9);
  for (int slot = 0; slot < kTeamRows; ++slot)
    SetCharacter(game.battlefield, slot, "队员" + std::to_string(slot), 60 + slot, 8);
  for (int i = 0; i < 30; ++i)
    game.items.SetRow(game.items.AppendRow(), Split(ItemText("宝物" + std::to_string(i), i), ","));
  SetInfoInt(game.info, kInfoCopper, 123456789);
  SetInfoInt(game.info, kInfoDiamonds, 4321);
  SetInfoInt(game.info, kInfoVersion, kClientVersion);
}

class ScratchFolder {
 public:
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("tolvarn-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Text, GBK and cipher: everything a save does before the disk.
void BM_SaveTextOfFullGame(benchmark::State& state) {
  Game game;
  FillFullGame(game);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string cipher = EncryptBytes(*Utf8ToGbk(BuildSaveText(game)), game.save_key_text);
    bytes = cipher.size();
    benchmark::DoNotOptimize(cipher);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveTextOfFullGame);

// The whole save, written to disk atomically (flushed to the device).
void BM_SaveGameToDisk(benchmark::State& state) {
  ScratchFolder folder;
  Game game;
  FillFullGame(game);
  game.folder = folder.path();
  for (auto _ : state) benchmark::DoNotOptimize(SaveGameNow(game, 1));
}
BENCHMARK(BM_SaveGameToDisk)->Unit(benchmark::kMillisecond);

// Reading the file back and filling a fresh game's tables.
void BM_LoadFullGame(benchmark::State& state) {
  ScratchFolder folder;
  Game saved;
  FillFullGame(saved);
  saved.folder = folder.path();
  SaveGameNow(saved, 1);
  for (auto _ : state) {
    Game game;
    game.classes = saved.classes;
    PendingSave pending = ReadPendingSave(folder.path(), game.save_key_text);
    LoadResult result = LoadGame(game, pending.text);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_LoadFullGame);

std::string Bytes(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 131 + 7);
  return s;
}

void BM_Encrypt(benchmark::State& state) {
  const std::string plain = Bytes(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(EncryptBytes(plain, kDefaultSaveKeyText));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(plain.size()));
}
BENCHMARK(BM_Encrypt)->Arg(4 << 10)->Arg(1 << 20);

void BM_Decrypt(benchmark::State& state) {
  const std::string cipher = EncryptBytes(Bytes(state.range(0)), kDefaultSaveKeyText);
  for (auto _ : state) benchmark::DoNotOptimize(DecryptBytes(cipher, kDefaultSaveKeyText));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(cipher.size()));
}
BENCHMARK(BM_Decrypt)->Arg(4 << 10)->Arg(1 << 20);

void BM_Utf8ToGbk(benchmark::State& state) {
  std::string text;
  while (text.size() < (1 << 20)) text += "阿福|12|战士|男|1,2,3,4,5,6,7|0\r\n";
  for (auto _ : state) benchmark::DoNotOptimize(Utf8ToGbk(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Utf8ToGbk);

void BM_GbkToUtf8(benchmark::State& state) {
  std::string text;
  while (text.size() < (1 << 20)) text += "阿福|12|战士|男|1,2,3,4,5,6,7|0\r\n";
  const std::string gbk = *Utf8ToGbk(text);
  for (auto _ : state) benchmark::DoNotOptimize(GbkToUtf8(gbk));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(gbk.size()));
}
BENCHMARK(BM_GbkToUtf8);

}  // namespace
}  // namespace tolvarn

BENCHMARK_MAIN();
