#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/render.h"
#include "engine/world.h"
#include "frontend/sdl/offscreen_target.h"
#include "frontend/sdl/sdl_session.h"

namespace frontend_test {

// Test pictures, written to a scratch resources folder:
//   Pictures/Test/red, Pictures/Test/white      plain squares
//   Pictures/Test/quarters  top left red, top right green, bottom left blue, bottom right white
//   Pictures/Test/checker   a 10 x 10 checkerboard of black and white squares
//   Pictures/Test/broken    not an SVG at all
inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kBlack{0, 0, 0, 1};

// An offscreen SDL session, a world with a black main camera (orthographic size 5 at the
// origin) and a scratch resources folder; each test draws with Draw() and reads pixels.
class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  engine::Camera& camera() { return *camera_; }
  // Draws the world on a width x height target and keeps it for reading.
  void Draw(int width = 540, int height = 960);
  engine::Color Pixel(float x, float y) const;
  // Pixels of the last drawing that differ from the background, inside [x0, x1) x [y0, y1).
  std::vector<std::pair<int, int>> LitPixels(int x0, int y0, int x1, int y1) const;

  engine::SpriteRenderer* AddSprite(const std::string& picture, engine::Vector3 position,
                                    engine::Vector2 size = {1, 1});
  engine::Canvas* AddCanvas(int sortingOrder = 0);
  engine::Image* AddImage(engine::Canvas& canvas, engine::Vector2 position, engine::Vector2 size,
                          engine::Color color);
  engine::Text* AddText(engine::Canvas& canvas, const std::string& words, engine::Vector2 size,
                        float fontSize);

  static std::filesystem::path& resources();

 private:
  static std::unique_ptr<frontend::sdl::SdlSession>& session();
  std::unique_ptr<engine::World> world_;
  engine::Camera* camera_ = nullptr;
  std::unique_ptr<frontend::sdl::OffscreenTarget> target_;
};

// Colours match when every channel is within `tolerance`.
::testing::AssertionResult ColorNear(engine::Color actual, engine::Color expected, float tolerance = 0.06f);

}  // namespace frontend_test
