// Nothing overwritten silently: before the window writes a save it makes sure
// the file on disk is still the one it last read or wrote. One that another
// program changed meanwhile (an editor, a copy, an older game without the
// folder's lock) is not overwritten; the player is asked, and either answer
// keeps both: "yes" keeps the file on disk as a copy aside and then writes
// the game's save, "no" leaves the file alone and the game's saves of it go
// to a file of their own from then on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/files.h"
#include "persistence/save.h"

namespace tolvarn {

// What a file held: its size and a hash of its bytes. Two stamps are equal
// when the bytes are (as far as a 64-bit hash tells).
struct FileStamp {
  std::uintmax_t size = 0;
  std::uint64_t hash = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOfBytes(std::string_view bytes);
// The stamp of the file as it is now; nullopt when it is missing or unreadable.
std::optional<FileStamp> StampOfFile(const std::filesystem::path& path);

// The reason of a save that was not written because its file changed on disk.
inline constexpr std::string_view kChangedOnDiskReason = "文件已被其他程序改动";
bool ChangedOnDisk(const WriteResult& result);
// The reason of an overwrite refused because the changed file could not be kept aside.
inline constexpr std::string_view kKeepAsideFailedReason = "被改动的文件无法另存，未覆盖";

// The player's question for a changed file, and what they are told after.
std::string ChangedFileQuestion(std::string_view file);
// After "yes": "磁盘上被改动的“<file>”已另存为“<kept>”，本局的进度已保存。"
std::string KeptAsideMessage(std::string_view file, std::string_view kept);
// After "no": the file stays, the game's saves go to ours from now on.
std::string SavingElsewhereMessage(std::string_view file, std::string_view ours);
// A free name beside path for the game's own saves after "no":
// "<file>.本局-<date>-<time>" ("-2", "-3" … on a clash).
std::string OwnCopyName(const std::filesystem::path& path);

// Remembers what the game last read or wrote of each watched file. Used from
// the game thread (Watch) and the writer's worker (Write): every member locks.
class SaveGuard {
 public:
  // Remembers the file as it is now (at start-up, once the save is read). A
  // file that is missing or unreadable is not watched.
  void Watch(const std::filesystem::path& path);
  // Whether a save may replace the file without asking: it is not watched,
  // holds nothing readable now (missing, a folder in its way: the write loses
  // nothing or says why), or still holds what the game last saw.
  bool Unchanged(const std::filesystem::path& path) const;
  // Writes a built save unless its file changed on disk, which fails with
  // kChangedOnDiskReason; with save.overwrite_changed the changed file is
  // first copied aside ("<file>.外部改动-<date>-<time>") and then replaced
  // (never replaced when the copy fails). A written file is remembered.
  WriteResult Write(const BuiltSave& save);
  // The copy kept aside by the last overwrite of path ("" for none); told once.
  std::string TakeKeptAside(const std::filesystem::path& path);

 private:
  mutable std::mutex mutex_;
  std::map<std::filesystem::path, FileStamp> stamps_;
  std::map<std::filesystem::path, std::string> kept_aside_;
};

}  // namespace tolvarn
