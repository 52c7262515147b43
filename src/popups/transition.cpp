/*
 * Covers the screen with a single coloured image during scene changes and at start-up. The static
 * entry points instantiate the canvas through Create, which keeps it across scene loads, and then
 * either start the Fade coroutine or mark the canvas as a cover. A cover is driven by Update
 * instead, which waits for its owner to clear isShow. Both paths write the opacity through
 * SetAlpha and end by destroying the canvas.
 */
#include "popups/transition.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "kit/scene_search.h"

namespace popups {

namespace {

// The picture reaches past the reference canvas, so wider or taller windows are covered too.
constexpr float kReach = 3;

engine::GameObject* BuildLoadingCanvas(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("LoadingCanvas", parent);
  root->AddComponent<engine::Canvas>()->sortingOrder = Transition::kSortingOrder;
  engine::GameObject* fadeObject = engine::GameObject::Create("Fade", &root->transform());
  auto* fade = fadeObject->AddComponent<engine::Image>();
  fade->size = {engine::Canvas::kReferenceWidth * kReach, engine::Canvas::kReferenceHeight * kReach};
  fade->color = engine::Color::black();
  fade->color.a = 0;
  // It takes the taps meant for what lies under it.
  fade->raycastTarget = true;
  auto* transition = root->AddComponent<Transition>();
  transition->fade = fade;
  return root;
}

}  // namespace

void RegisterTransitionTemplate() {
  engine::Resources::RegisterTemplate(Transition::kTemplate, BuildLoadingCanvas);
}

Transition* Transition::Create(engine::Color color) {
  // Registering on first use means a caller need not have registered the template beforehand.
  if (!engine::Resources::HasTemplate(kTemplate)) RegisterTransitionTemplate();
  engine::GameObject* canvas = engine::Resources::Instantiate(kTemplate);
  if (!canvas) return nullptr;
  // Fade runs on this canvas, so it has to outlive the scene it replaces; otherwise the coroutine
  // would end with the old scene and the fade-out would never come.
  engine::GameObject::DontDestroyOnLoad(canvas);
  auto* transition = canvas->GetComponent<Transition>();
  if (transition && transition->fade) {
    transition->fade->color = color;
    // The caller's colour brings its own alpha, so it is reset here for the fade to start from
    // clear. CreateCover raises it to 1 afterwards.
    transition->SetAlpha(0);
  }
  return transition;
}

void Transition::LoadLevel(const std::string& scene, float duration, engine::Color color, float waiting) {
  if (Transition* transition = Create(color))
    transition->StartCoroutine(transition->Fade(scene, duration, waiting));
}

void Transition::ShowLoadingScreen(float duration, engine::Color color, float waiting) {
  if (Transition* transition = Create(color))
    transition->StartCoroutine(transition->Fade("", duration, waiting));
}

Transition* Transition::CreateCover(engine::Color color) {
  Transition* transition = Create(color);
  if (!transition) return nullptr;
  transition->isAutoHide = true;
  transition->isShow = true;
  transition->SetAlpha(1);
  return transition;
}

// Stays true after the picture has turned clear, until the canvas is destroyed kRemoveAfterSeconds
// later.
bool Transition::IsRunning() {
  return NimboKit::FindActiveComponent<Transition>() != nullptr;
}

void Transition::SetAlpha(float alpha) {
  if (engine::Image* image = fade.get()) image->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

void Transition::Update() {
  // Canvases made for a fade leave isAutoHide false, so Update doesn't fight the coroutine over
  // the alpha. hiding_ lets the tween and the delayed destroy start just once.
  if (!isAutoHide || hiding_) return;
  if (isShow) {
    SetAlpha(1);
    return;
  }
  hiding_ = true;
  if (engine::Image* image = fade.get())
    engine::tween::Fade(*image, 0, kAutoHideFadeSeconds).SetEase(engine::Ease::Linear);
  engine::GameObject::Destroy(gameObject(), kAutoHideFadeSeconds);
}

// The scene name is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Routine Transition::Fade(std::string scene, float duration, float waiting) {
  float half = std::max(duration / 2, 0.0f);
  float alpha = 0;
  while (alpha < 1) {
    // With duration 1, half is 0.5, so a frame of 0.125 s adds 0.25 and the fourth step is opaque.
    // A zero or negative duration gives half 0 and jumps straight to 1, which also avoids dividing
    // by zero.
    alpha = half > 0 ? alpha + engine::Time::deltaTime() / half : 1;
    SetAlpha(alpha);
    if (alpha < 1) co_await engine::NextFrame{};
  }
  co_await engine::EndOfFrame{};
  // An empty name is how ShowLoadingScreen asks for the fade alone.
  if (!scene.empty()) engine::SceneManager::LoadScene(scene);
  if (waiting > 0) {
    co_await engine::WaitForSeconds{waiting};
  } else {
    co_await engine::NextFrame{};  // the new scene is built under the cover first
  }
  alpha = 1;
  while (alpha > 0) {
    // Alpha is written before the wait and lowered after it, so the cover is still opaque for the
    // first frame here. The last step may fall below zero, and the loop ends without drawing it.
    SetAlpha(alpha);
    co_await engine::NextFrame{};
    alpha = half > 0 ? alpha - engine::Time::deltaTime() / half : 0;
  }
  SetAlpha(0);
  engine::GameObject::Destroy(gameObject(), kRemoveAfterSeconds);
}

}  // namespace popups
