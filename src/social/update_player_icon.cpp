/*
 * Finds the profile picture to show and puts its name on an image, at Start and whenever the
 * controller raises onLoginSuccess.
 */
#include "social/update_player_icon.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "kit/nimbo_logger.h"
#include "social/fbmanager.h"
#include "social/m_facebook_controller.h"

namespace social {

void UpdatePlayerIcon::Start() {
  if (!spr) spr = gameObject()->GetComponent<engine::Image>();
  Apply();
  if (MFacebookController* controller = MFacebookController::instance())
    token_ = controller->onLoginSuccess.Add([this] { Apply(); });
}

void UpdatePlayerIcon::OnDestroy() {
  if (MFacebookController* controller = MFacebookController::Live(); controller && token_)
    controller->onLoginSuccess.Remove(token_);
}

void UpdatePlayerIcon::Apply() {
  if (!spr) return;
  fbmanager* map = fbmanager::Instance();
  MFacebookController* controller = MFacebookController::Live();
  // After a login this is the new picture only if fbmanager's handler has already run;
  // AddSocialToMap creates fbmanager before the icon.
  if (map && map->playertexture) {
    spr->sprite = map->playertexture->name;
  } else if (controller && controller->loggedUser && controller->loggedUser->avatar) {
    spr->sprite = controller->loggedUser->avatar->name;
  } else {
    NimboLogger::Log("Its null");
    // With neither source the image keeps its present sprite and colour.
    return;
  }
  spr->color = engine::Color::white();
}

}  // namespace social
