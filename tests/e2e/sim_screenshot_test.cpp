// crumblix-sim screenshot, run as a whole program: the PNG it writes and how it fails.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "e2e_paths.h"
#include "png_image.h"
#include "run_program.h"

namespace e2e {
namespace {

// Binary mode keeps the bytes unchanged on every platform. A file that cannot be opened reads as
// an empty string, not as an error.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Distinct colours in a coarse grid over the picture.
size_t DistinctColours(const PngImage& image) {
  // Each colour is packed into one number as red, green and blue; alpha is left out. Sampling
  // every seventh pixel keeps this quick: a 540 x 960 picture takes 78 x 138 = 10,764 samples.
  std::set<uint32_t> colours;
  for (int y = 0; y < image.height; y += 7) {
    for (int x = 0; x < image.width; x += 7) {
      auto p = image.At(x, y);
      colours.insert(uint32_t{p.r} << 16 | uint32_t{p.g} << 8 | p.b);
    }
  }
  return colours.size();
}

// The first case passes no size at all and so pins the default of 540 x 960; the others check that
// both options are followed, in portrait and in landscape.
TEST(SimScreenshot, DrawsTheSplashAtTheAskedSize) {
  ScratchFolder scratch("crumblix-e2e-shot");
  const struct {
    const char* name;
    std::vector<std::string> sizeArguments;
    int width, height;
  } cases[] = {
      {"default size", {}, 540, 960},
      {"small portrait", {"--width", "270", "--height", "480"}, 270, 480},
      {"landscape", {"--width", "800", "--height", "450"}, 800, 450},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out = scratch / (std::string(c.name) + ".png");
    std::vector<std::string> arguments{"screenshot", "--scene",     "splash",  "--out",
                                       out,          "--resources", kResources};
    arguments.insert(arguments.end(), c.sizeArguments.begin(), c.sizeArguments.end());
    ProgramResult run = RunProgram(kSim, arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    auto image = ReadPng(out, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, c.width);
    EXPECT_EQ(image->height, c.height);
    EXPECT_GT(DistinctColours(*image), 50u) << "a picture, not a flat fill";
    auto corner = image->At(0, 0);
    EXPECT_EQ(corner.a, 255) << "opaque";
  }
}

// The one shot here taken without --resources, so the program has to locate the folder from its
// own surroundings.
TEST(SimScreenshot, FindsItsResourcesByItself) {
  ScratchFolder scratch("crumblix-e2e-shot-find");
  std::string out = scratch / "splash.png";
  ProgramResult run = RunProgram(kSim, {"screenshot", "--scene", "splash", "--out", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Stderr must be completely empty, so even a harmless extra message written there fails this
  // test.
  EXPECT_EQ(run.err, "") << "no missing pictures or fonts";
  std::string error;
  auto image = ReadPng(out, &error);
  ASSERT_TRUE(image) << error;
  EXPECT_GT(DistinctColours(*image), 50u);
}

TEST(SimScreenshot, RunsOnTheSimulatedClockAndRepeatsExactly) {
  ScratchFolder scratch("crumblix-e2e-shot-frames");
  // Draws the splash after the given number of frames and returns the raw bytes of the PNG, so the
  // comparisons below cover the encoding as well as the pixels.
  auto shoot = [&](const std::string& name, const std::string& frames) {
    std::string out = scratch / name;
    ProgramResult run = RunProgram(kSim, {"screenshot", "--scene", "splash", "--out", out, "--frames", frames,
                                          "--resources", kResources});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ReadAll(out);
  };
  std::string first = shoot("first.png", "1");
  std::string settled = shoot("settled.png", "30");
  std::string again = shoot("again.png", "30");
  // Two missing files would both read as empty and compare equal, so the picture has to be known
  // to exist first.
  ASSERT_FALSE(settled.empty());
  EXPECT_EQ(settled, again) << "the same frames draw the same picture";
  EXPECT_NE(first, settled) << "the intro moves between frame 1 and frame 30";
}

// A wrong argument exits with 2, as with the screen options, and the message has to help: it
// repeats the name given and lists a scene that exists. No output file may be left behind.
TEST(SimScreenshot, UnknownSceneNamesItAndTheKnownOnes) {
  ScratchFolder scratch("crumblix-e2e-shot-unknown");
  std::string out = scratch / "x.png";
  ProgramResult run =
      RunProgram(kSim, {"screenshot", "--scene", "nowhere", "--out", out, "--resources", kResources});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("nowhere"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("splash"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(out));
}

// The output path runs through a regular file as if it were a folder, so opening it fails whatever
// rights the user running the test has. This kind of failure exits with 1, apart from the 2 for
// wrong arguments.
TEST(SimScreenshot, AnUnwritableFileFails) {
  ScratchFolder scratch("crumblix-e2e-shot-unwritable");
  // The temporary stream is closed at the end of this statement, so the file is in place before
  // the program starts.
  std::ofstream(scratch / "plain-file") << "in the way";
  ProgramResult run = RunProgram(kSim, {"screenshot", "--scene", "splash", "--out",
                                        scratch / "plain-file/x.png", "--resources", kResources});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("x.png"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace e2e
