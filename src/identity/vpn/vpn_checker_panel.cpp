/*
 * Dims the screen while the VPN check has not passed. The controller's listener and a half-second
 * poll only set _targetState; Update moves opacity_ towards it, and Apply carries the result to
 * the shade's colour and the canvas's active state. The poll picks up a state whose change never
 * reached the listener.
 */
#include "identity/vpn/vpn_checker_panel.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/time.h"
#include "game/ui/interface_parts.h"
#include "identity/vpn/vpn_checker_controller.h"

namespace identity {

namespace {
constexpr int kTopmostSortingOrder = 32767;
constexpr float kCoverSize = 4000;  // wider than any screen the canvas scales to
}  // namespace

void VpnCheckerPanel::AwakeSingleton() {
  engine::GameObject* canvas = engine::GameObject::Create("CanvasVpnChecker", &transform());
  canvas->AddComponent<engine::Canvas>()->sortingOrder = kTopmostSortingOrder;
  shade_ = game::AddImage("Image", canvas->transform(), "", {kCoverSize, kCoverSize}, {0, 0});
  shade_->raycastTarget = true;
  auto* button = shade_->gameObject()->AddComponent<engine::Button>();
  button->size = {kCoverSize, kCoverSize};
  button->AddListener([] {
    if (VpnCheckerController* check = VpnCheckerController::instance()) check->Check();
  });
  _panel = canvas;
  // The listener list is static and can outlive this panel, so the callback tests a Ref.
  engine::Ref<VpnCheckerPanel> self(this);
  VpnCheckerController::AddTestPassedChanged([self](bool passed) {
    if (VpnCheckerPanel* panel = self.get()) panel->SetTargetState(!passed);
  });
  Apply();
}

bool VpnCheckerPanel::visible() const {
  return _panel && _panel->activeSelf();
}

// Unscaled time: an overlay that froze while an ad stops the game's time would block the screen.
void VpnCheckerPanel::Update() {
  float step = engine::Time::unscaledDeltaTime();
  _updTimer += step;
  if (_updTimer >= TIME_DELAY_UPDATE) {
    _updTimer = 0;
    if (VpnCheckerController* check = VpnCheckerController::instance()) _targetState = !check->isTestPassed();
  }
  float target = _targetState ? 1.0f : 0.0f;
  if (opacity_ != target) {
    // At 8 per second a full fade takes 0.125 s. A 0.1 s frame moves 0.8, and the clamp stops the
    // next one at the target.
    float change = kFadePerSecond * step;
    opacity_ = target > opacity_ ? std::min(target, opacity_ + change) : std::max(target, opacity_ - change);
  }
  Apply();
}

void VpnCheckerPanel::Apply() {
  if (!_panel) return;
  shade_->color = engine::Color::FromHex(0x000000, kShadeOpacity * opacity_);
  // At zero the canvas is switched off, so its huge button no longer catches taps.
  bool shown = opacity_ > 0;
  if (_panel->activeSelf() != shown) _panel->SetActive(shown);
}

}  // namespace identity
