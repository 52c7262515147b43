/*
 * Presents a won level and then leads on to the map. Start reads the result from the board, fills
 * in the texts, hides the stars and buttons, gives back the life and starts ShowStars. That
 * coroutine reveals the earned stars one at a time, asks the board for ads and shows the buttons
 * last. MapAutoPopup then stores the next level for the map and starts the transition.
 */
#include "popups/ui_win_popup.h"

#include <algorithm>
#include <string>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "game/board/board.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "game/turn/level_result.h"
#include "game/ui/ui_top.h"
#include "popups/call_outs.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/scene_transition.h"
#include "popups/waiting_for_player.h"
#include "progress/lives/lives.h"

namespace popups {

namespace {

constexpr float kStarExplodeSize = 1.4f;
constexpr float kStarExplodeSeconds = 0.7f;

void Show(engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

// The effect is a child of the star, so it appears at the star's place and shares its fate.
void StarExplode(engine::Image& star) {
  engine::GameObject* effectObject = engine::GameObject::Create("StarExplode", &star.transform());
  auto* effect = effectObject->AddComponent<engine::ParticleEffect>();
  effect->effect = "StarExplode";
  effect->color = engine::Color::FromHex(0xffd54a);
  effect->size = kStarExplodeSize;
  effect->duration = kStarExplodeSeconds;
}

}  // namespace

void UIWinPopup::Start() {
  engine::GameObject* boardObject = engine::GameObject::Find("Board");
  board_ = boardObject ? boardObject->GetComponent<game::Board>() : nullptr;
  const game::LevelLoader& level = game::LevelLoader::instance();
  const game::Configure& configure = game::Configure::instance();
  level_ = level.level;
  // A missing board counts as zero stars and zero score, so the popup still runs through to its
  // buttons.
  int32_t stars = board_ ? board_->star : 0;
  if (levelText) levelText->text = PlayerText("txt_level", std::to_string(level_));
  for (engine::Image* star : {star1.get(), star2.get(), star3.get()}) Show(star, false);
  // Zero to three stars select pictures 1 to 4, so two stars give picture 3. The clamp keeps other
  // counts inside that range.
  if (cake) cake->sprite = game::UITop::CakePicture(level.cake, std::clamp(stars, 0, 3) + 1);
  if (buttonRow) buttonRow->SetActive(false);
  if (bonusText) bonusText->text = std::to_string(game::StarBonus(stars, configure));
  if (scoreText) scoreText->text = std::to_string(board_ ? board_->score : 0);
  if (buttonText && level_ == configure.maxLevel) buttonText->text = PlayerText("txt_close");
  // The life spent to enter the level comes back (and is stored at once).
  progress::AddLife(1);
  StartCoroutine(ShowStars());
}

engine::Routine UIWinPopup::ShowStars() {
  SequenceHold hold;  // the player watches until the buttons show
  co_await engine::WaitForSeconds{kBeforeStars};
  int32_t stars = board_ ? board_->star : 0;
  // The stars are held as Refs because the loop waits between them, and each is looked up again
  // only when its turn comes.
  engine::Ref<engine::Image> shown[] = {star1, star2, star3};
  for (int32_t k = 0; k < std::min(stars, 3); ++k) {
    // Two stars play "Star1Audio", pause, then play "Star2Audio"; there is no pause before the
    // first. The sound plays even if a star's image isn't set.
    if (k > 0) co_await engine::WaitForSeconds{kBetweenStars};
    if (engine::Image* star = shown[k].get()) {
      Show(star, true);
      StarExplode(*star);
    }
    PlayCue("Star" + std::to_string(k + 1) + "Audio");
  }
  if (stars > 0) co_await engine::WaitForSeconds{kBeforeInterstitial};
  if (board_) board_->ShowAds();
  co_await engine::WaitForSeconds{kBeforeButtons};
  // The row stays hidden until now, so the player can't leave by its buttons before the stars and
  // the ads call.
  if (buttonRow) buttonRow->SetActive(true);
}

void UIWinPopup::MapAutoPopup() {
  // A second tap would otherwise ask for the review check and the scene change again.
  if (leaving_) return;
  leaving_ = true;
  // Winning level 4 sets autoPopup to 5, before the transition begins.
  game::Configure::instance().autoPopup = level_ + 1;
  CallOuts::instance().ShowReviewCheck(kReviewCheck, kReviewCheckDelay);
  if (auto* popup = gameObject()->GetComponent<Popup>()) popup->ButtonClickAudio();
  if (SceneTransition* change = toMap.get()) change->PerformTransition();
}

void UIWinPopup::ShareOnFacebook() {
  engine::Debug::Log("ShareOnFacebookClicked");
  // The share callback is optional; without one a tap is only logged.
  if (socialShare) socialShare();
}

}  // namespace popups
