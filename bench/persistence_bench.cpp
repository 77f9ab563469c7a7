// Save and load of a full game, and the speed of the cipher and of GBK.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <mutex>

#include "full_game.h"
#include "model/game.h"
#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/gbk.h"
#include "persistence/save.h"

namespace tolvarn {
namespace {

using bench::FillFullGame;
using bench::ScratchFolder;

// Text, GBK and cipher: everything a save does before the disk.
void BM_SaveTextOfFullGame(benchmark::State& state) {
  Game game;
  FillFullGame(game);
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Building the text, converting it and enciphering it are all timed. The dereference relies on
    // every character of the filled game having a GBK form.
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
  // Set before the loop so that the saves land in the scratch folder. Each pass writes the same
  // game there again, so later passes meet the file left by earlier ones.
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
  // Each pass starts from a new Game, so no rows pile up from the pass before. Its construction
  // and the copy of the class table therefore count in the time, along with reading and
  // deciphering the file.
  for (auto _ : state) {
    Game game;
    game.classes = saved.classes;
    PendingSave pending = ReadPendingSave(folder.path(), game.save_key_text);
    LoadResult result = LoadGame(game, pending.text);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_LoadFullGame);

// Repeatable filler: 131 is odd, so the low byte takes all 256 values before the pattern repeats,
// starting 7, 138, 13.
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
  // Enciphered once outside the loop, so only deciphering is timed. The rate counts cipher bytes
  // here, where BM_Encrypt counts plain ones.
  const std::string cipher = EncryptBytes(Bytes(state.range(0)), kDefaultSaveKeyText);
  for (auto _ : state) benchmark::DoNotOptimize(DecryptBytes(cipher, kDefaultSaveKeyText));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(cipher.size()));
}
BENCHMARK(BM_Decrypt)->Arg(4 << 10)->Arg(1 << 20);

void BM_Utf8ToGbk(benchmark::State& state) {
  // Whole lines are added until the text reaches 1 MiB. A line is 38 bytes in UTF-8, so 27595
  // lines give 1048610 bytes.
  std::string text;
  while (text.size() < (1 << 20)) text += "阿福|12|战士|男|1,2,3,4,5,6,7|0\r\n";
  for (auto _ : state) benchmark::DoNotOptimize(Utf8ToGbk(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Utf8ToGbk);

void BM_GbkToUtf8(benchmark::State& state) {
  std::string text;
  while (text.size() < (1 << 20)) text += "阿福|12|战士|男|1,2,3,4,5,6,7|0\r\n";
  // Converted ahead of the timing. Chinese characters shrink from three bytes to two, so a line
  // takes 33 bytes and the input is 910635 bytes. The rate counts these, so equal MB/s in both
  // directions would not mean equal time for the same text.
  const std::string gbk = *Utf8ToGbk(text);
  for (auto _ : state) benchmark::DoNotOptimize(GbkToUtf8(gbk));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(gbk.size()));
}
BENCHMARK(BM_GbkToUtf8);

}  // namespace
}  // namespace tolvarn

BENCHMARK_MAIN();
