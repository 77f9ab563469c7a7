// Windows: the system's own HTTP client, WinHTTP, held to the same limits as
// libcurl elsewhere. WinHTTP has no time-out for a whole transfer, and a
// blocked call cannot be relied on to end when its handle is closed from
// another thread (wine's does not), so each fetch runs on a worker of its own
// and the caller stops waiting at the deadline or at Abort: the worker then
// finishes by WinHTTP's own time-outs, alone, and its answer is dropped.
#include <windows.h>
#include <winhttp.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "nettime/http_get.h"

namespace tolvarn {
namespace {

using Clock = std::chrono::steady_clock;

struct Handle {
  HINTERNET h = nullptr;
  explicit Handle(HINTERNET handle) : h(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (h) WinHttpCloseHandle(h);
  }
};

std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                    static_cast<int>(utf8.size()), nullptr, 0);
  if (n <= 0) return {};
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                      out.data(), n);
  return out;
}

// One fetch, shared by the caller and its worker; whichever lets go last
// frees it.
struct Fetch {
  std::mutex m;
  std::condition_variable finished;
  bool done = false;
  bool given_up = false;  // the caller no longer waits: the worker stops at its next step
  std::optional<HttpAnswer> answer;

  bool GivenUp() {
    std::lock_guard<std::mutex> lock(m);
    return given_up;
  }
};

// The whole transfer, on the worker; nullopt for no answer.
std::optional<HttpAnswer> Transfer(const std::string& url, bool https, const HttpLimits& limits,
                                   Fetch& fetch) {
  const std::wstring wide = Wide(url);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (wide.empty() || !WinHttpCrackUrl(wide.c_str(), 0, 0, &parts)) return std::nullopt;
  const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
  path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  if (path.empty()) path = L"/";

  Handle session(WinHttpOpen(L"tolvarn", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                             WINHTTP_NO_PROXY_BYPASS, 0));
  if (!session.h) return std::nullopt;
  const int total = static_cast<int>(limits.total_timeout_ms);
  WinHttpSetTimeouts(session.h, total, static_cast<int>(limits.connect_timeout_ms), total, total);
  Handle connection(WinHttpConnect(session.h, host.c_str(), parts.nPort, 0));
  if (!connection.h) return std::nullopt;
  Handle request(WinHttpOpenRequest(connection.h, L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                    WINHTTP_DEFAULT_ACCEPT_TYPES, https ? WINHTTP_FLAG_SECURE : 0));
  if (!request.h) return std::nullopt;
  // An https source never falls back to plain http; WinHTTP knows no other
  // scheme to be sent to.
  DWORD policy = https ? WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP
                       : WINHTTP_OPTION_REDIRECT_POLICY_ALWAYS;
  WinHttpSetOption(request.h, WINHTTP_OPTION_REDIRECT_POLICY, &policy, sizeof policy);
  DWORD redirects = static_cast<DWORD>(limits.max_redirects);
  WinHttpSetOption(request.h, WINHTTP_OPTION_MAX_HTTP_AUTOMATIC_REDIRECTS, &redirects,
                   sizeof redirects);
  if (!WinHttpSendRequest(request.h, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0,
                          0, 0) ||
      !WinHttpReceiveResponse(request.h, nullptr))
    return std::nullopt;

  HttpAnswer answer;
  DWORD status = 0;
  DWORD size = sizeof status;
  if (!WinHttpQueryHeaders(request.h, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                           WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX))
    return std::nullopt;
  answer.status = static_cast<int>(status);
  DWORD length = 0;
  size = sizeof length;
  if (WinHttpQueryHeaders(request.h, WINHTTP_QUERY_CONTENT_LENGTH | WINHTTP_QUERY_FLAG_NUMBER,
                          WINHTTP_HEADER_NAME_BY_INDEX, &length, &size, WINHTTP_NO_HEADER_INDEX) &&
      length > limits.max_answer_bytes)
    return std::nullopt;
  wchar_t date[128];
  size = sizeof date;
  if (WinHttpQueryHeaders(request.h, WINHTTP_QUERY_DATE, WINHTTP_HEADER_NAME_BY_INDEX, date, &size,
                          WINHTTP_NO_HEADER_INDEX)) {
    // The Date header is ASCII; anything else in it is dropped.
    for (std::size_t i = 0; i < size / sizeof(wchar_t) && answer.date_header.size() < 100; ++i)
      if (date[i] > 0 && date[i] < 0x80) answer.date_header += static_cast<char>(date[i]);
  }

  // Counted here, not trusted from Content-Length: a server may announce
  // nothing and send for ever.
  char buffer[16 * 1024];
  for (;;) {
    if (fetch.GivenUp()) return std::nullopt;
    DWORD read = 0;
    if (!WinHttpReadData(request.h, buffer, sizeof buffer, &read)) return std::nullopt;
    if (read == 0) break;
    if (read > limits.max_answer_bytes - answer.body.size()) return std::nullopt;
    answer.body.append(buffer, read);
  }
  return answer;
}

class WinHttpGet : public HttpGet {
 public:
  explicit WinHttpGet(HttpLimits limits) : limits_(limits) {}

  std::optional<HttpAnswer> Get(const std::string& url) override {
    if (aborted()) return std::nullopt;
    const bool https = StartsWithNoCase(url, "https://");
    if (!https && !StartsWithNoCase(url, "http://")) return std::nullopt;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(limits_.total_timeout_ms);
    auto fetch = std::make_shared<Fetch>();
    {
      std::lock_guard<std::mutex> lock(m_);
      if (aborted()) return std::nullopt;
      current_ = fetch;
    }
    std::thread([fetch, url, https, limits = limits_] {
      std::optional<HttpAnswer> answer = Transfer(url, https, limits, *fetch);
      std::lock_guard<std::mutex> lock(fetch->m);
      fetch->answer = std::move(answer);
      fetch->done = true;
      fetch->finished.notify_all();
    }).detach();

    std::optional<HttpAnswer> answer;
    {
      std::unique_lock<std::mutex> lock(fetch->m);
      fetch->finished.wait_until(lock, deadline, [&] { return fetch->done || fetch->given_up; });
      if (fetch->done && !fetch->given_up) answer = std::move(fetch->answer);
      fetch->given_up = true;
    }
    std::lock_guard<std::mutex> lock(m_);
    current_.reset();
    return aborted() ? std::nullopt : answer;
  }

 protected:
  // The caller of the fetch under way stops waiting at once.
  void Aborting() override {
    std::shared_ptr<Fetch> fetch;
    {
      std::lock_guard<std::mutex> lock(m_);
      fetch = current_;
    }
    if (!fetch) return;
    std::lock_guard<std::mutex> lock(fetch->m);
    fetch->given_up = true;
    fetch->finished.notify_all();
  }

 private:
  HttpLimits limits_;
  std::mutex m_;
  std::shared_ptr<Fetch> current_;  // the fetch under way, for Abort
};

}  // namespace

std::unique_ptr<HttpGet> MakeSystemHttpGet(HttpLimits limits) {
  return std::make_unique<WinHttpGet>(limits);
}

}  // namespace tolvarn
