// The user data folder of an installed game on Linux, from the environment.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "persistence/user_folders.h"

namespace tolvarn {
namespace {

// The user data folder from the environment, bytes as they are.
TEST(UserDataFolder, FollowsTheEnvironment) {
  // Each row sets or unsets both variables, so no row inherits values from the one before. A
  // relative path counts as unset: "data" falls through to HOME, and a HOME of "h" falls through
  // to the account's folder.
  struct Case {
    const char* name;
    const char* xdg;   // nullptr: unset
    const char* home;  // nullptr: unset
    std::string expected;
  };
  // The last fallback depends on who runs the test, so the expected path is built from the
  // password database rather than written out.
  const std::string account = [] {
    const passwd* p = getpwuid(getuid());
    return p ? std::string(p->pw_dir) : std::string();
  }();
  const std::vector<Case> cases = {
      {"xdg", "/x/data", "/h", "/x/data/Tolvarn"},
      {"relative xdg is ignored", "data", "/h", "/h/.local/share/Tolvarn"},
      {"home of any bytes", nullptr, "/h/\xff\xfe", "/h/\xff\xfe/.local/share/Tolvarn"},
      {"no home: the account's", nullptr, nullptr, account + "/.local/share/Tolvarn"},
      {"relative home: the account's", nullptr, "h", account + "/.local/share/Tolvarn"},
  };
  const char* saved_xdg = std::getenv("XDG_DATA_HOME");
  const char* saved_home = std::getenv("HOME");
  // setenv and unsetenv may invalidate what getenv returned, so the values are copied before the
  // loop. Afterwards the old pointers only tell whether a variable was set.
  const std::string xdg_before = saved_xdg ? saved_xdg : "",
                    home_before = saved_home ? saved_home : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    // Compares the raw bytes, since the 0xff 0xfe home is not valid UTF-8 and must come through
    // unchanged.
    EXPECT_EQ(UserDataFolder().native(), c.expected);
  }
  // A variable that was unset is unset again, not left as an empty string. The checks above are
  // EXPECTs, so a mismatch still reaches this restore.
  saved_xdg ? setenv("XDG_DATA_HOME", xdg_before.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  saved_home ? setenv("HOME", home_before.c_str(), 1) : unsetenv("HOME");
}

// The user cache folder follows $XDG_CACHE_HOME as the data folder follows $XDG_DATA_HOME.
TEST(UserCacheFolder, FollowsTheEnvironment) {
  const char* saved_xdg = std::getenv("XDG_CACHE_HOME");
  const char* saved_home = std::getenv("HOME");
  const std::string xdg_before = saved_xdg ? saved_xdg : "",
                    home_before = saved_home ? saved_home : "";
  setenv("HOME", "/h", 1);
  setenv("XDG_CACHE_HOME", "/x/cache", 1);
  EXPECT_EQ(UserCacheFolder().native(), "/x/cache/Tolvarn");
  // A relative cache path is ignored, giving the same result as the unset variable below.
  setenv("XDG_CACHE_HOME", "cache", 1);
  EXPECT_EQ(UserCacheFolder().native(), "/h/.cache/Tolvarn");
  unsetenv("XDG_CACHE_HOME");
  EXPECT_EQ(UserCacheFolder().native(), "/h/.cache/Tolvarn");
  saved_xdg ? setenv("XDG_CACHE_HOME", xdg_before.c_str(), 1) : unsetenv("XDG_CACHE_HOME");
  saved_home ? setenv("HOME", home_before.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
}  // namespace tolvarn
