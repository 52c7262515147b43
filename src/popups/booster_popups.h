#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/enums.h"
#include "popups/rewarded_video_source.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class Booster;
}

namespace popups {

// A booster's purchase popup: title, picture, two packages with amount and price, a package
// for a video, and a close button, run by UIBoosterPopup.
engine::GameObject* BuildBoosterPopup(const std::string& name, game::BOOSTER_TYPE booster,
                                      engine::Transform* parent);
// The play scene's coin shop, run by UIShopPopupPlay: this first form shows the coins only; the
// shop installs its full popup with SetShopPopupPlayBuilder, used from then on.
engine::GameObject* BuildShopPopupPlay(engine::Transform* parent);
void SetShopPopupPlayBuilder(std::function<engine::GameObject*(engine::Transform*)> builder);
// Registers the templates of the eight booster popups and of the play scene's coin shop.
void RegisterBoosterPopupTemplates();
std::vector<std::string> BoosterPopupTemplateNames();

// Gives the bar an opener for each booster's purchase popup, on the object "Booster Popup
// Openers". Each opened popup opens the coin shop when coins run short and takes its videos from
// `videos`.
void AttachBoosterPopups(game::Booster& bar,
                         std::shared_ptr<RewardedVideoSource> videos = DefaultRewardedVideoSource());

}  // namespace popups
