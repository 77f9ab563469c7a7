// The one way the network time reaches the web: a GET of a whole page. The
// real client is the system's (MakeSystemHttpGet: libcurl, or WinHTTP on
// Windows); tests answer from FakeHttpGet without a network.
#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvarn {

struct HttpAnswer {
  int status = 0;           // 200, 404, ...
  std::string body;         // the page's bytes as sent
  std::string date_header;  // the value of the "Date" header, "" when none came
};

// What keeps a fetch from hanging the game or filling its memory.
struct HttpLimits {
  long connect_timeout_ms = 3000;
  long total_timeout_ms = 5000;  // the whole transfer, redirects included
  std::size_t max_answer_bytes = 512 * 1024;
  long max_redirects = 3;
};

// Whether text starts with lower_prefix, its letters in either case (an
// address's scheme: "HTTP://" is http).
inline bool StartsWithNoCase(std::string_view text, std::string_view lower_prefix) {
  if (text.size() < lower_prefix.size()) return false;
  for (std::size_t i = 0; i < lower_prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower_prefix[i]) return false;
  }
  return true;
}

class HttpGet {
 public:
  virtual ~HttpGet() = default;
  // nullopt when no answer came (no server, a time-out, a refused or aborted
  // transfer, an answer larger than the cap). Callable from any thread, one
  // call at a time.
  virtual std::optional<HttpAnswer> Get(const std::string& url) = 0;
  // Ends the call under way (and every later one) at once: the window is
  // closing. Callable from any thread.
  void Abort() {
    aborted_ = true;
    Aborting();
  }
  bool aborted() const { return aborted_; }

 protected:
  // Told once Abort has been asked, on the asking thread: a client whose
  // calls block ends the call under way here.
  virtual void Aborting() {}

 private:
  std::atomic<bool> aborted_{false};
};

// The real client of this system, with these limits: only http and https,
// redirects never to another scheme (an https source not even to http), the
// answer's size counted against the cap.
std::unique_ptr<HttpGet> MakeSystemHttpGet(HttpLimits limits = {});

// For tests: answers by address; any other address gets no answer. Records
// every address asked, in order.
class FakeHttpGet : public HttpGet {
 public:
  std::optional<HttpAnswer> Get(const std::string& url) override {
    asked.push_back(url);
    auto it = answers.find(url);
    if (it == answers.end()) return std::nullopt;
    return it->second;
  }
  void Answer(const std::string& url, std::string body, std::string date_header = {}) {
    answers[url] = HttpAnswer{200, std::move(body), std::move(date_header)};
  }

  std::map<std::string, HttpAnswer> answers;
  std::vector<std::string> asked;
};

}  // namespace tolvarn
