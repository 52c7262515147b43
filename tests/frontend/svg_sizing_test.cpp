// Reading an SVG's own size and asking it for another pixel size.
#include "frontend/sdl/svg_sizing.h"

#include <gtest/gtest.h>

#include <string>

namespace frontend::sdl {
namespace {

TEST(SvgSizing, ReadsTheViewBoxElseWidthAndHeight) {
  // The view box gives its third and fourth numbers, so the first case is 20 x 10 although the
  // attributes say 200 x 100. In the prologue case the svg tag inside the comment has to be passed
  // over, or the answer would be 1 x 1. Without a view box both width and height are needed, so a
  // stroke-width beside a height yields no size.
  const struct {
    const char* name;
    const char* svg;
    std::optional<SvgSize> expected;
  } cases[] = {
      {"view box wins", R"(<svg viewBox="0 0 20 10" width="200" height="100">)", SvgSize{20, 10}},
      {"view box with commas", R"(<svg viewBox="0,0,64,32">)", SvgSize{64, 32}},
      {"width and height", R"(<svg width="48" height="24">)", SvgSize{48, 24}},
      {"pixel units", R"(<svg width="48px" height='24px'>)", SvgSize{48, 24}},
      {"after a prologue",
       R"(<?xml version="1.0"?><!-- <svg width="1" height="1"> --><svg width="8" height="4">)",
       SvgSize{8, 4}},
      {"stroke-width is not width", R"(<svg stroke-width="3" height="4">)", std::nullopt},
      {"percent sizes tell nothing", R"(<svg width="100%" height="100%">)", std::nullopt},
      {"no svg element", R"(<html width="10" height="10">)", std::nullopt},
      {"svgz is not svg", R"(<svgx width="10" height="10">)", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto size = ReadSvgSize(c.svg);
    // Stops the test on a mismatch, so that below a size that was read always has an expected one
    // to compare with.
    ASSERT_EQ(size.has_value(), c.expected.has_value());
    if (size) {
      EXPECT_FLOAT_EQ(size->width, c.expected->width);
      EXPECT_FLOAT_EQ(size->height, c.expected->height);
    }
  }
}

// How often `needle` occurs in `text`.
int Count(const std::string& text, const std::string& needle) {
  int count = 0;
  // Moves on by one character, not by the needle's length, so overlapping matches count too: "aa"
  // occurs twice in "aaa".
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
  return count;
}

TEST(SvgSizing, AsksForThePixelSizeKeepingTheDrawing) {
  const struct {
    const char* name;
    const char* svg;
    SvgSize drawing;
    const char* kept;  // must survive unchanged
  } cases[] = {
      {"replaces width and height",
       R"(<svg viewBox="0 0 20 10" width="20" height="10"><rect/></svg>)",
       {20, 10},
       "<rect/></svg>"},
      {"adds a view box when missing",
       R"(<svg width="20" height="10"><rect/></svg>)",
       {20, 10},
       "<rect/></svg>"},
      {"keeps other attributes",
       R"(<svg xmlns="x" viewBox="0 0 2 1" stroke-width="2"><g width="5"/></svg>)",
       {2, 1},
       R"(<g width="5"/></svg>)"},
      {"self-closing root",
       R"(<?xml version="1.0"?><svg width="4" height="2"/>)",
       {4, 2},
       R"(<?xml version="1.0"?><svg )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto resized = SvgWithPixelSize(c.svg, 80, 40);
    ASSERT_TRUE(resized);
    // The leading space keeps stroke-width from matching, and a count of one shows that the old
    // attribute was replaced, not joined by a second.
    EXPECT_EQ(Count(*resized, R"( width="80")"), 1) << *resized;
    EXPECT_EQ(Count(*resized, R"( height="40")"), 1) << *resized;
    EXPECT_EQ(Count(*resized, "viewBox="), 1) << *resized;
    EXPECT_NE(resized->find(c.kept), std::string::npos) << *resized;
    // The view box wins over width and height, so reading the result back gives the drawing's 20 x
    // 10, not the 80 x 40 asked for.
    auto size = ReadSvgSize(*resized);
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->width, c.drawing.width) << "the drawing keeps its own coordinates";
    EXPECT_FLOAT_EQ(size->height, c.drawing.height);
  }
  EXPECT_FALSE(SvgWithPixelSize("<svg><g/></svg>", 8, 8)) << "nothing to scale from";
  // Refused for the zero width alone, as this drawing does have a size of its own.
  EXPECT_FALSE(SvgWithPixelSize(R"(<svg width="2" height="2"/>)", 0, 8)) << "no empty pictures";
}

}  // namespace
}  // namespace frontend::sdl
