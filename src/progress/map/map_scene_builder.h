#pragma once

namespace progress {

// Builds the map scene in the current world: the camera, the canvas "Canvas" with the object
// "MapScene" (its scrolled content: the pictures, the road and the buttons "Level1" ...
// "Level100" under "Levels", and the marker "Person"), the top bar (the life bar "LifeBar"
// with "LifeButton", the star total, "CoinButton"), the side buttons ("DailyRewardsButton",
// "LuckySpinButton", "PackageButton", "MapSettingsButton"), "FoundTargetButton" and the map's
// tutorial "Help". The level and life popups open from templates it registers.
void BuildMapScene();

}  // namespace progress
