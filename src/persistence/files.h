// Whole-file reads and atomic writes in the program folder.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvarn {

// A path from UTF-8 text and back, never through the system's narrow code
// page (on Windows that would garble every Chinese name); on Linux the bytes
// pass as they are, valid UTF-8 or not.
std::filesystem::path PathOfUtf8(std::string_view utf8);
std::string Utf8OfPath(const std::filesystem::path& path);

// Local time as "YYYYMMDD-HHMMSS", which names the files the game sets aside
// or keeps (they sort by date).
std::string FileTimestamp(std::time_t when = std::time(nullptr));

// "<file><tag><date>-<time>" (then "-2", "-3" … on a clash): a name beside
// path that nothing holds yet (a link counts as taken), for a file the game
// sets aside; "" when every try is taken.
std::string FreeNameBeside(const std::filesystem::path& path, std::string_view tag);

// The path of a game file: the folder plus the file name ("Tolvarn.edb").
std::filesystem::path GamePath(const std::filesystem::path& folder, std::string_view name);

// The bytes of a regular file (a link to one counts), or nullopt when it is missing, is no
// regular file, cannot be read or is longer than max_bytes. The cap keeps a huge or endless
// file from taking the memory: no file the game reads comes near the default.
inline constexpr std::uintmax_t kMaxReadBytes = 64u << 20;
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::uintmax_t max_bytes = kMaxReadBytes);

// Whether a write reached the disk, and if not, why (in the game's language,
// to be shown to the player with the file's name).
struct WriteResult {
  bool ok = false;
  std::string reason;  // "" when ok
  explicit operator bool() const { return ok; }
};
WriteResult WriteSucceeded();
WriteResult WriteFailed(std::string reason);

// Short reasons for the player: "磁盘空间不足", "没有写入权限", "不是普通文件", otherwise
// "写入失败（<the system's text>）".
inline constexpr std::string_view kNoSpaceReason = "磁盘空间不足";
inline constexpr std::string_view kNoPermissionReason = "没有写入权限";
inline constexpr std::string_view kNotRegularReason = "不是普通文件";
std::string WriteErrorReason(int error);

// Writes a temporary file beside the target, flushes it to disk and renames it
// over the target, so a crash or a full disk leaves the old file intact. A
// symbolic link is followed: its target is replaced, the link stays. A path
// that is neither missing nor a regular file (a folder, a device) is refused.
// The temporary file's name is "<name>.tmp-<16 hex digits>", created
// exclusively (another random suffix on a clash), so a leftover never stands
// in the way. Failed (and the old file untouched) on any failure.
WriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// The same through the given system calls (file_system.h): tests record them.
class FileSystem;
WriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                            FileSystem& system);

// Whether a file name is one of WriteFileAtomic's temporary files (or of the
// "<name>.tmp-<pid>-<count>" pattern older versions left behind).
bool IsTemporaryFileName(std::string_view file_name);
// Removes the temporary files a killed write left in the folder (and, deep,
// in its subfolders too); the number removed. The program folder is swept at
// start-up before any write; the picture cache by the unpacking, before it
// writes a picture. The sweep never leaves the folder: no entry is followed,
// a link is never entered (one named like a leftover is removed as a link,
// its target untouched), and a deep sweep whose folder is itself a link
// sweeps nothing.
int RemoveTemporaryLeftovers(const std::filesystem::path& folder, bool deep = false);

// For tests: the temporary-name suffixes the next writes take, in order, before
// random ones (to make a clash with a leftover). Not thread-safe; tests only.
void SetTemporarySuffixesForTesting(std::vector<std::string> suffixes);

// For tests: makes every following WriteFileAtomic fail after writing this many
// bytes of its temporary file (-1: never). Not thread-safe; tests only.
void SetWriteFailureAfterBytesForTesting(long long bytes);

}  // namespace tolvarn
