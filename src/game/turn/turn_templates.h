#pragma once

namespace game {

// Registers the templates the turn loop instantiates: the gold star that flies from the moves to
// each cookie of the finishing play. Registering again replaces it with an identical one.
void RegisterTurnTemplates();

}  // namespace game
