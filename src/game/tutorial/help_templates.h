#pragma once

// The tutorial overlay templates ("Prefabs/PlayScene/Help/Level1Step1" ...): a dimming mask with a
// hole over what the step is about, a panel with the instruction text, an arrow, and the step's
// "Next" and "Skip" buttons.

#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace GameHelp {

// Object names of an overlay's controls.
inline constexpr std::string_view kNextButtonName = "Next";
inline constexpr std::string_view kSkipButtonName = "Skip";
// The skip button's words on a tip after which the player just plays: it is the way on there.
inline constexpr std::string_view kGoOnLabel = "Got it!";
inline constexpr std::string_view kMaskName = "Mask";
inline constexpr std::string_view kArrowPicture = "Pictures/Tutorial/Arrow";

// Registers every overlay template with the engine's resources (again is harmless).
void RegisterHelpTemplates();

// Builds the overlay of a template under `parent`, named after it ("Level 1 Step 2"), at scale
// one; null (logged) when there is no such template.
engine::GameObject* CreateOverlay(const std::string& templateName, engine::Transform* parent);

// The control of an overlay: "next", "skip" or "mask" (a piece of the dimming mask); null when
// the overlay has none.
engine::Button* OverlayControl(engine::GameObject& overlay, std::string_view control);
// A canvas point on the screen where a press reaches that control (for the sim and tests);
// none when the overlay has no such control or nothing of it can be reached.
std::optional<engine::Vector2> ControlPressPoint(engine::GameObject& overlay, std::string_view control);

}  // namespace GameHelp
