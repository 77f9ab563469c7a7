// The picture archive shipped beside the game: a zip of the unit figures,
// effect frames and backgrounds. Only pictures come out of it, and only into a
// folder of their own that nothing but ReadPicture looks into, so nothing in it
// can ever become code, configuration or one of the player's files.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/game.h"

namespace tolvarn {

inline constexpr std::string_view kPictureArchive = "数据种类1.edb";
// Where the archive's pictures are unpacked, inside the program folder.
inline constexpr std::string_view kPictureCacheFolder = "pictures-cache";
// What the cache's last whole unpack found, at the cache's root (no picture).
inline constexpr std::string_view kPictureCacheStamp = "archive.stamp";
// The player's own pictures, same names; they win over the archive's and the
// game never writes there.
inline constexpr std::string_view kPictureOverrideFolder = "pictures";

// The caps of one archive. The shipped archive holds 386 pictures, 5 MB in all,
// the largest 430 KB; the caps are ten to fifty times above that.
struct ArchiveLimits {
  int max_entries = 4096;
  std::uint64_t max_entry_bytes = 8u << 20;    // 8 MiB
  std::uint64_t max_total_bytes = 256u << 20;  // 256 MiB, all entries unpacked
};

struct UnpackResult {
  int pictures = 0;      // pictures in the cache as packed (written or already there)
  int skipped = 0;       // entries that are no picture or do not inflate
  bool stopped = false;  // the stop flag was raised: the cache is partly updated
  // For the player, "" when the archive was unpacked or is missing. An archive
  // over a cap or unreadable is left alone and the game goes on with the
  // pictures it already has.
  std::string message;
  // The disk could not take the pictures (too little free space for what the
  // archive declares, or a write failed): the unpack stopped there, no stamp
  // was written, so the next start tries again. message says so; note is its
  // short form for the window's status line.
  bool write_failed = false;
  std::string note;
};

// The free bytes where the cache goes, asked before an unpack writes; a seam
// for tests (nullopt: not known, the unpack goes ahead and any failed write stops it).
using FreeSpace = std::optional<std::uint64_t> (*)(const std::filesystem::path& folder);
void SetFreeSpaceForTesting(FreeSpace free_space);  // nullptr: the file system's

// Unpacks the pictures of "<folder>/数据种类1.edb" into "<folder>/pictures-cache/". Checks the
// whole archive against the limits, and what it will write against the free space, before
// writing anything. A cache that is not a real folder (a link, a file) is replaced by one,
// after the sweep of leftovers has passed it by: the link goes, its target stays untouched. The
// stop flag (may be null) is looked at before every entry and every 64 KB, so a closing window
// never waits. A whole unpack leaves a stamp in the cache (the archive's size and modification
// time, and each picture's as written); while the archive and those pictures still match it, the
// archive is not opened again and the stamp's counts are the result.
UnpackResult UnpackPictureArchive(const std::filesystem::path& folder,
                                  const std::atomic<bool>* stop = nullptr,
                                  const ArchiveLimits& limits = {});
// The same with the archive read from elsewhere (an installed game's share folder).
UnpackResult UnpackPictureArchive(const std::filesystem::path& archive,
                                  const std::filesystem::path& folder,
                                  const std::atomic<bool>* stop, const ArchiveLimits& limits = {});

// The name of a picture as the game asks for it and the archive holds it, or nullopt for
// anything else: one file name with a picture extension ("背景.png"), or "m/<name>" /
// "tx/<name>" where name has no extension or a picture one. No "..", ".", empty parts,
// absolute paths, drive letters or control characters; "\" reads as "/".
std::optional<std::string> PictureName(std::string_view name);
// Whether bytes start like a PNG, JPEG, GIF or BMP file.
bool LooksLikePicture(std::string_view bytes);

// Where the pictures are read from: the player's own in "<own>/pictures/", the
// archive's in "<cache>/pictures-cache/". A portable game keeps both in its
// folder (and a folder alone names both); an installed game unpacks into the
// user's cache folder.
struct PictureFolders {
  PictureFolders(const std::filesystem::path& folder) : own(folder), cache(folder) {}  // NOLINT
  PictureFolders(std::filesystem::path own_folder, std::filesystem::path cache_folder)
      : own(std::move(own_folder)), cache(std::move(cache_folder)) {}
  std::filesystem::path own;
  std::filesystem::path cache;
};
inline PictureFolders PicturesOf(const Game& game) {
  return {game.folder, game.PictureCacheFolder()};
}

// The one reader of pictures: the player's own (pictures/<name>) if there is one,
// else the archive's (pictures-cache/<name>); nullopt for a name PictureName refuses,
// a missing file or one that is no picture.
std::optional<std::string> ReadPicture(const PictureFolders& folders, std::string_view name);

}  // namespace tolvarn
