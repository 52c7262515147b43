#pragma once

// The level popup's line of objectives in the player's language ("Red cookies: 12, Waffles: 30"),
// made from the level's objectives instead of the level file's English sentence.

#include <string>

namespace game {
class LevelLoader;
}

namespace progress {

std::string ObjectivesText(const game::LevelLoader& level);

}  // namespace progress
