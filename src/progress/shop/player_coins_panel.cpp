/*
 * Writes the coin balance as plain digits, leaving the label unchanged while it or GameData is
 * absent.
 */
#include "progress/shop/player_coins_panel.h"

#include <string>

#include "engine/render.h"
#include "progress/coins.h"
#include "progress/game_data.h"

namespace progress::shop {

void PlayerCoinsPanel::Refresh() {
  if (amount && GameData::instance()) amount->text = std::to_string(CoinBalance());
}

}  // namespace progress::shop
