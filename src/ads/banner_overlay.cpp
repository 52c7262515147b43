#include "ads/banner_overlay.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/time.h"
#include "kit/screen/banner_overlay.h"

namespace AdNetworks {

namespace {
bool Ask(const std::function<bool()>& question) {
  return question && question();
}
}  // namespace

bool BannerOverlay::isVisible() const {
  return _panel && _panel->activeInHierarchy();
}

void BannerOverlay::Update() {
  if (!_panel) {
    if (!Ask(sources.isReady)) return;
    Build();
    Check();
    return;
  }
  timer += engine::Time::deltaTime();
  if (timer < TIME_CHECK) return;
  timer = 0;
  Check();
}

void BannerOverlay::Build() {
  height_ = sources.bannerHeight ? sources.bannerHeight() : 0;
  atTop_ = Ask(sources.atTop);
  NimboKit::BannerOverlay::SetBannerHeight(height_);
  engine::GameObject* canvas = engine::GameObject::Create(kCanvasName, &transform());
  canvas->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  engine::GameObject* image = engine::GameObject::Create(kImageName, &canvas->transform());
  image_ = image->AddComponent<engine::Image>();
  image_->color = engine::Color::FromHex(0x000000, kOpacity);
  // Only a shade: taps go through to what lies under it.
  image_->raycastTarget = false;
  _panel = canvas;
  built_ = this;
  Layout();
}

void BannerOverlay::Check() {
  const bool visible = isAlways || Ask(sources.isBannerShowing);
  if (visible) Layout();
  _panel->SetActive(visible);
}

// The strip is sized in screen pixels; the engine's canvases scale to fit the screen, so the
// pixels are turned into canvas units at each check (the window may have been resized).
void BannerOverlay::Layout() {
  if (!image_) return;
  const engine::Vector2 screen = engine::Screen::CanvasSize();
  const float scale = engine::Screen::CanvasScale();
  const float height = scale > 0 ? height_ / scale : height_;
  image_->size = {screen.x, height};
  image_->transform().localPosition = {0, (atTop_ ? 1 : -1) * (screen.y - height) / 2, 0};
}

}  // namespace AdNetworks
