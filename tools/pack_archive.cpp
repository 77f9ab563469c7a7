// Packs a folder of pictures into the game's picture archive (a zip):
//   pack_archive <folder> <archive>
// Entry names are the paths below the folder with "/" between folders, marked
// as UTF-8 so that the Chinese names survive any unzip tool; entries are sorted
// so that the same pictures always give the same archive.
#include <minizip/zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uLong kUtf8NameFlag = 1UL << 11;

// Reproducible builds pin every entry's date through SOURCE_DATE_EPOCH;
// otherwise an entry carries its file's modification time.
std::time_t EntryTime(const fs::path& file) {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    return static_cast<std::time_t>(std::strtoll(epoch, nullptr, 10));
  }
  std::error_code ec;
  const auto written = fs::last_write_time(file, ec);
  if (ec) return std::time(nullptr);
  return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
}

zip_fileinfo EntryInfo(const fs::path& file) {
  const std::time_t when = EntryTime(file);
  std::tm local{};
  localtime_r(&when, &local);
  zip_fileinfo info{};
  info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
  info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
  info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
  info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
  info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
  info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
  return info;
}

bool ReadAll(const fs::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool AddEntry(zipFile zip, const fs::path& file, const std::string& name) {
  std::string bytes;
  if (!ReadAll(file, bytes)) {
    std::cerr << "pack_archive: cannot read " << file << "\n";
    return false;
  }
  const zip_fileinfo info = EntryInfo(file);
  if (zipOpenNewFileInZip4(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                           Z_BEST_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                           nullptr, 0, 0, kUtf8NameFlag) != ZIP_OK) {
    std::cerr << "pack_archive: cannot add " << name << "\n";
    return false;
  }
  const bool wrote =
      zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK;
  const bool closed = zipCloseFileInZip(zip) == ZIP_OK;
  if (!wrote || !closed) std::cerr << "pack_archive: cannot write " << name << "\n";
  return wrote && closed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pack_archive <folder> <archive>\n";
    return 2;
  }
  const fs::path folder = argv[1];
  const fs::path archive = argv[2];
  std::error_code ec;
  std::vector<std::string> names;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file()) names.push_back(fs::relative(it->path(), folder).generic_string());
  }
  if (ec) {
    std::cerr << "pack_archive: cannot list " << folder << ": " << ec.message() << "\n";
    return 1;
  }
  std::sort(names.begin(), names.end());

  // Written beside the target and renamed over it, so a failed pack never
  // leaves a half archive where the game looks for one.
  const fs::path partial = archive.string() + ".part";
  zipFile zip = zipOpen64(partial.c_str(), APPEND_STATUS_CREATE);
  if (zip == nullptr) {
    std::cerr << "pack_archive: cannot create " << partial << "\n";
    return 1;
  }
  bool ok = true;
  for (const std::string& name : names) {
    ok = AddEntry(zip, folder / name, name) && ok;
  }
  ok = zipClose(zip, nullptr) == ZIP_OK && ok;
  if (ok) fs::rename(partial, archive, ec);
  if (!ok || ec) {
    fs::remove(partial, ec);
    std::cerr << "pack_archive: failed to write " << archive << "\n";
    return 1;
  }
  std::cout << "pack_archive: " << names.size() << " pictures into " << archive << "\n";
  return 0;
}
