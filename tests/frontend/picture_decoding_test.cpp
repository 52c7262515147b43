/*
 * Pins down what counts as a decodable picture and how pictures registered at run time are looked
 * up. The decoder is one setting for the whole process, so the first test installs it, uses it and
 * clears it again within one body. Registration hands back the name under which the bytes are
 * found.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/files.h"
#include "engine/runtime_pictures.h"
#include "frontend/sdl/picture_decoding.h"

namespace {

TEST(PictureDecodingTest, OnlyAWholePictureDecodes) {
  frontend::sdl::InstallPictureDecoder();
  std::optional<std::string> png =
      engine::files::ReadFile(std::string(CRUMBLIX_TEST_RESOURCES) + "/tileset/obstacles/cage_1.png");
  ASSERT_TRUE(png);
  std::optional<engine::PictureSize> size = engine::DecodePicture(*png);
  ASSERT_TRUE(size);
  EXPECT_GT(size->width, 0);
  EXPECT_GT(size->height, 0);
  // A PNG ends with a 12-byte IEND chunk, so cutting 13 bytes also damages the chunk before it; 8
  // bytes are the bare signature.
  for (size_t cut : {png->size() / 2, png->size() - 13, size_t{8}})
    EXPECT_FALSE(engine::DecodePicture(png->substr(0, cut))) << "cut at " << cut;
  EXPECT_FALSE(engine::DecodePicture("<html>not a picture</html>"));
  EXPECT_FALSE(engine::DecodePicture(""));
  engine::SetPictureDecoder({});
  EXPECT_FALSE(engine::DecodePicture(*png)) << "without a decoder nothing counts as a picture";
}

TEST(RuntimePicturesTest, EachRegistrationGetsAFreshNameAndForgetsTheOldOne) {
  std::string first = engine::RegisterRuntimePicture("Avatar", "one");
  std::string second = engine::RegisterRuntimePicture("Avatar", "two");
  EXPECT_NE(first, second);
  EXPECT_TRUE(engine::IsRuntimePictureName(second));
  EXPECT_EQ(engine::RuntimePictureBytes(first), nullptr);
  ASSERT_NE(engine::RuntimePictureBytes(second), nullptr);
  EXPECT_EQ(*engine::RuntimePictureBytes(second), "two");
  EXPECT_FALSE(engine::IsRuntimePictureName("Pictures/UI/Avatar"));
}

}  // namespace
