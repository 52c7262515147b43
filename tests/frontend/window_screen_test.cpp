// The window tells the engine its size again whenever it changes shape, so the scenes refit.
#include "frontend/sdl/window_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "render_test_scene.h"

namespace frontend_test {
namespace {

class WindowScreen : public RenderTest {
 protected:
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    engine::Screen::SetSize(540, 960);
    engine::Screen::SetDpi(0);
    RenderTest::TearDown();
  }
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(WindowScreen, ResizingTheWindowResizesTheScreen) {
  // A software window surface: a hardware one would load the system's GL libraries, which keep
  // allocations the leak checker reports.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = SDL_CreateWindow("resize", 0, 0, 540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window_) << SDL_GetError();
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_TRUE(renderer_) << SDL_GetError();
  frontend::sdl::MeasureWindowScreen(window_, renderer_, true);
  EXPECT_EQ(engine::Screen::width(), 540);
  EXPECT_EQ(engine::Screen::height(), 960);
  const struct {
    const char* name;
    int width, height;
  } shapes[] = {{"tall phone", 443, 960}, {"tablet", 720, 960}, {"landscape", 960, 540}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    SDL_SetWindowSize(window_, shape.width, shape.height);
    SDL_PumpEvents();
    frontend::sdl::PointScale scale = frontend::sdl::MeasureWindowScreen(window_, renderer_, true);
    EXPECT_EQ(engine::Screen::width(), shape.width);
    EXPECT_EQ(engine::Screen::height(), shape.height);
    EXPECT_FLOAT_EQ(scale.x, 1);
    engine::Vector2 canvas = engine::Screen::CanvasSize();
    EXPECT_GE(canvas.x, 539.9f) << "the whole 540 x 960 reference stays in view";
    EXPECT_GE(canvas.y, 959.9f);
  }
}

}  // namespace
}  // namespace frontend_test
