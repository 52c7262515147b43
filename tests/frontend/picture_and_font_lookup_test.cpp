// Size steps for rasterising pictures and fonts, and where the fonts are found.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "frontend/sdl/font_cache.h"
#include "frontend/sdl/font_files.h"
#include "frontend/sdl/picture_cache.h"

namespace frontend::sdl {
namespace {

// The steps in the table are powers of two and the sizes halfway between them, from 16 up to 2048.
// So 100 passes 96 and lands on 128, while 130 needs 192. Above 2048 the step stays there and is
// smaller than the drawn size.
TEST(PictureSizeSteps, CoverTheDrawnSizeWithinHalfAgain) {
  const struct {
    float pixels;
    int step;
  } cases[] = {{1, 16},    {16, 16},   {17, 24},   {24, 24},     {25, 32},     {33, 48},
               {100, 128}, {130, 192}, {500, 512}, {1000, 1024}, {1900, 2048}, {5000, 2048}};
  for (const auto& c : cases) EXPECT_EQ(PictureCache::SizeStep(c.pixels), c.step) << c.pixels;
  // The sweep stays between the smallest and largest step, since the two bounds below hold only
  // there.
  for (float pixels = 16; pixels <= 2048; pixels *= 1.13f) {
    int step = PictureCache::SizeStep(pixels);
    EXPECT_GE(static_cast<float>(step), pixels);
    EXPECT_LE(static_cast<float>(step), pixels * 1.5f + 1);
  }
}

TEST(FontSizeSteps, ExactWhenSmallAndCloseWhenLarge) {
  for (int pixels = 4; pixels <= 24; ++pixels)
    EXPECT_EQ(FontCache::SizeStep(static_cast<float>(pixels)), pixels);
  // Growing by 1 % a time tries several sizes within each 6 % step, both near its middle and near
  // its edges.
  for (float pixels = 25; pixels < 400; pixels *= 1.01f) {
    float step = static_cast<float>(FontCache::SizeStep(pixels));
    // Half a 6 % step, plus rounding to whole pixels.
    EXPECT_NEAR(step / pixels, 1.0f, 0.031f + 0.5f / pixels) << pixels;
  }
  // Below 4 pixels the size no longer shrinks.
  EXPECT_EQ(FontCache::SizeStep(1), 4);
  EXPECT_EQ(FontCache::SizeStep(96.5f), FontCache::SizeStep(97.0f)) << "nearby sizes share a font";
}

class FontLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("crumblix-fonts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "both");
    std::filesystem::create_directories(folder_ / "regular-only");
    auto system = FindFontFiles();
    // A fatal failure in SetUp skips the test body, so system_ is always filled when a test runs.
    ASSERT_TRUE(system) << "the DejaVu fonts are installed";
    system_ = *system;
    // Links give each scratch folder real fonts under the expected names without copying them. The
    // second folder gets no bold face on purpose.
    std::filesystem::create_symlink(system_.regular, folder_ / "both" / "DejaVuSans.ttf");
    std::filesystem::create_symlink(system_.bold, folder_ / "both" / "DejaVuSans-Bold.ttf");
    std::filesystem::create_symlink(system_.regular, folder_ / "regular-only" / "DejaVuSans.ttf");
  }
  void TearDown() override {
    ::unsetenv("CRUMBLIX_FONTS_DIR");
    std::error_code error;
    // Removes the links themselves, not the installed fonts they point to.
    std::filesystem::remove_all(folder_, error);
  }
  std::filesystem::path folder_;
  FontFiles system_;
};

TEST_F(FontLookup, PrefersTheGivenFolderThenTheEnvironmentThenTheSystem) {
  const struct {
    const char* name;
    const char* preferred;    // under the scratch folder, or null
    const char* environment;  // under the scratch folder, or null
    const char* expected;     // under the scratch folder, or null for the system's
  } cases[] = {
      {"given folder", "both", nullptr, "both"},
      {"environment", nullptr, "both", "both"},
      {"given before environment", "both", "regular-only", "both"},
      {"a folder without the bold face is passed over", "regular-only", nullptr, nullptr},
      {"nothing given: the system's", nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The variable outlives a loop pass, so each case must set or clear it, or it would inherit
    // the previous one's folder.
    if (c.environment) {
      ::setenv("CRUMBLIX_FONTS_DIR", (folder_ / c.environment).c_str(), 1);
    } else {
      ::unsetenv("CRUMBLIX_FONTS_DIR");
    }
    // An empty path means that no folder was given.
    auto found = FindFontFiles(c.preferred ? folder_ / c.preferred : std::filesystem::path());
    ASSERT_TRUE(found);
    auto expectedFolder = c.expected ? folder_ / c.expected : system_.regular.parent_path();
    // Compares folders as found, so the links must be returned as they are; following them would
    // give the system's folder in every case.
    EXPECT_EQ(found->regular.parent_path(), expectedFolder);
    EXPECT_EQ(found->bold.filename(), "DejaVuSans-Bold.ttf");
  }
}

}  // namespace
}  // namespace frontend::sdl
