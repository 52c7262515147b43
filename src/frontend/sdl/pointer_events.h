#pragma once

#include "engine/input.h"

namespace frontend::sdl {

// The mouse as a finger: a pointer at window point (x, y) (origin top left, y down) becomes a
// pointer event in screen pixels (origin bottom left, y up). `pixelsPerPoint` maps window
// points to drawable pixels on high-density displays.
engine::PointerEvent ToScreenPointer(engine::PointerEventType type, float windowX, float windowY,
                                     float pixelsPerPointX, float pixelsPerPointY, int screenHeight);

}  // namespace frontend::sdl
