/*
 * Creates the login controller around the given SDK, then points the hooks of the shop offer and
 * the win popup at the social code.
 */
#include "social/social_start.h"

#include <utility>

#include "popups/ui_win_popup.h"
#include "progress/shop/ui_shop_popup_map.h"
#include "social/fb_share.h"
#include "social/fbmanager.h"
#include "social/m_facebook_controller.h"

namespace social {

void StartSocial(std::shared_ptr<AdNetworks::SocialSdk> sdk) {
  if (MFacebookController::Live()) return;
  MFacebookController::SetCollaborators(std::move(sdk));
  // Called for its effect: creating the controller runs AwakeSingleton, which takes the SDK set
  // just above.
  MFacebookController::instance();
  using progress::shop::UIShopPopupMap;
  UIShopPopupMap::socialLogin = [] {
    // Both branches end in the controller's Login; fbmanager is merely the way there while one
    // exists.
    if (fbmanager* map = fbmanager::Instance()) {
      map->Login();
    } else if (MFacebookController* controller = MFacebookController::instance()) {
      controller->Login();
    }
  };
  UIShopPopupMap::wasLoggedIn = fbmanager::AlreadyLoggedIn;
  popups::UIWinPopup::socialShare = FBShare::ShareBrag;
}

}  // namespace social
