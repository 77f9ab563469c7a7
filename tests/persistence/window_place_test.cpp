// The window's place file: what reads as a place, what is no place at all
// (and so leaves the window at its first start's place), and the round trip.
#include "persistence/window_place.h"

#include <gtest/gtest.h>

#include <string>

#include "persistence/files.h"
#include "temp_folder.h"

namespace tolvarn {
namespace {

struct PlaceCase {
  const char* name;
  const char* text;
  bool is_place;
};

class WindowPlaceFromText : public ::testing::TestWithParam<PlaceCase> {};

// Checks only whether the text gives a place at all; the values themselves are compared in the
// file test below.
TEST_P(WindowPlaceFromText, ReadsOnlyAWholeSaneFile) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(ParseWindowPlace(c.text).has_value(), c.is_place) << c.text;
}

// One bad line voids the whole text, with no partial place. Comments, CRLF and spaces around "="
// are accepted, and the frame and maximized lines may be left out, but x, y, width and height may
// not. Sizes as small as 3 by 4 pass, so in NegativeFrame it is the -3 that is refused, not the 8
// by 6 size. The overflowing x must be rejected, not wrapped or clamped into range.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlaceFromText,
    ::testing::Values(
        PlaceCase{"Whole", "x=10\ny=-20\nwidth=900\nheight=650\nmaximized=false\n", true},
        PlaceCase{"WithCommentsAndCrLf", "# mine\r\nx = 1\r\ny=2\r\nwidth=3\r\nheight=4\r\n", true},
        PlaceCase{"FrameLeftOut", "x=0\ny=0\nwidth=800\nheight=600", true},
        PlaceCase{"Empty", "", false}, PlaceCase{"NoHeight", "x=0\ny=0\nwidth=800\n", false},
        PlaceCase{"ZeroWidth", "x=0\ny=0\nwidth=0\nheight=600\n", false},
        PlaceCase{"HugeSize", "x=0\ny=0\nwidth=100001\nheight=600\n", false},
        PlaceCase{"FarCorner", "x=200000\ny=0\nwidth=800\nheight=600\n", false},
        PlaceCase{"NotANumber", "x=abc\ny=0\nwidth=800\nheight=600\n", false},
        PlaceCase{"TrailingJunk", "x=5px\ny=0\nwidth=800\nheight=600\n", false},
        PlaceCase{"Overflow", "x=99999999999999999999\ny=0\nwidth=800\nheight=600\n", false},
        PlaceCase{"NegativeFrame", "x=0\ny=0\nwidth=8\nheight=6\nframe_top=-3\n", false},
        PlaceCase{"NoEquals", "x=0\ny=0\nwidth=800\nheight=600\ngarbage\n", false},
        PlaceCase{"BadMaximized", "x=0\ny=0\nwidth=800\nheight=600\nmaximized=yes\n", false},
        PlaceCase{"Binary", "\x89PNG\r\n\x1a\n", false}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST(WindowPlaceFile, WritesWhatItReadsAndForgetsADamagedOne) {
  testing::TempFolder folder;
  EXPECT_EQ(ReadWindowPlace(folder.path()), std::nullopt);  // never closed yet
  // A negative corner, the maximized flag and a frame with unequal sides: a dropped sign or a top
  // value swapped with another side would fail the comparison below.
  const WindowPlace place{-8, 40, 1200, 700, true, 4, 30, 4, 4};
  ASSERT_TRUE(WriteWindowPlace(folder.path(), place));
  EXPECT_EQ(ReadWindowPlace(folder.path()), place);
  // Plain text a player can read and delete.
  const std::string text = *ReadWholeFile(GamePath(folder.path(), kWindowPlaceFile));
  EXPECT_NE(text.find("width=1200\n"), std::string::npos);
  EXPECT_NE(text.find("maximized=true\n"), std::string::npos);

  // Overwrites the good file, so the next read must go by what is on disk now and not return the
  // earlier place.
  ASSERT_TRUE(WriteFileAtomic(GamePath(folder.path(), kWindowPlaceFile), "width=oops"));
  EXPECT_EQ(ReadWindowPlace(folder.path()), std::nullopt);
  // Over the cap: no place, however it starts.
  ASSERT_TRUE(WriteFileAtomic(GamePath(folder.path(), kWindowPlaceFile),
                              WindowPlaceText(place) + "#" + std::string(5000, 'x') + "\n"));
  // The text starts with a complete place, and the added "#" line is a comment that would
  // otherwise be skipped, so only the size of more than 5000 bytes can turn it away.
  EXPECT_EQ(ReadWindowPlace(folder.path()), std::nullopt);
}

}  // namespace
}  // namespace tolvarn
