#include "persistence/picture_archive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include "persistence/files.h"
#include "persistence/gbk.h"
#include "persistence/zip_file.h"

namespace tolvarn {
namespace fs = std::filesystem;

namespace {

// General-purpose flag bit 11: the entry name is UTF-8. Without it the name is in
// the packer's code page, which for this game's Chinese names is GBK.
constexpr unsigned long kUtf8NameFlag = 1UL << 11;
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::array<std::string_view, 5> kPictureExtensions = {".png", ".jpg", ".jpeg", ".gif",
                                                                ".bmp"};
// The two folders of the archive: unit figures and effect frames, named without extension.
constexpr std::array<std::string_view, 2> kPictureFolders = {"m", "tx"};

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    if (c < 0x80) {
      extra = 0;
    } else if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
    } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
      extra = 3;
    } else {
      return false;
    }
    if (i + extra >= text.size() && extra > 0) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

std::string EntryNameAsUtf8(std::string raw, unsigned long flag) {
  if ((flag & kUtf8NameFlag) != 0 || IsValidUtf8(raw)) return raw;
  return GbkToUtf8(raw);
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool HasPictureExtension(std::string_view file) {
  const std::string lower = Lower(file);
  for (std::string_view ext : kPictureExtensions) {
    if (lower.size() > ext.size() && lower.ends_with(ext)) return true;
  }
  return false;
}

bool IsPlainPart(std::string_view part) {
  if (part.empty() || part == "." || part == "..") return false;
  for (char c : part) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == ':') return false;
  }
  return true;
}

std::string Message(std::string_view why) {
  return "图片资源“" + std::string(kPictureArchive) + "”" + std::string(why) +
         "，已忽略，游戏继续使用现有的图片。";
}

// A real folder at path: a link or a file in its place is removed first, so
// that nothing written below it can land anywhere else.
bool EnsureFolder(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  if (fs::is_directory(status)) return true;
  if (fs::exists(status)) fs::remove_all(path, ec);
  ec.clear();
  fs::create_directory(path, ec);
  return !ec && fs::is_directory(fs::symlink_status(path, ec));
}

struct ZipCloser {
  void operator()(void* zip) const { unzClose(static_cast<unzFile>(zip)); }
};

bool Stopped(const std::atomic<bool>* stop) { return stop && stop->load(); }

std::optional<std::uint64_t> FileSystemFreeSpace(const fs::path& folder) {
  std::error_code ec;
  const fs::space_info space = fs::space(folder, ec);
  if (ec) return std::nullopt;
  return space.available;
}
FreeSpace free_space_for_testing = nullptr;

std::string Megabytes(std::uint64_t bytes) {
  return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

// The disk cannot take the pictures: told once, in the window's status line
// (a dozen characters; the whole text beside it), never in a box.
UnpackResult WriteFailedResult(UnpackResult result, std::string_view why) {
  result.write_failed = true;
  result.note =
      "缺少图片：" + std::string(why.starts_with(kNoSpaceReason) ? kNoSpaceReason : "无法写入");
  result.message = "图片资源“" + std::string(kPictureArchive) + "”未能全部解压（" +
                   std::string(why) + "），缺少的图片暂不显示；下次启动时会再试。";
  return result;
}

struct Entry {
  std::string name;  // PictureName's form, or "" when the entry is no picture
  std::uint64_t declared = 0;
};

// The current entry's name and declared size; nullopt when the directory is damaged.
std::optional<Entry> CurrentEntry(unzFile zip, std::vector<char>& name_buffer) {
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(zip, &info, name_buffer.data(),
                              static_cast<uLong>(name_buffer.size()), nullptr, 0, nullptr,
                              0) != UNZ_OK) {
    return std::nullopt;
  }
  std::string raw(name_buffer.data(),
                  std::min<std::size_t>(info.size_filename, name_buffer.size() - 1));
  Entry entry;
  entry.declared = info.uncompressed_size;
  if (!raw.empty() && !IsSeparator(raw.back())) {
    if (auto name = PictureName(EntryNameAsUtf8(std::move(raw), info.flag))) entry.name = *name;
  }
  return entry;
}

