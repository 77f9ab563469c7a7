// HttpGet over libcurl, made so that a fetch can never hang the game or fill
// its memory: connect and total time-outs, a cap on the answer's size, only
// http and https, redirects never to another scheme, no signals (any thread).
// curl_global_init must have run before the first thread started
// (InitHttpOnce from main()).
#pragma once

#include <cstddef>

#include "nettime/http_get.h"

namespace tolvarn {

struct HttpLimits {
  long connect_timeout_ms = 3000;
  long total_timeout_ms = 5000;  // the whole transfer, redirects included
  std::size_t max_answer_bytes = 512 * 1024;
  long max_redirects = 3;
};

class CurlHttpGet : public HttpGet {
 public:
  explicit CurlHttpGet(HttpLimits limits = {}) : limits_(limits) {}
  std::optional<HttpAnswer> Get(const std::string& url) override;

 private:
  HttpLimits limits_;
};

// curl_global_init, once per process; call from main() before any thread starts.
void InitHttpOnce();

}  // namespace tolvarn
