// Windows: the system's own HTTP client, WinHTTP, held to the same limits as
// libcurl elsewhere. WinHTTP has no time-out for the whole transfer, so the
// deadline is checked between reads and each blocking call gets only the time
// left; Abort closes the request from the asking thread, which ends a call
// under way.
#include <windows.h>
#include <winhttp.h>

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>

#include "nettime/http_get.h"

namespace tolvarn {
namespace {

using Clock = std::chrono::steady_clock;

struct Handle {
  HINTERNET h = nullptr;
  Handle() = default;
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

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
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

    std::wstring wide = Wide(url);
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
    const int total = static_cast<int>(limits_.total_timeout_ms);
    WinHttpSetTimeouts(session.h, total, static_cast<int>(limits_.connect_timeout_ms), total,
                       total);
    Handle connection(WinHttpConnect(session.h, host.c_str(), parts.nPort, 0));
    if (!connection.h) return std::nullopt;
    HINTERNET request =
        WinHttpOpenRequest(connection.h, L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                           WINHTTP_DEFAULT_ACCEPT_TYPES, https ? WINHTTP_FLAG_SECURE : 0);
    if (!request) return std::nullopt;
    if (!Register(request)) return std::nullopt;
    std::optional<HttpAnswer> answer = Fetch(request, https, deadline);
    Unregister();
    return answer;
  }

 protected:
  void Aborting() override {
    std::lock_guard<std::mutex> lock(m_);
    if (request_) {
      WinHttpCloseHandle(request_);
      request_ = nullptr;
    }
  }

 private:
  // The request under way is closed by whichever of Aborting and the fetch
  // comes first.
  bool Register(HINTERNET request) {
    std::lock_guard<std::mutex> lock(m_);
    if (aborted()) {
      WinHttpCloseHandle(request);
      return false;
    }
    request_ = request;
    return true;
  }
  void Unregister() {
    std::lock_guard<std::mutex> lock(m_);
    if (request_) WinHttpCloseHandle(request_);
    request_ = nullptr;
  }

  std::optional<HttpAnswer> Fetch(HINTERNET request, bool https, Clock::time_point deadline) {
    // An https source never falls back to plain http; WinHTTP knows no other
    // scheme to be sent to.
    DWORD policy = https ? WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP
                         : WINHTTP_OPTION_REDIRECT_POLICY_ALWAYS;
    WinHttpSetOption(request, WINHTTP_OPTION_REDIRECT_POLICY, &policy, sizeof policy);
    DWORD redirects = static_cast<DWORD>(limits_.max_redirects);
    WinHttpSetOption(request, WINHTTP_OPTION_MAX_HTTP_AUTOMATIC_REDIRECTS, &redirects,
                     sizeof redirects);
    if (!WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0,
                            0, 0) ||
        !WinHttpReceiveResponse(request, nullptr))
      return std::nullopt;

    HttpAnswer answer;
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX))
      return std::nullopt;
    answer.status = static_cast<int>(status);
    DWORD length = 0;
    size = sizeof length;
    if (WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_LENGTH | WINHTTP_QUERY_FLAG_NUMBER,
                            WINHTTP_HEADER_NAME_BY_INDEX, &length, &size,
                            WINHTTP_NO_HEADER_INDEX) &&
        length > limits_.max_answer_bytes)
      return std::nullopt;
    wchar_t date[128];
    size = sizeof date;
    if (WinHttpQueryHeaders(request, WINHTTP_QUERY_DATE, WINHTTP_HEADER_NAME_BY_INDEX, date, &size,
                            WINHTTP_NO_HEADER_INDEX)) {
      // The Date header is ASCII; anything else in it is dropped.
      for (std::size_t i = 0; i < size / sizeof(wchar_t) && answer.date_header.size() < 100; ++i)
        if (date[i] > 0 && date[i] < 0x80) answer.date_header += static_cast<char>(date[i]);
    }

    // Counted here, not trusted from Content-Length: a server may announce
    // nothing and send for ever.
    char buffer[16 * 1024];
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0 || aborted()) return std::nullopt;
      int receive = static_cast<int>(left.count());
      WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_TIMEOUT, &receive, sizeof receive);
      DWORD read = 0;
      if (!WinHttpReadData(request, buffer, sizeof buffer, &read)) return std::nullopt;
      if (read == 0) break;
      if (read > limits_.max_answer_bytes - answer.body.size()) return std::nullopt;
      answer.body.append(buffer, read);
    }
    if (aborted()) return std::nullopt;
    return answer;
  }

  HttpLimits limits_;
  std::mutex m_;
  HINTERNET request_ = nullptr;
};

}  // namespace

std::unique_ptr<HttpGet> MakeSystemHttpGet(HttpLimits limits) {
  return std::make_unique<WinHttpGet>(limits);
}

}  // namespace tolvarn
