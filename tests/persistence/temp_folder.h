// A fresh folder under the system's temporary folder, removed at the end of a test.
#pragma once

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/files.h"
#include "test_platform.h"

namespace tolvarn::testing {

// Owns its folder for the object's lifetime. Copying is deleted because the first copy destroyed
// would remove the folder under the other.
class TempFolder {
 public:
  TempFolder() {
    // The process id keeps test programs running side by side apart, and the counter keeps folders
    // within one process apart: process 4321 gets names ending in 4321-0, then 4321-1.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("tolvarn-persist-" + std::to_string(testing::ProcessId()) + "-" +
             std::to_string(counter++));
    // A process id can come round again, so leftovers under the same name are cleared first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code overload does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / PathOfUtf8(name); }

  void Write(std::string_view name, std::string_view bytes) const {
    // Binary mode keeps line breaks and cipher bytes exactly as given.
    std::ofstream out(*this / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // The names of the files in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(Utf8OfPath(entry.path().filename()));
    // directory_iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tolvarn::testing
