#pragma once

// The settings popup's language row: a button with the language's own name that steps to the
// next language, and beside it an arrow that opens the list of every offered language.

#include "engine/math.h"

namespace engine {
class Transform;
}

namespace popups {

inline constexpr engine::Vector2 kLanguageRowSize{360, 112};

// Builds the row centred on `at` of the panel; the list opens over the whole panel.
void AddLanguagePickers(engine::Transform& panel, engine::Vector2 panelSize, engine::Vector2 at);

}  // namespace popups