enum class Inflated { kOk, kDamaged, kStopped };

// Reads the current entry whole, never past its declared size or the cap: a
// header that lies about the size is a damaged entry.
Inflated ReadCurrentEntry(unzFile zip, std::uint64_t cap, const std::atomic<bool>* stop,
                          std::string& bytes) {
  bytes.clear();
  if (unzOpenCurrentFile(zip) != UNZ_OK) return Inflated::kDamaged;
  std::vector<char> buffer(kChunkBytes);
  Inflated result = Inflated::kOk;
  for (;;) {
    if (Stopped(stop)) {
      result = Inflated::kStopped;
      break;
    }
    const int got = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (got < 0) {
      result = Inflated::kDamaged;
      break;
    }
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > cap) {
      result = Inflated::kDamaged;
      break;
    }
    bytes.append(buffer.data(), static_cast<std::size_t>(got));
  }
  // The checksum is checked at the close, so a damaged picture never replaces a good one.
  if (unzCloseCurrentFile(zip) != UNZ_OK && result == Inflated::kOk) result = Inflated::kDamaged;
  return result;
}

// The stamp of an unpacked archive, kept in the cache: what the archive was
// (its size and modification time) and what came out of it (each picture's
// size and modification time once written). While both still hold, the
// archive is not opened again, so a start costs a few file looks instead of
// inflating and comparing 5 MB.
constexpr std::string_view kStampFile = kPictureCacheStamp;
constexpr std::string_view kStampTitle = "tolvarn picture cache 1";

// Size and modification time of a regular file (not a link); nullopt otherwise.
std::optional<std::string> FileStamp(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(path, ec))) return std::nullopt;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  const fs::file_time_type time = fs::last_write_time(path, ec);
  if (ec) return std::nullopt;
  return std::to_string(size) + " " + std::to_string(time.time_since_epoch().count());
}

// The lines a stamp starts with for this archive under these caps.
std::string StampHead(const std::string& archive_stamp, const ArchiveLimits& limits) {
  return std::string(kStampTitle) + "\narchive " + archive_stamp + "\nlimits " +
         std::to_string(limits.max_entries) + " " + std::to_string(limits.max_entry_bytes) + " " +
         std::to_string(limits.max_total_bytes) + "\n";
}

// The outcome the stamp remembers when the archive and every picture it lists
// are as they were; nullopt when anything differs (then the archive is read).
std::optional<UnpackResult> StampedResult(const fs::path& cache, const std::string& head) {
  const std::optional<std::string> stamp = ReadWholeFile(GamePath(cache, kStampFile), 1u << 20);
  if (!stamp || !stamp->starts_with(head)) return std::nullopt;
  std::string_view rest = std::string_view(*stamp).substr(head.size());
  UnpackResult result;
  bool counted = false;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    if (!counted) {
      // "result <pictures> <skipped>"
      if (std::sscanf(std::string(line).c_str(), "result %d %d", &result.pictures,
                      &result.skipped) != 2)
        return std::nullopt;
      counted = true;
      continue;
    }
    // "<size> <time> <name>"
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::optional<std::string> name = PictureName(line.substr(second + 1));
    if (!name) return std::nullopt;
    if (FileStamp(GamePath(cache, *name)) != line.substr(0, second)) return std::nullopt;
  }
  if (!counted) return std::nullopt;
  return result;
}

}  // namespace

