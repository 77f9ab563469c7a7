/*
 * Reads whole files under a size cap and replaces files by way of a temporary one, with the system
 * calls behind FileSystem. A write resolves links, inspects the target, creates a temporary file,
 * then writes, flushes, closes and renames it, and stops at the first errno, which becomes text
 * for the player. The suffixes made for temporary names and the test that recognises them must
 * change together, or the sweep of leftovers misses files. Two file-level test settings, shared by
 * all writes, choose suffixes and force failures.
 */
#include "persistence/files.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <random>
#include <system_error>

#include "persistence/file_system.h"

namespace tolvarn {
namespace {

std::atomic<long long> fail_after_bytes{-1};

// Deeper than any folder the game makes (the picture cache has one level).
constexpr int kMaxSweepDepth = 8;

// Writes all of bytes, or stops early where a test asked for a failure.
// 0 when written, else the errno of the failure.
int WriteAll(FileSystem& system, FileSystem::Handle handle, std::string_view bytes) {
  // Loaded once, so the cut and the result below follow the same setting even if it changes
  // meanwhile.
  long long fail_after = fail_after_bytes.load();
  bool inject = fail_after >= 0;
  // With a limit of 10 and 25 bytes, 10 are written and ENOSPC is returned. A limit of 25 or more
  // writes everything and still fails.
  if (inject && static_cast<unsigned long long>(fail_after) < bytes.size())
    bytes = bytes.substr(0, static_cast<std::size_t>(fail_after));
  if (int error = system.Write(handle, bytes); error != 0) return error;
  return inject ? ENOSPC : 0;
}

std::vector<std::string> suffixes_for_testing;

std::string RandomSuffix() {
  if (!suffixes_for_testing.empty()) {
    std::string suffix = std::move(suffixes_for_testing.front());
    suffixes_for_testing.erase(suffixes_for_testing.begin());
    return suffix;
  }
  // The clock joins the system's randomness so that two processes started
  // together still pick apart; a name taken anyway is simply tried again.
  thread_local std::mt19937_64 generator{
      std::random_device{}() ^
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  static constexpr char kHex[] = "0123456789abcdef";
  uint64_t value = generator();
  std::string suffix(16, '0');
  // Takes the lowest four bits first, so a value ending in 2f starts the suffix with "f2". Sixteen
  // digits use up all 64 bits.
  for (char& c : suffix) {
    c = kHex[value & 15];
    value >>= 4;
  }
  return suffix;
}

// The file a write lands in: a link's final target (which need not exist yet).
std::filesystem::path WriteTarget(const std::filesystem::path& path) {
  std::filesystem::path target = path;
  std::error_code ec;
  // The hop limit ends a ring of links. A missing path is no link, so a dangling link yields the
  // name it points to.
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, ec); ++hops) {
    std::filesystem::path next = std::filesystem::read_symlink(target, ec);
    if (ec) break;
    // A relative link counts from the folder that holds the link, not from the working folder.
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

// Lower case only, as RandomSuffix writes it; empty text is refused.
bool AllHex(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::filesystem::path PathOfUtf8(std::string_view utf8) {
  // The char8_t string is what tells std::filesystem that the bytes are UTF-8.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8OfPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string FileTimestamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

std::string FreeNameBeside(const std::filesystem::path& path, std::string_view tag) {
  const std::string base = Utf8OfPath(path.filename()) + std::string(tag) + FileTimestamp();
  std::error_code ec;
  // Tries the plain name, then "-2" to "-99", all with the one timestamp taken above.
  for (int attempt = 1; attempt < 100; ++attempt) {
    std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    if (!std::filesystem::exists(
            std::filesystem::symlink_status(path.parent_path() / PathOfUtf8(name), ec)))
      return name;
  }
  return std::string();
}

std::filesystem::path GamePath(const std::filesystem::path& folder, std::string_view name) {
  return folder / PathOfUtf8(name);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::uintmax_t max_bytes) {
  FileSystem& system = SystemFileSystem();
  FileSystem::Handle handle = -1;
  if (system.OpenForReading(path, &handle) != 0) return std::nullopt;
  // Closes the handle on every return below, early ones included.
  struct Closer {
    FileSystem& system;
    FileSystem::Handle handle;
    ~Closer() { system.Close(handle); }
  } closer{system, handle};
  bool regular = false;
  std::uintmax_t size = 0;
  // Measured through the open handle, so the checks concern the very file that is read, even if
  // the path is replaced meanwhile.
  if (system.Measure(handle, &regular, &size) != 0 || !regular || size > max_bytes)
    return std::nullopt;
  std::string bytes;
  // The size only reserves memory; the loop reads until a read yields 0 bytes, so a file that
  // shrinks or grows is still handled.
  bytes.reserve(static_cast<std::size_t>(size));
  char buffer[64 * 1024];
  for (;;) {
    std::size_t n = 0;
    if (system.Read(handle, buffer, sizeof buffer, &n) != 0) return std::nullopt;
    if (n == 0) break;
    // A file that grows while it is read is held to the same cap.
    if (bytes.size() + n > max_bytes) return std::nullopt;
    bytes.append(buffer, n);
  }
  return bytes;
}

WriteResult WriteSucceeded() { return {true, {}}; }
WriteResult WriteFailed(std::string reason) { return {false, std::move(reason)}; }

std::string WriteErrorReason(int error) {
  switch (error) {
    case ENOSPC:
#ifdef EDQUOT  // no disk quotas on Windows
    case EDQUOT:
#endif
      return std::string(kNoSpaceReason);
    case EACCES:
    case EPERM:
    case EROFS:
      return std::string(kNoPermissionReason);
    case EISDIR:
      return std::string(kNotRegularReason);
    // Also reached by EEXIST when every temporary name was taken.
    default:
      return "写入失败（" + std::string(std::strerror(error)) + "）";
  }
}

WriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  return WriteFileAtomic(path, bytes, SystemFileSystem());
}

WriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                            FileSystem& system) {
  const std::filesystem::path target = WriteTarget(path);
  const FileSystem::Existing existing = system.Inspect(target);
  if (existing.exists && !existing.regular) return WriteFailed(std::string(kNotRegularReason));
  // The replacement keeps the permissions the player gave the old file.
  const unsigned mode = existing.exists ? existing.permissions : 0644;

  std::filesystem::path temp;
  FileSystem::Handle handle = -1;
  // Starts as EEXIST so that the loop is entered; only a name clash leads to another try, up to
  // 16.
  int error = EEXIST;
  for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
    // Built on the resolved target, so the temporary file lies in the same folder and the rename
    // needs no copy across file systems.
    temp = target;
    temp += ".tmp-" + RandomSuffix();
    error = system.CreateNew(temp, mode, existing.exists, &handle);
  }
  if (error != 0) return WriteFailed(WriteErrorReason(error));
  error = WriteAll(system, handle, bytes);
  // Flushed before the rename, or a crash could leave the new name on a file whose bytes never
  // reached the disk.
  if (error == 0) error = system.SyncFile(handle);
  // Closed even after a failure, and before the rename or removal, which Windows refuses while
  // this unshared handle is open. An earlier error is kept over one from closing.
  if (int closed = system.Close(handle); closed != 0 && error == 0) error = closed;
  if (error == 0) error = system.Rename(temp, target);
  if (error != 0) {
    // Reached only once CreateNew has succeeded, so the file removed is this write's own.
    system.Remove(temp);
    return WriteFailed(WriteErrorReason(error));
  }
  // The new file is already in place, so this step reports nothing and cannot fail the write.
  system.SyncFolder(target.parent_path());
  return WriteSucceeded();
}

bool IsTemporaryFileName(std::string_view name) {
  // The last mark counts, and a name must stand before it: ".tmp-1-2" alone is refused.
  std::size_t mark = name.rfind(".tmp-");
  if (mark == std::string_view::npos || mark == 0) return false;
  std::string_view suffix = name.substr(mark + 5);
  if (suffix.size() == 16 && AllHex(suffix)) return true;
  // For "a.tmp-12-3" the suffix is "12-3", split into "12" and "3"; a second dash fails AllDigits.
  std::size_t dash = suffix.find('-');
  return dash != std::string_view::npos && AllDigits(suffix.substr(0, dash)) &&
         AllDigits(suffix.substr(dash + 1));
}

int RemoveTemporaryLeftovers(const std::filesystem::path& folder, bool deep) {
  // An empty path means the current folder.
  return SweepFolder(folder.empty() ? std::filesystem::path(".") : folder, deep, kMaxSweepDepth,
                     IsTemporaryFileName);
}

void SetTemporarySuffixesForTesting(std::vector<std::string> suffixes) {
  suffixes_for_testing = std::move(suffixes);
}

void SetWriteFailureAfterBytesForTesting(long long bytes) { fail_after_bytes = bytes; }

}  // namespace tolvarn
