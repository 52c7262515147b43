#include "game/boosters/booster_bar.h"

namespace game {

Booster* Booster::instance = nullptr;

Booster* BuildBoosterBar(Board&, engine::Canvas&) {
  return nullptr;
}

}  // namespace game
