// Linux and other systems with libcurl: the client is libcurl, opened at the
// first fetch.
#include "nettime/curl_http_get.h"

namespace tolvarn {

std::unique_ptr<HttpGet> MakeSystemHttpGet(HttpLimits limits) {
  return std::make_unique<CurlHttpGet>(limits);
}

}  // namespace tolvarn
