// libcurl itself: opened at the first fetch, or missing. The client's
// behaviour over the network is tested in system_http_get_test.cpp.
#include "nettime/curl_http_get.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "local_server.h"
#include "nettime/curl_library.h"

namespace tolvarn {
namespace {

using testing::HttpAnswerText;
using testing::LocalServer;

TEST(CurlHttpGetTest, MissingLibraryGivesNoAnswerAndAsksNothing) {
  LocalServer server(LocalServer::Mode::kAnswer, HttpAnswerText("2026-12-31 08:05:00"));
  CurlHttpGet http(HttpLimits{}, []() -> const CurlFunctions* { return nullptr; });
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
