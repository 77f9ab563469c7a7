#include "nettime/curl_http_get.h"

#include <memory>
#include <string_view>

#include "nettime/curl_library.h"

namespace tolvarn {
namespace {

struct Transfer {
  const HttpGet* owner;
  std::size_t cap;
  HttpAnswer answer;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // Counted here, not trusted from Content-Length: a server may announce
  // nothing and send for ever. Returning less than n fails the transfer.
  if (n > t->cap - t->answer.body.size()) return 0;
  t->answer.body.append(data, n);
  return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  // A redirect's headers come first; the last answer's Date wins.
  if (StartsWithNoCase(line, "date:")) {
    line.remove_prefix(5);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
      line.remove_suffix(1);
    t->answer.date_header = std::string(line.substr(0, 100));
  }
  return size * count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->owner->aborted() ? 1 : 0;
}

}  // namespace

std::optional<HttpAnswer> CurlHttpGet::Get(const std::string& url) {
  if (aborted()) return std::nullopt;
  const bool https = StartsWithNoCase(url, "https://");
  if (!https && !StartsWithNoCase(url, "http://")) return std::nullopt;
  const CurlFunctions* lib = library_ ? library_() : SharedCurl();
  if (!lib) return std::nullopt;
  std::unique_ptr<CURL, decltype(lib->easy_cleanup)> curl(lib->easy_init(), lib->easy_cleanup);
  if (!curl) return std::nullopt;
  Transfer t{this, limits_.max_answer_bytes, {}};
  CURL* c = curl.get();
  // Every option must take: a limit silently ignored would let a fetch hang or
  // reach another scheme.
  bool options_taken = true;
  auto set = [&](CURLoption option, auto value) {
    options_taken = lib->easy_setopt(c, option, value) == CURLE_OK && options_taken;
  };
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  // An https source never falls back to plain http through a redirect.
  set(CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, limits_.max_redirects);
  set(CURLOPT_CONNECTTIMEOUT_MS, limits_.connect_timeout_ms);
  set(CURLOPT_TIMEOUT_MS, limits_.total_timeout_ms);
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.max_answer_bytes));
  set(CURLOPT_WRITEFUNCTION, OnBody);
  set(CURLOPT_WRITEDATA, &t);
  set(CURLOPT_HEADERFUNCTION, OnHeader);
  set(CURLOPT_HEADERDATA, &t);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, OnProgress);
  set(CURLOPT_XFERINFODATA, &t);
  set(CURLOPT_USERAGENT, "tolvarn");
  // Compressed answers when this libcurl can unpack them; plain ones otherwise.
  lib->easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
  if (!options_taken || lib->easy_perform(c) != CURLE_OK) return std::nullopt;
  long status = 0;
  if (lib->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) return std::nullopt;
  t.answer.status = static_cast<int>(status);
  return std::move(t.answer);
}

}  // namespace tolvarn
