#pragma once

// `crumblix-sim play --begin A,B`: the start-of-level boosters chosen for the level, as the
// level popup chooses them in the game.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "game/enums.h"

namespace app {

class PlaySession;

// The boosters named; what is wrong with the first name that is not a start-of-level booster.
std::optional<std::string> ParseStartBoosters(const std::vector<std::string>& names,
                                              std::vector<game::BOOSTER_TYPE>& chosen);

// Chooses each booster that is in stock; one without stock is refused (a line on `err` and a
// "refused" trace event) and nothing is spent for it. The board spends the chosen ones as it
// builds the level.
void ChooseStartBoosters(PlaySession& session, const std::vector<game::BOOSTER_TYPE>& chosen, std::FILE* err);

}  // namespace app
