/*
 * Looks up a kind's replacement picture by linear scan; platforms other than the iPhone player get
 * the Android name, and nullopt means no record.
 */
#include "game/board/platform_items_storage_so.h"

#include "engine/application.h"

namespace game {

std::optional<std::string> PlatformItemsStorageSO::FindSpriteByItemType(ITEM_TYPE kind) const {
  for (const PLatformItemRecord& record : m_items) {
    if (record.itemType != kind) continue;
    bool ios = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    return ios ? record.itemSpiteIos : record.itemSpiteAndroid;
  }
  return std::nullopt;
}

}  // namespace game
