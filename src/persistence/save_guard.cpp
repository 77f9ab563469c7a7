/*
 * Keeps a save from landing on a file that something else has altered. Watch and each successful
 * Write record a stamp of the contents; the next Write compares it with the disk and, on a
 * difference, refuses or first copies the altered file aside, then hands over to WriteSave. Files
 * are read and written outside the mutex, which covers only the two maps.
 */
#include "persistence/save_guard.h"

#include <system_error>

namespace tolvarn {
namespace fs = std::filesystem;

FileStamp StampOfBytes(std::string_view bytes) {
  // FNV-1a: the stamp guards against accidents, not against a forger.
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : bytes) {
    // The cast keeps a byte such as 0xE5 at 229; as a signed char it would sign-extend and flip
    // the upper 56 bits of the hash as well.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return {bytes.size(), hash};
}

std::optional<FileStamp> StampOfFile(const fs::path& path) {
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return StampOfBytes(*bytes);
}

bool ChangedOnDisk(const WriteResult& result) {
  return !result && result.reason == kChangedOnDiskReason;
}

std::string ChangedFileQuestion(std::string_view file) {
  const std::string name(file);
  return "存档“" + name +
         "”在游戏运行期间被其他程序改动过。\r\n"
         "选“是”：用本局的进度覆盖它，磁盘上的那份先另存一份保留。\r\n"
         "选“否”：不动磁盘上的“" +
         name + "”，本局的进度另存为新文件。";
}

std::string KeptAsideMessage(std::string_view file, std::string_view kept) {
  return "磁盘上被改动的“" + std::string(file) + "”已另存为“" + std::string(kept) +
         "”，本局的进度已保存。";
}

std::string SavingElsewhereMessage(std::string_view file, std::string_view ours) {
  return "“" + std::string(file) + "”保持不变；本局的进度从现在起保存到“" + std::string(ours) +
         "”。下次启动要继续这一局，请先把它改名为“" + std::string(file) + "”。";
}

std::string OwnCopyName(const fs::path& path) { return FreeNameBeside(path, ".本局-"); }

void SaveGuard::Watch(const fs::path& path) {
  std::optional<FileStamp> stamp = StampOfFile(path);
  std::lock_guard lock(mutex_);
  if (stamp) {
    stamps_[path] = *stamp;
  } else {
    stamps_.erase(path);
  }
}

bool SaveGuard::Unchanged(const fs::path& path) const {
  std::optional<FileStamp> remembered;
  {
    std::lock_guard lock(mutex_);
    auto it = stamps_.find(path);
    if (it == stamps_.end()) return true;
    remembered = it->second;
  }
  // Nothing readable there now (missing, a folder in its way): the write
  // loses nothing, or fails and says why.
  const std::optional<FileStamp> now = StampOfFile(path);
  // The comparison is by content, so a file rewritten with identical bytes counts as unchanged.
  return !now || *now == *remembered;
}

WriteResult SaveGuard::Write(const BuiltSave& save) {
  if (!save.failure.empty()) return WriteFailed(save.failure);
  if (!Unchanged(save.path)) {
    if (!save.overwrite_changed) return WriteFailed(std::string(kChangedOnDiskReason));
    // Unchanged keeps only a stamp, so the bytes are read again here; if the file has vanished
    // since, there is nothing to copy and the write is refused.
    std::optional<std::string> theirs = ReadWholeFile(save.path);
    const std::string name = FreeNameBeside(save.path, ".外部改动-");
    if (!theirs || name.empty() ||
        !WriteFileAtomic(save.path.parent_path() / PathOfUtf8(name), *theirs))
      return WriteFailed(std::string(kKeepAsideFailedReason));
    std::lock_guard lock(mutex_);
    // Recorded before the save is written, so the copy's name can still be taken when WriteSave
    // fails.
    kept_aside_[save.path] = name;
  }
  WriteResult result = WriteSave(save);
  if (result) {
    std::lock_guard lock(mutex_);
    // Stamped from the bytes handed over rather than a second read, so a change made just after
    // the write still shows next time.
    stamps_[save.path] = StampOfBytes(save.bytes);
  }
  return result;
}

std::string SaveGuard::TakeKeptAside(const fs::path& path) {
  std::lock_guard lock(mutex_);
  auto it = kept_aside_.find(path);
  if (it == kept_aside_.end()) return std::string();
  std::string name = std::move(it->second);
  kept_aside_.erase(it);
  return name;
}

}  // namespace tolvarn
