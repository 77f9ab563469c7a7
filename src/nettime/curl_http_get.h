// HttpGet over libcurl, made so that a fetch can never hang the game or fill
// its memory: connect and total time-outs, a cap on the answer's size, only
// http and https, redirects never to another scheme, no signals (any thread).
// libcurl is opened by the first fetch (nettime/curl_library.h); without it a
// fetch gets no answer, as without a network.
#pragma once

#include "nettime/http_get.h"

namespace tolvarn {

struct CurlFunctions;

class CurlHttpGet : public HttpGet {
 public:
  // Where the libcurl functions come from; SharedCurl() unless a test says.
  using Library = const CurlFunctions* (*)();

  explicit CurlHttpGet(HttpLimits limits = {}, Library library = nullptr)
      : limits_(limits), library_(library) {}
  std::optional<HttpAnswer> Get(const std::string& url) override;

 private:
  HttpLimits limits_;
  Library library_;
};

}  // namespace tolvarn
