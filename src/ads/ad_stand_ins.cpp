/*
 * Draws placeholder ads over the game and plugs them into the simulated mediation service as its
 * presenters. The service asks for a full-screen window with a length and a callback; the window
 * counts down frame by frame and its close button reports whether the time ran out. The banner
 * strip has no object of its own to keep: each call finds the previous strip by name, removes it
 * and builds a new one if needed. Both live on canvases that survive scene changes.
 */
#include "ads/ad_stand_ins.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "ads/ads_start.h"
#include "ads/banner_ad_unit.h"
#include "ads/banner_overlay.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/time.h"
#include "game/ui/interface_parts.h"
#include "kit/screen/banner_overlay.h"
#include "popups/player_texts.h"
#include "popups/popup_parts.h"

namespace AdNetworks {

namespace {

constexpr const char* kBannerName = "[_] BannerStandIn";

engine::GameObject* MakeCanvasRoot(const char* name, int sortingOrder) {
  engine::GameObject* root = engine::GameObject::Create(name);
  // A scene change while an ad is open must not take the window away, since its callback would go
  // with it.
  engine::GameObject::DontDestroyOnLoad(root);
  root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  return root;
}

// Canvas units per screen pixel: the canvas is scaled to fit the window.
float CanvasUnitsPerPixel() {
  // The smaller ratio is the one at which the whole reference canvas fits both ways. At a scale of
  // 0.5 one screen pixel is 2 canvas units.
  const float scale =
      std::min(static_cast<float>(engine::Screen::width()) / engine::Canvas::kReferenceWidth,
               static_cast<float>(engine::Screen::height()) / engine::Canvas::kReferenceHeight);
  // A window of zero width or height gives scale 0; answering 1 avoids a division by zero.
  return scale > 0 ? 1 / scale : 1;
}

}  // namespace

void FullScreenAdStandIn::Show(AdFormat format, double seconds, std::function<void(bool watched)> done) {
  if (engine::GameObject* open = engine::GameObject::Find(kName)) engine::GameObject::Destroy(open);
  engine::GameObject* root = MakeCanvasRoot(kName, kSortingOrder);
  auto* standIn = root->AddComponent<FullScreenAdStandIn>();
  // The fields are filled before Build, because Build ends in ShowCountdown, which reads the
  // format and the time left.
  standIn->format_ = format;
  standIn->remaining_ = seconds;
  standIn->done_ = std::move(done);
  standIn->Build();
}

void FullScreenAdStandIn::Build() {
  engine::Transform& root = transform();
  engine::Image* shade = game::AddImage("Shade", root, "", {4000, 4000}, {0, 0});
  shade->color = engine::Color::FromHex(0x101820);
  // The shade takes the touches, so they don't reach the game's buttons under the ad.
  shade->raycastTarget = true;
  engine::Text* title = popups::AddLabel("Title", root, popups::PlayerText("txt_ads_advert"), 34, {0, 120});
  title->size = {480, 60};
  countdown_ = popups::AddLabel("Countdown", root, "", 26, {0, 20});
  countdown_->size = {480, 50};
  close_ = popups::AddButton("CloseAdButton", root, popups::PlayerText("txt_ads_close"), {0, -120},
                             [this] { Close(); });
  ShowCountdown();
}

void FullScreenAdStandIn::ShowCountdown() {
  // Rounded up so that 0 appears only when the time is really over: 4.2 s left shows 5 and 0.1 s
  // shows 1. The time left keeps falling below zero after the end, hence the clamp.
  const int seconds = static_cast<int>(std::ceil(std::max(0.0, remaining_)));
  const bool rewarded = format_ == AdFormat::Rewarded;
  if (countdown_) {
    countdown_->text = seconds > 0 ? popups::PlayerText(rewarded ? "txt_ads_reward_in" : "txt_ads_skip_in",
                                                        std::to_string(seconds))
                                   : "";
  }
  // A rewarded video may be closed early (and earns nothing); an interstitial only at its end.
  if (close_) close_->gameObject()->SetActive(rewarded || seconds == 0);
}

void FullScreenAdStandIn::Update() {
  // Unscaled time keeps the countdown running while the game's own time is stopped.
  remaining_ -= engine::Time::unscaledDeltaTime();
  ShowCountdown();
}

void FullScreenAdStandIn::Close() {
  // The callback is taken out first, because it runs after this object has been given up for
  // destruction and may itself open another ad. Clearing the field means a second close reports
  // nothing.
  std::function<void(bool watched)> done = std::move(done_);
  done_ = nullptr;
  // The same limit as the countdown text reaching 0: a rewarded video closed with 2 s left gives
  // false.
  const bool watched = remaining_ <= 0;
  engine::GameObject::Destroy(gameObject());
  if (done) done(watched);
}

// The height arrives in screen pixels and goes to the screen fitting in that unit; only the
// strip's own size and place are converted to canvas units.
void ShowBannerStrip(bool visible, bool atTop, float heightPixels) {
  if (engine::GameObject* open = engine::GameObject::Find(kBannerName)) engine::GameObject::Destroy(open);
  // Once the dark strip behind banners is built it holds the height the screen keeps clear.
  const bool tellsHeight = !BannerOverlay::IsBuilt();
  if (!visible) {
    if (tellsHeight) NimboKit::BannerOverlay::SetBannerHeight(0);
    return;
  }
  if (tellsHeight) NimboKit::BannerOverlay::SetBannerHeight(heightPixels);
  // One step below the full-screen window, so an interstitial or rewarded video covers the banner.
  engine::GameObject* root = MakeCanvasRoot(kBannerName, FullScreenAdStandIn::kSortingOrder - 1);
  const float height = heightPixels * CanvasUnitsPerPixel();
  const float canvasHeight = static_cast<float>(engine::Screen::height()) * CanvasUnitsPerPixel();
  // Positions count from the canvas centre to the strip's centre. With a canvas 1000 high and a
  // strip of 100, the bottom gives y = -450, so the strip spans -500 to -400 and touches the edge.
  const float y = (atTop ? 1 : -1) * (canvasHeight - height) / 2;
  // The service's banner is 320 pixels wide (at density 1); the dark strip fills the rest.
  const float width = BannerAdUnit::kWidth * CanvasUnitsPerPixel();
  engine::Image* strip = game::AddImage("Strip", root->transform(), "", {width, height}, {0, y});
  strip->color = engine::Color::FromHex(0xE8ECF2);
  strip->raycastTarget = true;
  engine::Text* label =
      popups::AddLabel("Label", strip->transform(), popups::PlayerText("txt_ads_banner"), 20, {0, 0});
  label->size = {width, height};
  label->color = engine::Color::FromHex(0x203040);
}

bool ShowAdStandInSample(const std::string& name) {
  if (name == "InterstitialAdStandIn" || name == "RewardedAdStandIn") {
    FullScreenAdStandIn::Show(name == "RewardedAdStandIn" ? AdFormat::Rewarded : AdFormat::Interstitial, 5,
                              nullptr);
    return true;
  }
  if (name == "BannerStandIn") {
    // The banner as the game shows it: the strip over the dark overlay behind it.
    engine::GameObject* holder = engine::GameObject::Create(BannerOverlay::kName);
    engine::GameObject::DontDestroyOnLoad(holder);
    auto* overlay = holder->AddComponent<BannerOverlay>();
    // Fixed answers replace the live ones, so the overlay can be pictured with no ad loaded.
    // Height 50 and bottom must match the strip call below, or the two would not line up.
    overlay->sources = {.isReady = [] { return true; },
                        .isBannerShowing = [] { return true; },
                        .bannerHeight = [] { return 50.0f; },
                        .atTop = [] { return false; }};
    ShowBannerStrip(true, false, 50);
    return true;
  }
  return false;
}

void ShowStandInsForEveryAd() {
  std::shared_ptr<SimulatedMediationService> service = RunMediationService();
  service->SetFullScreenPresenter(FullScreenAdStandIn::Show);
  service->SetBannerPresenter(ShowBannerStrip);
}

}  // namespace AdNetworks
