/*
 * Builds a sheet of three buttons on its own canvas and turns the button pressed into a login
 * outcome. The answer sits in one shared slot, which the buttons and the OpenSheet component reach
 * through the same finish function. The first to finish empties the slot, has the sheet destroyed
 * and gives the answer. UseSocialLoginSheet connects this to the simulated SDK, whose logins then
 * end here instead of by script.
 */
#include "ads/social_login_sheet.h"

#include <memory>
#include <utility>

#include "ads/ads_start.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "game/ui/interface_parts.h"
#include "popups/player_texts.h"
#include "popups/popup_parts.h"

namespace AdNetworks {

namespace {

// Also the key by which a new login finds the sheet still open, so the name must stay unique in
// the scene.
constexpr const char* kSheetName = "[_] SocialLoginSheet";
constexpr int kSortingOrder = 1000;
constexpr engine::Vector2 kLoginSheetPanel{460, 480};

// Holds how an open sheet ends when a new login replaces it.
class OpenSheet : public engine::Component {
 public:
  std::function<void()> cancel;
};

}  // namespace

void ShowSocialLoginSheet(std::function<void(SimulatedSocialScript::Outcome)> answer) {
  using Outcome = SimulatedSocialScript::Outcome;
  // A sheet still open is answered as cancelled: every login ends exactly once.
  if (engine::GameObject* open = engine::GameObject::Find(kSheetName)) {
    // Has to come before the new root is created, since both carry the same name and Find could
    // return the new one.
    if (auto* sheet = open->GetComponent<OpenSheet>(); sheet && sheet->cancel) sheet->cancel();
  }
  engine::GameObject* root = engine::GameObject::Create(kSheetName);
  // Keeps the sheet through a scene change, so the login under way can still be answered.
  engine::GameObject::DontDestroyOnLoad(root);
  root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  engine::Transform& at = root->transform();
  engine::Image* shade = game::AddImage("Shade", at, "", {4000, 4000}, {0, 0});
  shade->color = engine::Color::FromHex(0x101820, 0.7f);
  // The shade reaches far beyond the panel and catches taps beside it, which would otherwise go to
  // the game below.
  shade->raycastTarget = true;
  engine::Image* panel = game::AddImage("Panel", at, "", kLoginSheetPanel, {0, 0});
  panel->color = engine::Color::FromHex(0xf4f6fb);
  panel->cornerRadius = 24;
  engine::Text* title =
      popups::AddLabel("Title", at, popups::PlayerText("txt_social_sheet_title"), 32, {0, 170});
  title->size = {420, 50};
  title->color = engine::Color::FromHex(0x23324f);
  title->outlineColor = engine::Color::FromHex(0xf4f6fb, 0);
  engine::Text* text =
      popups::AddLabel("Text", at, popups::PlayerText("txt_social_sheet_text"), 24, {0, 100});
  text->size = {420, 70};
  text->color = engine::Color::FromHex(0x23324f);
  text->outlineColor = engine::Color::FromHex(0xf4f6fb, 0);

  // Shared because each button holds its own copy of finish, and all copies must see the slot
  // become empty.
  auto pending = std::make_shared<std::function<void(Outcome)>>(std::move(answer));
  auto finish = [pending, root](Outcome outcome) {
    // The answer is taken out before anything else, so a second finish, even one from inside the
    // callback, finds an empty slot and answers nobody.
    std::function<void(Outcome)> done = std::move(*pending);
    *pending = nullptr;
    engine::GameObject::Destroy(root);
    if (done) done(outcome);
  };
  popups::AddButton("SocialTestUserButton", at, popups::PlayerText("txt_social_sheet_test_user"), {0, 10},
                    {340, 72}, popups::kBlueButton, [finish] { finish(Outcome::Ok); });
  popups::AddButton("SocialCancelButton", at, popups::PlayerText("txt_social_sheet_cancel"), {0, -80},
                    {340, 72}, popups::kPinkButton, [finish] { finish(Outcome::Cancel); });
  popups::AddButton("SocialFailButton", at, popups::PlayerText("txt_social_sheet_fail"), {0, -170}, {340, 72},
                    popups::kPinkButton, [finish] { finish(Outcome::Fail); });
  root->AddComponent<OpenSheet>()->cancel = [finish] { finish(Outcome::Cancel); };
}

bool ShowSocialLoginSheetSample(const std::string& name) {
  if (name != "SocialLoginSheet") return false;
  ShowSocialLoginSheet([](SimulatedSocialScript::Outcome) {});
  return true;
}

void UseSocialLoginSheet() {
  SimulatedSocialSdk::UseLoginSheet(ShowSocialLoginSheet);
}

}  // namespace AdNetworks
