// Scratch files on Windows: a temporary file that the system deletes when it
// is closed, or when the game ends however it ends.
#include <windows.h>

#include <atomic>
#include <string>

#include "shell/scratch_file.h"

namespace tolvarn {
namespace {

// Owns the handle. Open creates the file with delete-on-close, so the close in the destructor also
// removes it.
class WindowsScratchFile final : public ScratchFile {
 public:
  explicit WindowsScratchFile(HANDLE file) : file_(file) {}
  ~WindowsScratchFile() override { CloseHandle(file_); }

  bool WriteAt(std::int64_t offset, const char* bytes, std::size_t size) override {
    // One call may move only part of the bytes, so done advances both the buffer and the file
    // offset. A call that moves nothing counts as failure, which keeps the loop from spinning;
    // size 0 succeeds without a call.
    for (std::size_t done = 0; done < size;) {
      OVERLAPPED at = At(offset + static_cast<std::int64_t>(done));
      DWORD n = 0;
      if (!WriteFile(file_, bytes + done, Chunk(size - done), &n, &at) || n == 0) return false;
      done += n;
    }
    return true;
  }

  bool ReadAt(std::int64_t offset, char* bytes, std::size_t size) const override {
    for (std::size_t done = 0; done < size;) {
      OVERLAPPED at = At(offset + static_cast<std::int64_t>(done));
      DWORD n = 0;
      // Reaching the end of the file early gives false, though the start of bytes may already be
      // overwritten.
      if (!ReadFile(file_, bytes + done, Chunk(size - done), &n, &at) || n == 0) return false;
      done += n;
    }
    return true;
  }

 private:
  // Splits the offset into the two 32-bit halves Windows takes: 0x100000002 gives Offset 2 and
  // OffsetHigh 1.
  static OVERLAPPED At(std::int64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset & 0xffffffff);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return at;
  }
  // A DWORD cannot hold every size_t, so one call is capped at 1 GiB: 2.5 GiB goes as 1, 1 and
  // 0.5.
  static DWORD Chunk(std::size_t left) {
    return left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
  }

  HANDLE file_;
};

}  // namespace

std::unique_ptr<ScratchFile> ScratchFile::Open(const std::filesystem::path& folder) {
  static std::atomic<int> count{0};
  const std::filesystem::path named =
      folder / ("window-picture.tmp-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(count.fetch_add(1)));
  // Share mode 0 refuses other opens while the handle lives, and CREATE_NEW fails on an existing
  // name rather than reusing that file.
  HANDLE file = CreateFileW(named.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<WindowsScratchFile>(file);
}

}  // namespace tolvarn