std::optional<std::string> PictureName(std::string_view name) {
  if (name.empty() || IsSeparator(name.front()) || name.find('\0') != std::string_view::npos)
    return std::nullopt;
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = start;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    parts.push_back(name.substr(start, end - start));
    if (end == name.size()) break;
    start = end + 1;
  }
  for (std::string_view part : parts)
    if (!IsPlainPart(part)) return std::nullopt;
  if (parts.size() == 1) {
    if (!HasPictureExtension(parts[0])) return std::nullopt;
    return std::string(parts[0]);
  }
  if (parts.size() != 2) return std::nullopt;
  if (std::find(kPictureFolders.begin(), kPictureFolders.end(), parts[0]) == kPictureFolders.end())
    return std::nullopt;
  const std::string_view file = parts[1];
  if (file.find('.') != std::string_view::npos && !HasPictureExtension(file)) return std::nullopt;
  return std::string(parts[0]) + "/" + std::string(file);
}

bool LooksLikePicture(std::string_view bytes) {
  return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xFF\xD8\xFF") ||
         bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a") ||
         (bytes.size() > 14 && bytes.starts_with("BM"));
}

std::optional<std::string> ReadPicture(const PictureFolders& folders, std::string_view name) {
  const std::optional<std::string> checked = PictureName(name);
  if (!checked) return std::nullopt;
  const ArchiveLimits limits;
  for (const fs::path& place : {GamePath(folders.own, kPictureOverrideFolder),
                                GamePath(folders.cache, kPictureCacheFolder)}) {
    std::optional<std::string> bytes =
        ReadWholeFile(GamePath(place, *checked), limits.max_entry_bytes);
    if (bytes && LooksLikePicture(*bytes)) return bytes;
  }
  return std::nullopt;
}

UnpackResult UnpackPictureArchive(const fs::path& folder, const std::atomic<bool>* stop,
                                  const ArchiveLimits& limits) {
  return UnpackPictureArchive(GamePath(folder, kPictureArchive), folder, stop, limits);
}

