// The system's client (libcurl here, WinHTTP on Windows) against a server on
// 127.0.0.1 that the test starts: an answer, a server that never answers, one
// that sends far more than the cap, a closed port, a redirect off to another
// scheme, a transfer aborted under way.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "local_server.h"
#include "nettime/http_get.h"
#include "nettime/time_sources.h"

namespace tolvarn {
namespace {

using testing::HttpAnswerText;
using testing::LocalServer;

// Each test gets its own limits_, so a test may change them without touching the others, as long
// as it does so before it makes the client.
class SystemHttpGetTest : public ::testing::Test {
 protected:
  // Short limits keep the hanging cases quick.
  HttpLimits limits_{.connect_timeout_ms = 1000,
                     .total_timeout_ms = 1500,
                     .max_answer_bytes = 64 * 1024,
                     .max_redirects = 3};
};

TEST_F(SystemHttpGetTest, ReadsTheBodyStatusAndDateHeader) {
  LocalServer server(
      LocalServer::Mode::kAnswer,
      HttpAnswerText("2026-12-31 08:05:00", "200 OK", "Date: Thu, 31 Dec 2026 00:05:00 GMT\r\n"));
  std::unique_ptr<HttpGet> http = MakeSystemHttpGet(limits_);
  std::optional<HttpAnswer> answer = http->Get(server.base() + "/cgi-bin/cgi_svrtime");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "2026-12-31 08:05:00");
  EXPECT_EQ(answer->date_header, "Thu, 31 Dec 2026 00:05:00 GMT");
  // The server keeps only the first line of each request, so this checks both the path and that a
  // single request was made.
  EXPECT_EQ(server.requests(), std::vector<std::string>{"GET /cgi-bin/cgi_svrtime HTTP/1.1"});
}

TEST_F(SystemHttpGetTest, NetworkTimeAsksTheFirstSourceAtItsPath) {
  LocalServer server(LocalServer::Mode::kAnswer, HttpAnswerText("2026-12-31 08:05:00\n"));
  std::unique_ptr<HttpGet> http = MakeSystemHttpGet(limits_);
  // The base already ends in a slash, and the three empty bases leave one source to ask. The
  // newline after the time must not spoil the reading.
  std::optional<DateTime> t = NetworkTime(*http, {server.base() + "/", "", "", ""});
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, (DateTime{2026, 12, 31, 8, 5, 0}));
}

TEST_F(SystemHttpGetTest, ServerThatNeverAnswersEndsAtTheTimeOut) {
  // The server's thread stays in recv until the client closes its end, and the server's destructor
  // joins that thread. The client is declared later and so is destroyed first.
  LocalServer server(LocalServer::Mode::kNeverAnswer);
  std::unique_ptr<HttpGet> http = MakeSystemHttpGet(limits_);
  EXPECT_FALSE(http->Get(server.base() + "/"));
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(SystemHttpGetTest, AnswerLargerThanTheCapIsRefused) {
  LocalServer server(LocalServer::Mode::kFlood);
  std::unique_ptr<HttpGet> http = MakeSystemHttpGet(limits_);
  // An answer over the cap gives nothing at all, not a body cut off at the cap.
  EXPECT_FALSE(http->Get(server.base() + "/"));
}

TEST_F(SystemHttpGetTest, AnnouncedLengthAboveTheCapIsRefused) {
  // 65 KiB is one KiB over the cap, and here Content-Length says so before the body comes.
  LocalServer server(LocalServer::Mode::kAnswer, HttpAnswerText(std::string(65 * 1024, 'x')));
  std::unique_ptr<HttpGet> http = MakeSystemHttpGet(limits_);
  EXPECT_FALSE(http->Get(server.base() + "/"));
}

TEST_F(SystemHttpGetTest, AnswerAtTheCapIsKept) {
  // Exactly 65536 bytes, equal to max_answer_bytes: the cap itself is still allowed.
  LocalServer server(LocalServer::Mode::kAnswer, HttpAnswerText(std::string(64 * 1024, 'x')));
  std::unique_ptr<HttpGet> http = MakeSystemHttpGet(limits_);
  std::optional<HttpAnswer> answer = http->Get(server.base() + "/");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body.size(), 64u * 1024);
}

TEST_F(SystemHttpGetTest, ClosedPortGivesNoAnswer) {
  std::unique_ptr<HttpGet> http = MakeSystemHttpGet(limits_);
  EXPECT_FALSE(http->Get("http://127.0.0.1:" + std::to_string(LocalServer::ClosedPort()) + "/"));
}

TEST_F(SystemHttpGetTest, RedirectToAnotherSchemeIsNotFollowed) {
  LocalServer server(LocalServer::Mode::kAnswer,
                     HttpAnswerText("", "302 Found", "Location: file:///etc/passwd\r\n"));
  std::unique_ptr<HttpGet> http = MakeSystemHttpGet(limits_);
  // The 302 is not handed back as an answer either; the caller sees the same empty result as for a
  // failed fetch.
  EXPECT_FALSE(http->Get(server.base() + "/"));
}

TEST_F(SystemHttpGetTest, OnlyWebAddressesAreFetched) {
  std::unique_ptr<HttpGet> http = MakeSystemHttpGet(limits_);
  EXPECT_FALSE(http->Get("file:///etc/passwd"));
  EXPECT_FALSE(http->Get("ftp://127.0.0.1/"));
}

TEST_F(SystemHttpGetTest, AbortedClientAsksNothing) {
  LocalServer server(LocalServer::Mode::kAnswer, HttpAnswerText("2026-12-31 08:05:00"));
  std::unique_ptr<HttpGet> http = MakeSystemHttpGet(limits_);
  // An abort before the fetch still holds for the Get that follows, which must end without
  // reaching the server.
  http->Abort();
  EXPECT_FALSE(http->Get(server.base() + "/"));
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(SystemHttpGetTest, AbortEndsATransferUnderWay) {
  // Closing the window must not wait for a slow source's time-out: with a
  // minute's time-out, this test would hang for that minute.
  LocalServer server(LocalServer::Mode::kNeverAnswer);
  limits_.connect_timeout_ms = 60000;
  limits_.total_timeout_ms = 60000;
  std::unique_ptr<HttpGet> http = MakeSystemHttpGet(limits_);
  // Starts out filled, so the check at the end passes only if Get really returned an empty result.
  std::optional<HttpAnswer> answer{HttpAnswer{}};
  std::thread fetch([&] { answer = http->Get(server.base() + "/"); });
  // Aborting before the request has arrived would test a client that was stopped early, not a
  // transfer under way.
  server.WaitForRequest();
  http->Abort();
  // The fetch thread writes answer, so it must be joined before answer is read.
  fetch.join();
  EXPECT_FALSE(answer);
}

}  // namespace
}  // namespace tolvarn
