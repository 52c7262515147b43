#pragma once

// Small builders for the play scene's interface objects (canvas units, origin at the centre of
// the 540 x 960 screen, y up), and the colours the interface shares.

#include <string>

#include "engine/math.h"
#include "engine/render.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

inline constexpr engine::Color kInterfaceCream = engine::Color::FromHex(0xfff8ec);
inline constexpr engine::Color kInterfaceChocolate = engine::Color::FromHex(0x5b2a0e);
inline constexpr engine::Color kInterfaceRim = engine::Color::FromHex(0x5b2a0e, 0.9f);

// An empty object under `parent` at `position`.
engine::GameObject* AddChild(const std::string& name, engine::Transform& parent, engine::Vector2 position);
// A picture ("" for a plain rectangle) that lets pointer hits through to what lies under it.
engine::Image* AddImage(const std::string& name, engine::Transform& parent, const std::string& sprite,
                        engine::Vector2 size, engine::Vector2 position);
// A rounded panel: a dark rim `rimWidth` wide around a face of colour `face`. Returns the rim.
engine::Image* AddRoundedPanel(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                               engine::Vector2 position, engine::Color face, float corner, float rimWidth);

}  // namespace game
