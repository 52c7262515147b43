/*
 * Builds the map's social widgets from game objects and components. AddSocialToMap finds the "Top"
 * group and places the fbmanager, the player's picture and the login button under it. The two
 * helpers only lay out and connect their widgets; what appears on them later is up to
 * UpdatePlayerIcon and PSFacebookLoginButton.
 */
#include "social/social_map.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "game/ui/interface_parts.h"
#include "localization/localizators.h"
#include "popups/player_texts.h"
#include "popups/popup_parts.h"
#include "social/fbmanager.h"
#include "social/ps_facebook_login_button.h"
#include "social/update_player_icon.h"

namespace social {

namespace {

using engine::Vector2;

// A third row under the map's side buttons (which sit at x = +-206 from y = -160, 104 apart).
constexpr float kRowY = -160 - 2 * 104;
// Used with both signs: the player's picture sits at (-206, -368) and the login button at (206,
// -368), as -160 - 208 = -368.
constexpr float kSideX = 206;
constexpr Vector2 kIconSize{78, 78};

void AddPlayerIcon(engine::Transform& top) {
  engine::GameObject* icon = game::AddChild("PlayerIcon", top, {-kSideX, kRowY});
  // The frame is 86 x 86 around a 78 x 78 picture with the same centre, which leaves a border of 4
  // on each side.
  engine::Image* frame =
      game::AddImage("Frame", icon->transform(), "", {kIconSize.x + 8, kIconSize.y + 8}, {0, 0});
  frame->color = engine::Color::FromHex(0xfffaf0);
  frame->cornerRadius = 16;
  engine::Image* picture =
      game::AddImage("Picture", icon->transform(), "Pictures/UI/Avatar", kIconSize, {0, 0});
  // The "Pictures/UI/Avatar" placeholder stays until UpdatePlayerIcon finds a profile picture for
  // this image.
  picture->gameObject()->AddComponent<UpdatePlayerIcon>()->spr = picture;
}

void AddLoginButton(engine::Transform& top) {
  engine::GameObject* holder = game::AddChild("FacebookLoginButton", top, {kSideX, kRowY});
  auto* login = holder->AddComponent<PSFacebookLoginButton>();
  login->remoteStateDefault = true;
  engine::Button* button =
      popups::AddPictureButton("FacebookLogin", holder->transform(), "Pictures/UI/SocialLogin", kIconSize,
                               {0, 0}, [login] { login->Login(); });
  engine::Text* label =
      popups::AddLabel("Label", button->transform(), popups::PlayerText("txt_social_login"), 20, {0, -42});
  label->size = {110, 28};
  label->bold = true;
  label->outlineColor = game::kInterfaceChocolate;
  NimboLocalization::LocalizeText(*label, "txt_social_login");
  // Has to be set before Hide below, which acts on bt and does nothing while it is empty.
  login->bt = button->gameObject();
  // Hidden until this run's remote values say otherwise.
  login->Hide();
}

}  // namespace

void AddSocialToMap() {
  engine::GameObject* topObject = engine::GameObject::Find("Top");
  if (!topObject) return;
  engine::Transform& top = topObject->transform();
  // The map's social part first, so the icon finds the stored picture when it starts.
  engine::GameObject::Create("Social", &top)->AddComponent<fbmanager>();
  AddPlayerIcon(top);
  AddLoginButton(top);
}

}  // namespace social
