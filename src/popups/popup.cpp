/*
 * Runs a popup's life on screen. Open puts a dimming layer beside the popup under the same parent
 * and starts two tweens, whose handles IsAnimating reads together with closing_. Close fades the
 * layer out and schedules the removal of both objects, so a closing popup still exists for a short
 * while and counts as animating until it is gone.
 */
#include "popups/popup.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/board/board.h"
#include "game/configure.h"
#include "popups/audio/audio_manager.h"

namespace popups {

namespace {

// The layer reaches past the reference canvas, so wider or taller windows are covered too.
constexpr float kBackgroundReach = 2;
constexpr float kGrowFrom = 0.85f;

}  // namespace

// With neither a board nor an audio manager the cue is dropped silently.
void PlayCue(std::string_view cue) {
  engine::GameObject* object = engine::GameObject::Find("Board");
  if (auto* board = object ? object->GetComponent<game::Board>() : nullptr) {
    board->PlaySound(cue);
  } else if (AudioManager* audio = AudioManager::instance()) {
    audio->PlayCue(cue);
  }
}

void Popup::Open() {
  engine::Transform* parent = transform().parent();
  engine::GameObject* background = engine::GameObject::Create("PopupBackground", parent);
  auto* image = background->AddComponent<engine::Image>();
  // Takes the full colour but starts at zero alpha, so the fade below runs from invisible to
  // backgroundColor.a, 0.6 by default.
  image->color = backgroundColor;
  image->color.a = 0;
  image->size = {engine::Canvas::kReferenceWidth * kBackgroundReach,
                 engine::Canvas::kReferenceHeight * kBackgroundReach};
  m_background = background;
  transform().SetAsLastSibling();  // drawn over its dimming layer
  const game::Configure& times = game::Configure::instance();
  fadeIn_ =
      engine::tween::Fade(*image, backgroundColor.a, times.popupFadeInTime).SetEase(engine::Ease::Linear);
  // Replaces the scale of one that PopupOpener sets before calling Open. OutBack overshoots 1
  // slightly before settling there.
  transform().localScale = {kGrowFrom, kGrowFrom, 1};
  growIn_ = engine::tween::Scale(transform(), 1.0f, times.popupGrowTime).SetEase(engine::Ease::OutBack);
}

bool Popup::IsAnimating() const {
  return closing_ || fadeIn_.IsActive() || growIn_.IsActive();
}

bool Popup::AnyAnimating() {
  for (const auto& object : engine::World::Current().objects()) {
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    if (auto* popup = object->GetComponent<Popup>(); popup && popup->IsAnimating()) return true;
  }
  return false;
}

void Popup::Close() {
  // closing_ is never reset, so a second click cannot start another fade or removal.
  if (closing_) return;
  closing_ = true;
  if (auto* animator = gameObject()->GetComponent<engine::Animator>(); animator && animator->state == "Open")
    animator->Play("Close");
  if (engine::GameObject* background = m_background.get()) {
    if (auto* image = background->GetComponent<engine::Image>())
      engine::tween::Fade(*image, 0, game::Configure::instance().popupFadeOutTime)
          .SetEase(engine::Ease::Linear);
    // The layer is a sibling, not a child, so it needs its own Destroy. A popupFadeOutTime above
    // kRemoveAfterSeconds would be cut short.
    engine::GameObject::Destroy(background, kRemoveAfterSeconds);
  }
  engine::GameObject::Destroy(gameObject(), kRemoveAfterSeconds);
}

void Popup::ButtonClickAudio() {
  PlayCue("ButtonClickAudio");
}

}  // namespace popups
