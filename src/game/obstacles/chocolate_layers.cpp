#include "game/board/item.h"
#include "game/item_kinds.h"

// A hit chocolate steps down one layer; five- and six-layer chocolate goes at the first hit.

namespace game {

namespace {

constexpr int32_t kMostLayersThatStepDown = 4;

}  // namespace

ITEM_TYPE Item::LayerBelow() const {
  int32_t layers = ChocolateLayers(type);
  if (layers < 2 || layers > kMostLayersThatStepDown) return ITEM_TYPE::NONE;
  return ChocolateOfLayers(layers - 1);
}

}  // namespace game
