// Opens a zip archive for minizip by the system's own kind of path (wide on
// Windows, where minizip's plain open would take the name's bytes for a
// narrow one). zip_file_posix.cpp, zip_file_windows.cpp.
#pragma once

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <filesystem>

namespace tolvarn {

// The archive opened for reading, or nullptr; closed with unzClose.
unzFile OpenZipForReading(const std::filesystem::path& archive);
// A new archive (replacing any there) opened for writing, or nullptr; closed
// with zipClose.
zipFile OpenZipForWriting(const std::filesystem::path& archive);

}  // namespace tolvarn
