// Writes the seed corpora of the fuzz targets, so that no binary seed is
// committed:  fuzz_seeds <text seed folder> <out folder>
// Each <out>/<target>/ gets the text seeds of fuzz/seeds/<target>/ (save,
// settings, data) and their enciphered files; archive/ gets small zips of
// pictures and of the hostile names; cipher/ gets key-prefixed frames.
#include <minizip/zip.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "model/game.h"
#include "persistence/cipher.h"
#include "persistence/gbk.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteZip(const fs::path& path,
              const std::vector<std::pair<std::string, std::string>>& entries) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip) return false;
  for (const auto& [name, bytes] : entries) {
    zip_fileinfo info{};
    info.tmz_date.tm_year = 2024;
    info.tmz_date.tm_mday = 1;
    if (zipOpenNewFileInZip4(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                             Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                             Z_DEFAULT_STRATEGY, nullptr, 0, 0, 1UL << 11) != ZIP_OK ||
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) != ZIP_OK ||
        zipCloseFileInZip(zip) != ZIP_OK) {
      zipClose(zip, nullptr);
      return false;
    }
  }
  return zipClose(zip, nullptr) == ZIP_OK;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: fuzz_seeds <text seed folder> <out folder>\n";
    return 1;
  }
  const fs::path in = argv[1], out = argv[2];
  const std::string key(tolvarn::kDefaultSaveKeyText);
  for (const char* target : {"save", "settings", "data", "archive", "cipher"})
    fs::create_directories(out / target);
  for (const char* target : {"save", "settings", "data"}) {
    if (!fs::is_directory(in / target)) continue;
    for (const auto& entry : fs::directory_iterator(in / target)) {
      const std::string utf8 = Read(entry.path());
      const std::string gbk = tolvarn::Utf8ToGbk(utf8).value_or(utf8);
      const std::string stem = entry.path().stem().string();
      Write(out / target / (stem + ".txt"), gbk);
      Write(out / target / (stem + ".edb"), tolvarn::EncryptBytes(gbk, key));
      Write(out / "cipher" / (stem + ".bin"),
            std::string(1, static_cast<char>(key.size())) + key + tolvarn::EncryptBytes(gbk, key));
    }
  }
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "IHDR";
  bool ok = WriteZip(out / "archive" / "pictures.zip",
                     {{"背景.png", png}, {"m/", ""}, {"m/史莱姆", png}, {"tx/平砍0", png}});
  ok = WriteZip(out / "archive" / "hostile.zip", {{"platformthemes/libx.so",
                                                   "\x7f"
                                                   "ELF"},
                                                  {"qt.conf", "[Paths]\n"},
                                                  {"Tolvarn.edb/x", png},
                                                  {"../up.png", png},
                                                  {"/abs.png", png},
                                                  {"m/../背景.png", png}}) &&
       ok;
  return ok ? 0 : 1;
}
