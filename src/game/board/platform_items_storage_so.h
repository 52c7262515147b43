#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/enums.h"

namespace game {

struct PLatformItemRecord {
  ITEM_TYPE itemType = ITEM_TYPE::NONE;
  std::string itemSpiteAndroid;  // picture resource names
  std::string itemSpiteIos;
};

// A build's replacement pictures, by piece kind.
struct PlatformItemsStorageSO {
  std::vector<PLatformItemRecord> m_items;

  // The picture of the first record of this kind, for the platform the game runs on.
  std::optional<std::string> FindSpriteByItemType(ITEM_TYPE kind) const;
};

}  // namespace game
