// The game's atomic save against the bare minimum a safe save needs: the same
// bytes written to a temporary file, fsynced and renamed over the target. In
// interleaved rounds, milliseconds of each and the ratio.
//
//   build/bench/save_bench [ROUNDS]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "full_game.h"
#include "paired.h"
#include "persistence/files.h"
#include "persistence/save.h"

namespace tolvarn::bench {
namespace {

// write + fsync + rename, nothing else: no unique name, no folder sync.
bool BareWrite(const std::filesystem::path& path, const std::string& bytes) {
  const std::string temp = path.string() + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  return ok && ::rename(temp.c_str(), path.c_str()) == 0;
}

int Main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 31;
  ScratchFolder game_folder("-game"), bare_folder("-bare"), write_folder("-write");
  Game game;
  FillFullGame(game);
  game.folder = game_folder.path();
  if (!SaveGameNow(game, 1)) {
    std::fprintf(stderr, "the save failed in %s\n", game_folder.path().c_str());
    return 1;
  }
  const std::string bytes = *ReadWholeFile(GamePath(game_folder.path(), kSaveFile));
  const auto bare_path = GamePath(bare_folder.path(), kSaveFile);
  const auto write_path = GamePath(write_folder.path(), kSaveFile);
  std::printf("a full game's save, %zu bytes; figures in ms\n", bytes.size());

  bool failed = false;
  auto ms = [](double s) { return 1e3 * s; };
  auto bare = [&] { return ms(SecondsOf([&] { failed |= !BareWrite(bare_path, bytes); })); };
  PairedResult whole = Interleave(
      rounds, [&] { return ms(SecondsOf([&] { failed |= !SaveGameNow(game, 1); })); }, bare);
  PrintPaired("save, atomic (SaveGame: text, GBK, cipher, write) vs bare write (<= 2x wanted)",
              "game SaveGame", "bare write+fsync+rename", whole, "ms");
  PairedResult write_only = Interleave(
      rounds,
      [&] { return ms(SecondsOf([&] { failed |= !WriteFileAtomic(write_path, bytes).ok; })); },
      bare);
  PrintPaired("the file write alone (WriteFileAtomic) vs bare write", "game WriteFileAtomic",
              "bare write+fsync+rename", write_only, "ms");
  if (failed) {
    std::fprintf(stderr, "a write failed during the runs\n");
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace tolvarn::bench

int main(int argc, char** argv) { return tolvarn::bench::Main(argc, argv); }
