/*
 * Reports the social login and what the map shows of it. The controller may be absent, while the
 * login count, the earlier-login flag and the stored picture are asked of static functions and so
 * are reported either way.
 */
#include "app/sim/session_social_state.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/runtime_pictures.h"
#include "social/fbmanager.h"
#include "social/m_facebook_controller.h"
#include "social/profile_picture.h"
#include "social/ps_facebook_login_button.h"

namespace app {

namespace {

using nlohmann::ordered_json;

ordered_json MapState() {
  // Each lookup depends on the one before, so a missing object anywhere leaves the final pointer
  // null instead of failing.
  engine::GameObject* icon = engine::GameObject::Find("PlayerIcon");
  auto* picture = icon ? icon->transform().Find("Picture") : nullptr;
  auto* image = picture ? picture->gameObject()->GetComponent<engine::Image>() : nullptr;
  engine::GameObject* holder = engine::GameObject::Find("FacebookLoginButton");
  auto* button = holder ? holder->GetComponent<social::PSFacebookLoginButton>() : nullptr;
  // Null when neither part is found. With one of them present, the flag of the other reads false.
  if (!image && !button) return nullptr;
  return {{"pictureShown", image && engine::IsRuntimePictureName(image->sprite)},
          {"loginButtonShown", button && button->State()}};
}

}  // namespace

ordered_json SocialStateJson() {
  social::MFacebookController* controller = social::MFacebookController::Live();
  ordered_json state;
  // Without a live controller both login flags are false.
  state["loggedIn"] = controller && controller->isLoggedIn();
  state["loggedUser"] = controller && controller->loggedUser.has_value();
  state["loginsCount"] = social::MFacebookController::successfullLoginsCount();
  state["alreadyLoggedIn"] = social::fbmanager::AlreadyLoggedIn();
  state["pictureStored"] = social::ProfilePicture::StoredIsReadable();
  state["map"] = MapState();
  return state;
}

}  // namespace app
