#include "persistence/picture_archive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "persistence/program_config.h"
#include "persistence/save.h"
#include "persistence/settings.h"

namespace tolvarn {
namespace fs = std::filesystem;

namespace {

// General-purpose flag bit 11: the entry name is UTF-8. Without it the name is in
// the packer's code page, which for this game's Chinese names is GBK.
constexpr unsigned long kUtf8NameFlag = 1UL << 11;
// No picture comes near this; a larger entry is a damaged or hostile archive.
constexpr std::size_t kMaxEntryBytes = 64u << 20;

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

// The files that hold the player's progress, options and the game itself: an
// archive of pictures has no business replacing them, whatever it holds.
bool IsGameFile(const fs::path& inside) {
  static constexpr std::array<std::string_view, 11> kGameFiles = {
      kSaveFile,      kBackupFile,    kManualSaveFile,    kSettingsFile,
      kClassDataFile, kSkillDataFile, kProgramConfigFile, "Quellin.dll",
      "Quellin",      "tolvarn",      "tolvarn-cli"};
  const std::string name = inside.generic_string();
  return std::find(kGameFiles.begin(), kGameFiles.end(), name) != kGameFiles.end();
}

// The folder as it really is on disk, links resolved, so that a target can be
// compared with it part by part.
std::optional<fs::path> RealFolder(const fs::path& folder) {
  std::error_code ec;
  fs::path real = fs::weakly_canonical(fs::absolute(folder, ec), ec);
  if (ec) return std::nullopt;
  return real;
}

std::optional<fs::path> TargetInside(const fs::path& real_folder, std::string_view entry_name) {
  if (entry_name.empty() || IsSeparator(entry_name.front())) return std::nullopt;
  if (entry_name.find('\0') != std::string_view::npos) return std::nullopt;
  if (entry_name.size() >= 2 && entry_name[1] == ':') return std::nullopt;  // "C:..."
  fs::path relative;
  std::size_t start = 0;
  while (start <= entry_name.size()) {
    std::size_t end = start;
    while (end < entry_name.size() && !IsSeparator(entry_name[end])) ++end;
    const std::string_view part = entry_name.substr(start, end - start);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") relative /= std::string(part);
    start = end + 1;
  }
  if (relative.empty()) return std::nullopt;
  std::error_code ec;
  const fs::path target = fs::weakly_canonical(real_folder / relative, ec);
  if (ec) return std::nullopt;
  const fs::path inside = target.lexically_relative(real_folder);
  if (inside.empty() || inside == "." || *inside.begin() == "..") return std::nullopt;
  if (IsGameFile(inside)) return std::nullopt;
  return target;
}

// Reads the current entry whole; nullopt when it does not inflate or its
// checksum is wrong, so a damaged picture never replaces a good one.
std::optional<std::string> ReadCurrentEntry(unzFile zip) {
  if (unzOpenCurrentFile(zip) != UNZ_OK) return std::nullopt;
  std::string bytes;
  std::array<char, 64 * 1024> buffer;
  bool ok = true;
  for (;;) {
    const int got = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (got < 0) {
      ok = false;
      break;
    }
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > kMaxEntryBytes) {
      ok = false;
      break;
    }
    bytes.append(buffer.data(), static_cast<std::size_t>(got));
  }
  if (unzCloseCurrentFile(zip) != UNZ_OK) ok = false;
  if (!ok) return std::nullopt;
  return bytes;
}

struct ZipCloser {
  void operator()(void* zip) const { unzClose(static_cast<unzFile>(zip)); }
};

}  // namespace

std::optional<fs::path> EntryTarget(const fs::path& folder, std::string_view entry_name) {
  const auto real_folder = RealFolder(folder);
  if (!real_folder) return std::nullopt;
  return TargetInside(*real_folder, entry_name);
}

int UnpackPictureArchive(const fs::path& folder) {
  return UnpackPictureArchive(folder / std::string(kPictureArchive), folder);
}

int UnpackPictureArchive(const fs::path& archive, const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_regular_file(archive, ec)) return -1;
  const auto real_folder = RealFolder(folder);
  if (!real_folder) return -1;
  const fs::path real_archive = fs::weakly_canonical(archive, ec);
  if (ec) return -1;

  std::unique_ptr<void, ZipCloser> zip(unzOpen64(archive.c_str()));
  if (!zip) return -1;
  unzFile handle = static_cast<unzFile>(zip.get());

  int written = 0;
  int step = unzGoToFirstFile(handle);
  std::vector<char> name(0x10000 + 1);
  while (step == UNZ_OK) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(handle, &info, name.data(), static_cast<uLong>(name.size()),
                                nullptr, 0, nullptr, 0) != UNZ_OK) {
      return -1;
    }
    std::string raw(name.data(), std::min<std::size_t>(info.size_filename, name.size() - 1));
    const std::string entry = EntryNameAsUtf8(std::move(raw), info.flag);
    const auto target = TargetInside(*real_folder, entry);
    if (target && *target != real_archive) {
      if (IsSeparator(entry.back())) {
        fs::create_directories(*target, ec);
      } else if (const auto bytes = ReadCurrentEntry(handle)) {
        // Every start unpacks again; a picture already in place as packed is
        // left alone, which spares the disk hundreds of synced writes.
        if (ReadWholeFile(*target) == bytes) {
          ++written;
        } else {
          fs::create_directories(target->parent_path(), ec);
          if (WriteFileAtomic(*target, *bytes)) ++written;
        }
      }
    }
    step = unzGoToNextFile(handle);
  }
  return step == UNZ_END_OF_LIST_OF_FILE ? written : -1;
}

}  // namespace tolvarn
