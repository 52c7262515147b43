// The mouse in window points to pointer events in screen pixels.
#include "frontend/sdl/pointer_events.h"

#include <gtest/gtest.h>

namespace frontend::sdl {
namespace {

TEST(PointerEvents, FlipsToABottomLeftOriginAndScalesToPixels) {
  using engine::PointerEventType;
  // The expected point is the centre of the window point's square, hence the added half: x becomes
  // (x + 0.5) * pixelsPerPoint, y becomes screenHeight - (y + 0.5) * pixelsPerPoint. At density 2,
  // (100, 100) gives 100.5 * 2 = 201 across and 1920 - 201 = 1719 up.
  const struct {
    const char* name;
    PointerEventType type;
    float x, y;
    float pixelsPerPoint;
    int screenHeight;
    float expectedX, expectedY;
  } cases[] = {
      {"top left pixel", PointerEventType::Down, 0, 0, 1, 960, 0.5f, 959.5f},
      {"bottom right pixel", PointerEventType::Up, 539, 959, 1, 960, 539.5f, 0.5f},
      {"middle, moving", PointerEventType::Move, 270, 480, 1, 960, 270.5f, 479.5f},
      {"high density display", PointerEventType::Down, 100, 100, 2, 1920, 201, 1719},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PointerEvent event =
        ToScreenPointer(c.type, c.x, c.y, c.pixelsPerPoint, c.pixelsPerPoint, c.screenHeight);
    EXPECT_EQ(event.type, c.type);
    EXPECT_FLOAT_EQ(event.screen.x, c.expectedX);
    EXPECT_FLOAT_EQ(event.screen.y, c.expectedY);
  }
}

}  // namespace
}  // namespace frontend::sdl
