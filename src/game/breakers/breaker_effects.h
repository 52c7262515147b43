#pragma once

// What the breakers look like going off: named one-shot particle effects in the piece's colour,
// stripes that sweep along the blasted lines, and a glow on the pieces a rainbow is about to take.
// None of it changes the rules; headless runs build the same objects and draw nothing.

#include <cstdint>
#include <string>

#include "engine/math.h"

namespace game {

class Item;

// A named burst ("Effects/Explosion (Blue)") at a world point, tinted with a cookie colour (0:
// white).
void PlayEffect(const std::string& name, engine::Vector3 at, int32_t color, float size = 1);
// A stripe that grows from the piece along its row (horizontal) or column, three cells wide when
// `big`, and fades out within a second.
void StripeSweep(const Item& piece, bool horizontal, bool big);
// A glow over a piece that a rainbow clear is about to take; it goes with the piece.
void LightUp(Item& piece);

}  // namespace game
