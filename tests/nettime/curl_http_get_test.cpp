// The real client against a server on 127.0.0.1 that the test starts: an
// answer, a server that never answers, one that sends far more than the cap,
// a closed port, a redirect off to another scheme; and libcurl itself opened
// at the first fetch, or missing.
#include "nettime/curl_http_get.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "local_server.h"
#include "nettime/curl_library.h"
#include "nettime/time_sources.h"

namespace tolvarn {
namespace {

using testing::HttpAnswerText;
using testing::LocalServer;

class CurlHttpGetTest : public ::testing::Test {
 protected:
  // Short limits keep the hanging cases quick.
  HttpLimits limits_{.connect_timeout_ms = 1000,
                     .total_timeout_ms = 1500,
                     .max_answer_bytes = 64 * 1024,
                     .max_redirects = 3};
};

TEST_F(CurlHttpGetTest, ReadsTheBodyStatusAndDateHeader) {
  LocalServer server(
      LocalServer::Mode::kAnswer,
      HttpAnswerText("2026-12-31 08:05:00", "200 OK", "Date: Thu, 31 Dec 2026 00:05:00 GMT\r\n"));
  CurlHttpGet http(limits_);
  std::optional<HttpAnswer> answer = http.Get(server.base() + "/cgi-bin/cgi_svrtime");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "2026-12-31 08:05:00");
  EXPECT_EQ(answer->date_header, "Thu, 31 Dec 2026 00:05:00 GMT");
  EXPECT_EQ(server.requests(), std::vector<std::string>{"GET /cgi-bin/cgi_svrtime HTTP/1.1"});
}

TEST_F(CurlHttpGetTest, NetworkTimeAsksTheFirstSourceAtItsPath) {
  LocalServer server(LocalServer::Mode::kAnswer, HttpAnswerText("2026-12-31 08:05:00\n"));
  CurlHttpGet http(limits_);
  std::optional<DateTime> t = NetworkTime(http, {server.base() + "/", "", "", ""});
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, (DateTime{2026, 12, 31, 8, 5, 0}));
}

TEST_F(CurlHttpGetTest, ServerThatNeverAnswersEndsAtTheTimeOut) {
  LocalServer server(LocalServer::Mode::kNeverAnswer);
  CurlHttpGet http(limits_);
  EXPECT_FALSE(http.Get(server.base() + "/"));
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(CurlHttpGetTest, AnswerLargerThanTheCapIsRefused) {
  LocalServer server(LocalServer::Mode::kFlood);
  CurlHttpGet http(limits_);
  EXPECT_FALSE(http.Get(server.base() + "/"));
}

TEST_F(CurlHttpGetTest, AnnouncedLengthAboveTheCapIsRefused) {
  LocalServer server(LocalServer::Mode::kAnswer, HttpAnswerText(std::string(65 * 1024, 'x')));
  CurlHttpGet http(limits_);
  EXPECT_FALSE(http.Get(server.base() + "/"));
}

TEST_F(CurlHttpGetTest, AnswerAtTheCapIsKept) {
  LocalServer server(LocalServer::Mode::kAnswer, HttpAnswerText(std::string(64 * 1024, 'x')));
  CurlHttpGet http(limits_);
  std::optional<HttpAnswer> answer = http.Get(server.base() + "/");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body.size(), 64u * 1024);
}

TEST_F(CurlHttpGetTest, ClosedPortGivesNoAnswer) {
  CurlHttpGet http(limits_);
  EXPECT_FALSE(http.Get("http://127.0.0.1:" + std::to_string(LocalServer::ClosedPort()) + "/"));
}

TEST_F(CurlHttpGetTest, RedirectToAnotherSchemeIsNotFollowed) {
  LocalServer server(LocalServer::Mode::kAnswer,
                     HttpAnswerText("", "302 Found", "Location: file:///etc/passwd\r\n"));
  CurlHttpGet http(limits_);
  EXPECT_FALSE(http.Get(server.base() + "/"));
}

TEST_F(CurlHttpGetTest, OnlyWebAddressesAreFetched) {
  CurlHttpGet http(limits_);
  EXPECT_FALSE(http.Get("file:///etc/passwd"));
  EXPECT_FALSE(http.Get("ftp://127.0.0.1/"));
}

TEST_F(CurlHttpGetTest, AbortedClientAsksNothing) {
  LocalServer server(LocalServer::Mode::kAnswer, HttpAnswerText("2026-12-31 08:05:00"));
  CurlHttpGet http(limits_);
  http.Abort();
  EXPECT_FALSE(http.Get(server.base() + "/"));
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(CurlHttpGetTest, AbortEndsATransferUnderWay) {
  // Closing the window must not wait for a slow source's time-out: with a
  // minute's time-out, this test would hang for that minute.
  LocalServer server(LocalServer::Mode::kNeverAnswer);
  limits_.connect_timeout_ms = 60000;
  limits_.total_timeout_ms = 60000;
  CurlHttpGet http(limits_);
  std::optional<HttpAnswer> answer{HttpAnswer{}};
  std::thread fetch([&] { answer = http.Get(server.base() + "/"); });
  server.WaitForRequest();
  http.Abort();
  fetch.join();
  EXPECT_FALSE(answer);
}

TEST_F(CurlHttpGetTest, MissingLibraryGivesNoAnswerAndAsksNothing) {
  LocalServer server(LocalServer::Mode::kAnswer, HttpAnswerText("2026-12-31 08:05:00"));
  CurlHttpGet http(limits_, []() -> const CurlFunctions* { return nullptr; });
  EXPECT_FALSE(http.Get(server.base() + "/"));
  EXPECT_TRUE(server.requests().empty());
}

TEST(CurlLibraryTest, LibraryMissingOrWithoutTheFunctionsIsNotOpened) {
  EXPECT_FALSE(OpenCurl("libtolvarn-no-such-curl.so.4"));
  EXPECT_FALSE(OpenCurl("libm.so.6"));  // there, but no curl_easy_init in it
}

TEST(CurlLibraryTest, FirstFetchesOnSeveralThreadsShareOneSetUp) {
  std::vector<const CurlFunctions*> seen(4, nullptr);
  std::vector<std::thread> threads;
  for (auto& s : seen) threads.emplace_back([&s] { s = SharedCurl(); });
  for (auto& t : threads) t.join();
  ASSERT_NE(seen[0], nullptr);
  for (const CurlFunctions* s : seen) EXPECT_EQ(s, seen[0]);
}

}  // namespace
}  // namespace tolvarn
