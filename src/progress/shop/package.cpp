/*
 * Copies the booster counts from GameData into their labels when Refresh runs; a count that
 * changes later shows only after another call.
 */
#include "progress/shop/package.h"

#include <string>

#include "engine/render.h"
#include "progress/game_data.h"

namespace progress::shop {

void Package::Refresh() {
  GameData* data = GameData::instance();
  if (!data) return;
  // A label that was never assigned is skipped and the others still update; a count of 3 is
  // written as "x3".
  auto show = [](engine::Ref<engine::Text>& label, int32_t count) {
    if (label) label->text = "x" + std::to_string(count);
  };
  show(singleBreaker, data->GetSingleBreaker());
  show(rowBreaker, data->GetRowBreaker());
  show(colBreaker, data->GetColumnBreaker());
  show(rainbowBreaker, data->GetRainbowBreaker());
  show(ovenBreaker, data->GetOvenBreaker());
  show(beginFiveMoves, data->GetBeginFiveMoves());
  show(beginRainbow, data->GetBeginRainbow());
  show(beginBombBreaker, data->GetBeginBombBreaker());
}

}  // namespace progress::shop
