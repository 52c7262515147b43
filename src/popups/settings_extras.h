#pragma once

#include <functional>

#include "engine/math.h"

namespace engine {
class Transform;
}

namespace popups {

// Rows that layers above the popups add to the settings popups (the privacy buttons): each
// registered builder is handed the panel, its size and the centre of the row left free for it.
using SettingsExtrasBuilder =
    std::function<void(engine::Transform& panel, engine::Vector2 panelSize, engine::Vector2 rowCentre)>;
void SetSettingsExtras(SettingsExtrasBuilder builder);
// Called by the settings popups' builders.
void AddSettingsExtras(engine::Transform& panel, engine::Vector2 panelSize, engine::Vector2 rowCentre);

}  // namespace popups
