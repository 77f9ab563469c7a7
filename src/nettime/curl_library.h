// libcurl opened at run time: the game and tolvarn-cli do not link it, so its
// libraries (OpenSSL, GnuTLS, Kerberos, LDAP, ssh2, ... about 6 MB resident)
// are mapped only once the first fetch of network time happens, and a system
// without libcurl.so.4 still starts: the fetch then fails as without a network.
#pragma once

#include <curl/curl.h>

#include <optional>

namespace tolvarn {

// The libcurl functions the client calls, looked up by name.
struct CurlFunctions {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_version_info) version_info = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
};

// Opens `soname` and looks every function up; nullopt when the library or any
// function is missing. The library is never closed again: neither libcurl nor
// the TLS libraries under it are made to be unloaded.
std::optional<CurlFunctions> OpenCurl(const char* soname);

// The process's libcurl (libcurl.so.4), opened and set up (curl_global_init)
// by the first call from whichever thread makes it, once; nullptr when it is
// missing, older than 7.85, not safe to set up beside other threads, or its
// set-up fails.
const CurlFunctions* SharedCurl();

}  // namespace tolvarn
