#pragma once

// The shop's part of the game's start: the store (the simulated one, steered by the services
// script's "store" section), the kept SubscriptionControl and InAppManager, and the templates of
// the shop's popups and the store's sheet.

namespace NimboKit {
class ServicesScript;
}

namespace progress::shop {

// Once per run; later calls only register the templates again.
void CreateShopObjects(const NimboKit::ServicesScript& script);
// The window calls this before: every purchase then shows the store's confirmation sheet, which
// headless runs show only when the script asks for it.
void ShowStoreSheetForEveryPurchase();

}  // namespace progress::shop
