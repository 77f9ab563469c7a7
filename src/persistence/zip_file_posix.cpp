/*
 * Opens archives through minizip's 64-bit calls, as paths here are already narrow strings.
 */
#include "persistence/zip_file.h"

namespace tolvarn {

unzFile OpenZipForReading(const std::filesystem::path& archive) {
  return unzOpen64(archive.c_str());
}

zipFile OpenZipForWriting(const std::filesystem::path& archive) {
  return zipOpen64(archive.c_str(), APPEND_STATUS_CREATE);
}

}  // namespace tolvarn
