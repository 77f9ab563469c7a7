#include "nettime/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace tolvarn {
namespace {

constexpr unsigned kOldestUsable = 0x075500;  // 7.85.0: CURLOPT_PROTOCOLS_STR

template <typename Function>
bool Look(void* library, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(library, name));
  return out != nullptr;
}

}  // namespace

std::optional<CurlFunctions> OpenCurl(const char* soname) {
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  CurlFunctions f;
  if (!Look(library, "curl_global_init", f.global_init) ||
      !Look(library, "curl_version_info", f.version_info) ||
      !Look(library, "curl_easy_init", f.easy_init) ||
      !Look(library, "curl_easy_setopt", f.easy_setopt) ||
      !Look(library, "curl_easy_perform", f.easy_perform) ||
      !Look(library, "curl_easy_getinfo", f.easy_getinfo) ||
      !Look(library, "curl_easy_cleanup", f.easy_cleanup)) {
    dlclose(library);  // nothing of it has run yet
    return std::nullopt;
  }
  return f;
}

const CurlFunctions* SharedCurl() {
  static std::once_flag once;
  static std::optional<CurlFunctions> curl;
  std::call_once(once, [] {
    curl = OpenCurl("libcurl.so.4");
    if (!curl) return;
    // The fetch runs on a worker while the game's other threads run, so the
    // set-up must be safe beside them: libcurl says so (7.84 on) with
    // CURL_VERSION_THREADSAFE. The client also needs the protocol lists of
    // 7.85. An older libcurl is left alone: no fetch, as without a network.
    const curl_version_info_data* version = curl->version_info(CURLVERSION_NOW);
    if (!version || version->version_num < kOldestUsable ||
        (version->features & CURL_VERSION_THREADSAFE) == 0) {
      curl.reset();
      return;
    }
    if (curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) curl.reset();
  });
  return curl ? &*curl : nullptr;
}

}  // namespace tolvarn