UnpackResult UnpackPictureArchive(const fs::path& archive, const fs::path& folder,
                                  const std::atomic<bool>* stop, const ArchiveLimits& limits) {
  UnpackResult result;
  std::error_code ec;
  const fs::path cache = GamePath(folder, kPictureCacheFolder);
  // The cache's only writer sweeps up what a killed unpacking left, before it
  // writes anything (off the window's thread: the cache holds a few hundred
  // files).
  RemoveTemporaryLeftovers(cache, true);
  if (!fs::exists(archive, ec)) return result;
  const std::string damaged = Message("已损坏，无法读取");
  if (!fs::is_regular_file(archive, ec)) {
    result.message = damaged;
    return result;
  }
  const fs::path stamp_file = GamePath(cache, kStampFile);
  const std::optional<std::string> archive_stamp = FileStamp(fs::canonical(archive, ec));
  const std::string head = archive_stamp ? StampHead(*archive_stamp, limits) : std::string();
  if (archive_stamp && fs::is_directory(fs::symlink_status(cache, ec))) {
    if (std::optional<UnpackResult> stamped = StampedResult(cache, head)) return *stamped;
  }
  std::unique_ptr<void, ZipCloser> zip(OpenZipForReading(archive));
  if (!zip) {
    result.message = damaged;
    return result;
  }
  unzFile handle = static_cast<unzFile>(zip.get());
  std::vector<char> name_buffer(0x10000 + 1);

  // First the whole directory against the caps: an archive over one is refused
  // before a single byte of it is written.
  int entries = 0;
  std::uint64_t total = 0;
  // What the unpack will need of the disk: each picture not already in the
  // cache at its size (a rewrite of one that is needs no more than it frees).
  std::uint64_t needed = 0;
  int step = unzGoToFirstFile(handle);
  for (; step == UNZ_OK; step = unzGoToNextFile(handle)) {
    if (Stopped(stop)) {
      result.stopped = true;
      return result;
    }
    if (++entries > limits.max_entries) {
      result.message =
          Message("包含的文件过多（超过" + std::to_string(limits.max_entries) + "个）");
      return result;
    }
    const std::optional<Entry> entry = CurrentEntry(handle, name_buffer);
    if (!entry) {
      result.message = damaged;
      return result;
    }
    if (entry->name.empty()) continue;
    if (entry->declared > limits.max_entry_bytes) {
      result.message = Message("中的文件“" + entry->name + "”过大");
      return result;
    }
    total += entry->declared;
    if (total > limits.max_total_bytes) {
      result.message = Message("解压后过大");
      return result;
    }
    const fs::path target = GamePath(cache, entry->name);
    std::error_code size_ec;
    const bool in_place = fs::is_regular_file(fs::symlink_status(target, size_ec)) &&
                          fs::file_size(target, size_ec) == entry->declared && !size_ec;
    if (!in_place) needed += entry->declared;
  }
  if (step != UNZ_END_OF_LIST_OF_FILE) {
    result.message = damaged;
    return result;
  }

  {
    const bool cache_there = fs::is_directory(fs::symlink_status(cache, ec));
    const std::optional<std::uint64_t> free =
        (free_space_for_testing ? free_space_for_testing
                                : FileSystemFreeSpace)(cache_there ? cache : folder);
    if (free && *free < needed)
      return WriteFailedResult(std::move(result), "磁盘空间不足，需要约" + Megabytes(needed) +
                                                      "，只剩" + Megabytes(*free));
  }
  if (!EnsureFolder(cache)) {
    result.message =
        Message("无法解压（无法创建文件夹“" + std::string(kPictureCacheFolder) + "”）");
    return result;
  }
  // The old stamp goes first: a cache half rewritten never passes for whole.
  fs::remove(stamp_file, ec);
  std::string pictures;  // the stamp's lines of the pictures in place
  std::uint64_t unpacked = 0;
  std::string bytes;
  for (step = unzGoToFirstFile(handle); step == UNZ_OK; step = unzGoToNextFile(handle)) {
    if (Stopped(stop)) {
      result.stopped = true;
      return result;
    }
    const std::optional<Entry> entry = CurrentEntry(handle, name_buffer);
    if (!entry) break;
    if (entry->name.empty()) {
      ++result.skipped;
      continue;
    }
    const std::uint64_t cap = std::min<std::uint64_t>(
        {entry->declared, limits.max_entry_bytes, limits.max_total_bytes - unpacked});
    const Inflated read = ReadCurrentEntry(handle, cap, stop, bytes);
    if (read == Inflated::kStopped) {
      result.stopped = true;
      return result;
    }
    if (read == Inflated::kDamaged || !LooksLikePicture(bytes)) {
      ++result.skipped;
      continue;
    }
    unpacked += bytes.size();
    const fs::path target = GamePath(cache, entry->name);
    if (entry->name.find('/') != std::string::npos && !EnsureFolder(target.parent_path())) {
      ++result.skipped;
      continue;
    }
    // A changed archive is unpacked again; a picture already in place as
    // packed is left alone, which spares the disk hundreds of synced writes.
    if (fs::is_symlink(target, ec)) fs::remove(target, ec);
    if (ReadWholeFile(target, limits.max_entry_bytes) != bytes) {
      // A disk that refuses one picture refuses the rest: stop, unstamped.
      if (WriteResult written = WriteFileAtomic(target, bytes); !written)
        return WriteFailedResult(std::move(result), written.reason);
    }
    ++result.pictures;
    if (std::optional<std::string> in_place = FileStamp(target))
      pictures += *in_place + " " + entry->name + "\n";
  }
  if (step == UNZ_END_OF_LIST_OF_FILE && archive_stamp) {
    // Unpacked whole: the next start trusts the cache while nothing changed.
    WriteFileAtomic(stamp_file, head + "result " + std::to_string(result.pictures) + " " +
                                    std::to_string(result.skipped) + "\n" + pictures);
  }
  return result;
}

void SetFreeSpaceForTesting(FreeSpace free_space) { free_space_for_testing = free_space; }

}  // namespace tolvarn
