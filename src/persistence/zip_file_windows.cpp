#include <windows.h>

#include "persistence/zip_file.h"  // first: iowin32.h needs zlib's macros
// iowin32.h needs windows.h first.
#include <minizip/iowin32.h>

namespace tolvarn {

unzFile OpenZipForReading(const std::filesystem::path& archive) {
  zlib_filefunc64_def wide{};
  fill_win32_filefunc64W(&wide);
  return unzOpen2_64(archive.c_str(), &wide);
}

zipFile OpenZipForWriting(const std::filesystem::path& archive) {
  zlib_filefunc64_def wide{};
  fill_win32_filefunc64W(&wide);
  return zipOpen2_64(archive.c_str(), APPEND_STATUS_CREATE, nullptr, &wide);
}

}  // namespace tolvarn
