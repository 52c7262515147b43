#include "frontend/sdl/pointer_events.h"

namespace frontend::sdl {

engine::PointerEvent ToScreenPointer(engine::PointerEventType type, float windowX, float windowY,
                                     float pixelsPerPointX, float pixelsPerPointY, int screenHeight) {
  // The middle of the pixel the pointer is on.
  float x = (windowX + 0.5f) * pixelsPerPointX;
  float y = (windowY + 0.5f) * pixelsPerPointY;
  return {type, {x, static_cast<float>(screenHeight) - y}};
}

}  // namespace frontend::sdl
