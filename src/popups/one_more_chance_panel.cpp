/*
 * Runs the countdown panel as one coroutine: two timed transition stages, then a count that
 * redraws the ring and number each frame. The buttons and the timeout all go to the
 * OneMoreChanceController singleton, which decides the outcome and calls Hide. FadeGroup scales
 * the alpha of what is drawn under an object.
 */
#include "popups/one_more_chance_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/time.h"
#include "kit/nimbo_logger.h"
#include "popups/one_more_chance_controller.h"
#include "popups/player_texts.h"
#include "popups/popup_parts.h"

namespace popups {

// Base alphas are read once, before the group's first change. Reading them again later would take
// a half-faded value as the base. Parts added afterwards are not covered.
void FadeGroup::Remember() {
  if (remembered_ || !root_) return;
  remembered_ = true;
  for (engine::Image* image : root_->GetComponentsInChildren<engine::Image>(true))
    parts_.emplace_back(image, image->color.a);
  for (engine::Text* text : root_->GetComponentsInChildren<engine::Text>(true))
    parts_.emplace_back(text, text->color.a);
}

// Multiplies instead of overwriting, so translucent parts keep their proportion: a base of 0.35 at
// alpha 0.5 becomes 0.175.
void FadeGroup::SetAlpha(float alpha) {
  Remember();
  for (auto& [part, base] : parts_) {
    if (auto* image = engine::ComponentAs<engine::Image>(part.get())) image->color.a = base * alpha;
    if (auto* text = engine::ComponentAs<engine::Text>(part.get())) text->color.a = base * alpha;
  }
}

void FadeGroup::SetInteractable(bool interactable) {
  if (!root_) return;
  for (engine::Button* button : root_->GetComponentsInChildren<engine::Button>(true))
    button->interactable = interactable;
}

// The groups copy these references, so they must be set before Awake runs; BuildOneMoreChancePanel
// fills them in while the root is inactive.
void OneMoreChancePanel::Awake() {
  outer_ = FadeGroup(_panelGroup.get());
  inner_ = FadeGroup(_panelInternalGroup.get());
}

bool OneMoreChancePanel::isShown() const {
  return gameObject()->activeSelf();
}

void OneMoreChancePanel::Show() {
  NimboLogger::Log(" [1MoreChance]: PANEL ENABLED");
  // From here isShown is true, which makes a repeated Activate return early.
  gameObject()->SetActive(true);
  counting_ = StartCoroutine(FadeInAndCount());
}

// Also reached from inside the coroutine, when the timeout goes through ChanceFail. Clearing
// _isCounting ends the count loop.
void OneMoreChancePanel::Hide() {
  _isCounting = false;
  if (counting_.running()) StopCoroutine(counting_);
  gameObject()->SetActive(false);
}

// After 2 of 8 seconds the ring is 0.75 full. The number starts at floor(8 / 0.75) + 1 = 11, drops
// to 10 just after half a second, then falls every 0.75 seconds down to 1.
void OneMoreChancePanel::ShowCount(float elapsed) {
  if (engine::Image* ring = _imageCounter.get())
    ring->fillAmount = std::clamp(1 - elapsed / timeWait, 0.0f, 1.0f);
  if (engine::Text* text = _textCounter.get())
    text->text = std::to_string(static_cast<int>(std::floor((timeWait - elapsed) / timerPerCounter)) + 1);
}

engine::Routine OneMoreChancePanel::FadeInAndCount() {
  ShowCount(0);
  if (_isTransition) {
    outer_.SetAlpha(0);
    inner_.SetAlpha(0);
    // No taps during the transition; they are allowed again just before counting starts.
    inner_.SetInteractable(false);
    for (float t = 0; t < _transition1; t += engine::Time::deltaTime()) {
      outer_.SetAlpha(t / _transition1);
      co_await engine::NextFrame{};
    }
    // The loop stops short of full alpha, so the end value is set outright. A zero duration skips
    // the loop and its division.
    outer_.SetAlpha(1);
    for (float t = 0; t < _transition2; t += engine::Time::deltaTime()) {
      inner_.SetAlpha(t / _transition2);
      co_await engine::NextFrame{};
    }
    inner_.SetAlpha(1);
  }
  inner_.SetInteractable(true);
  _isCounting = true;
  // Time is added after each frame's wait, so the first pass draws 0 and the fade does not use up
  // any of timeWait.
  for (float t = 0; _isCounting; t += engine::Time::deltaTime()) {
    if (t > timeWait) {
      _isCounting = false;
      OnGameOverButtonClick();
      co_return;
    }
    ShowCount(t);
    co_await engine::NextFrame{};
  }
}

void OneMoreChancePanel::OnOneMoreChanceButtonClick() {
  if (OneMoreChanceController* controller = OneMoreChanceController::instance()) controller->ChanceUse();
}

void OneMoreChancePanel::OnGameOverButtonClick() {
  if (OneMoreChanceController* controller = OneMoreChanceController::instance()) controller->ChanceFail();
}

OneMoreChancePanel* BuildOneMoreChancePanel(engine::Transform& parent) {
  // Hidden when made; Show brings it up.
  engine::GameObject* root = engine::GameObject::Create("OneMoreChancePanel", &parent);
  root->SetActive(false);
  engine::GameObject* outer = PopupRoot("Panel", &root->transform(), {440, 420});
  engine::GameObject* inner = engine::GameObject::Create("Content", &outer->transform());
  engine::Transform& content = inner->transform();
  AddLabel("Title", content, PlayerText("txt_one_more_chance"), 40, {0, 150})->bold = true;
  engine::Image* track = AddPicture("Counter Track", content, "", {150, 150}, {0, 30});
  track->color = engine::Color::FromHex(0x5b2a0e, 0.35f);
  // Half the side of 150, which rounds the square into a circle.
  track->cornerRadius = 75;
  engine::Image* ring = AddPicture("Counter", content, "Pictures/UI/CounterRing", {150, 150}, {0, 30});
  ring->fillMethod = engine::FillMethod::Radial360;
  engine::Text* number = AddLabel("Count", content, "", 64, {0, 30});
  number->bold = true;
  // Added before the buttons because their handlers capture it.
  auto* panel = root->AddComponent<OneMoreChancePanel>();
  AddButton("OneMoreChanceButton", content, PlayerText("txt_plus_five_moves"), {0, -100},
            [panel] { panel->OnOneMoreChanceButtonClick(); });
  AddButton("GameOverButton", content, PlayerText("txt_no_thanks"), {0, -176},
            [panel] { panel->OnGameOverButtonClick(); });
  panel->_imageCounter = ring;
  panel->_textCounter = number;
  panel->_panelGroup = outer;
  panel->_panelInternalGroup = inner;
  return panel;
}

}  // namespace popups
