/*
 * Keeps the popup names in one place, so registering and finding use the same text.
 */
#pragma once

namespace progress::shop {

inline constexpr const char* kShopPopupMap = "ShopPopupMap";
inline constexpr const char* kShopPopupPlay = "ShopPopupPlay";
inline constexpr const char* kStoreSheet = "StoreSheet";

}  // namespace progress::shop
