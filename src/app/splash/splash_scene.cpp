/*
 * Lays out the splash in code and then animates it through one component on the canvas.
 * BuildSplashScene hands the component pointers to the pieces, and the component's methods check
 * them for null before use. Start remembers the resting positions and launches Intro, which moves
 * from the hidden look to the final one and then to endless idle tweens. The loading bar runs on
 * its own longer tween, and its progress is what SplashToMap waits for. Update refits the layout
 * when the screen changes.
 */
#include "app/splash/splash_scene.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "game/ui/interface_parts.h"
#include "kit/screen/screen_fitting.h"
#include "popups/player_texts.h"

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr Color kBackground = Color::FromHex(0xffb0b4);
constexpr Color kChocolate = game::kInterfaceChocolate;
constexpr float kCookieY = 150;
constexpr float kTitleY = -118;
constexpr float kBarY = -330;
constexpr Vector2 kBarSize{300, 22};

Text* AddText(const char* name, Transform& parent, const char* words, float fontSize, Vector2 position) {
  auto* text = game::AddChild(name, parent, position)->AddComponent<Text>();
  text->text = words;
  text->fontSize = fontSize;
  // The box is one and a half times the font size high, so 92-unit text gets 138 units.
  text->size = {520, fontSize * 1.5f};
  return text;
}

// The canvas units the screen shows: at least 540 x 960, more along the longer side.
Vector2 VisibleCanvas() {
  // Dividing pixels by the scale gives canvas units: 1080 x 2400 pixels at scale 2 show 540 x
  // 1200.
  float scale = engine::Screen::CanvasScale();
  return {static_cast<float>(engine::Screen::width()) / scale,
          static_cast<float>(engine::Screen::height()) / scale};
}

}  // namespace

void BuildSplashScene() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->AddComponent<engine::Camera>()->backgroundColor = kBackground;

  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  Transform& root = canvasObject->transform();
  SplashScene::Parts parts;

  parts.background =
      game::AddImage("Background", root, "Pictures/Splash/background",
                     {engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight}, {0, 0});
  parts.rays = game::AddImage("Rays", root, "Pictures/Splash/rays", {640, 640}, {0, kCookieY});
  parts.glow = game::AddImage("Glow", root, "Pictures/Splash/glow", {470, 470}, {0, kCookieY});
  parts.cookie = game::AddImage("Cookie", root, "Pictures/Splash/cookie", {340, 340}, {0, kCookieY});

  parts.titleShadow = AddText("Title Shadow", root, "Crumblix", 92, {0, kTitleY - 6});
  parts.titleShadow->bold = true;
  parts.titleShadow->color = Color::FromHex(0x7a2f1a, 0.35f);
  parts.titleShadow->outlineColor = Color::FromHex(0x7a2f1a, 0.35f);
  parts.title = AddText("Title", root, "Crumblix", 92, {0, kTitleY});
  parts.title->bold = true;
  parts.title->color = Color::FromHex(0xfffaf0);
  parts.title->outlineColor = kChocolate;
  parts.tagline = AddText("Tagline", root, popups::PlayerText("txt_tagline").c_str(), 28, {0, kTitleY - 78});
  parts.tagline->bold = true;
  parts.tagline->color = Color::FromHex(0x7a3a16);

  // The track is 8 units larger than the fill both ways, leaving a 4-unit rim. Corner radii of
  // half the height (15 for the track, 11 for the fill) make the ends round.
  Image* track = game::AddImage("Loading Bar", root, "", {kBarSize.x + 8, kBarSize.y + 8}, {0, kBarY});
  track->color = Color::FromHex(0x7a3a16, 0.28f);
  track->cornerRadius = (kBarSize.y + 8) / 2;
  parts.loadingFill = game::AddImage("Fill", track->transform(), "", kBarSize, {0, 0});
  parts.loadingFill->color = Color::FromHex(0xfff1c9);
  parts.loadingFill->cornerRadius = kBarSize.y / 2;
  // Kept separately because the fill's own size.x changes with progress and cannot tell the full
  // width.
  parts.loadingWidth = kBarSize.x;
  Text* loading =
      AddText("Loading Label", root, popups::PlayerText("txt_loading").c_str(), 22, {0, kBarY - 36});
  loading->color = Color::FromHex(0x7a3a16, 0.8f);

  parts.version = AddText("Version", root, ("v" + engine::Application::version()).c_str(), 18, {0, 0});
  parts.version->color = Color::FromHex(0x7a3a16, 0.55f);

  auto* splash = canvasObject->AddComponent<SplashScene>();
  // The parts must be handed over before FitToScreen, which would otherwise find null pointers,
  // record the size as fitted and skip the layout until the next size change.
  splash->parts = parts;
  splash->FitToScreen();  // right from the first drawing
}

void SplashScene::FitToScreen() {
  // Update calls this every frame, so an unchanged size returns at once. The fitted size starts at
  // 0 x 0, which lets the first call through on a real screen.
  if (engine::Screen::width() == fittedWidth_ && engine::Screen::height() == fittedHeight_) return;
  fittedWidth_ = engine::Screen::width();
  fittedHeight_ = engine::Screen::height();
  Vector2 visible = VisibleCanvas();
  // The background keeps its proportions and covers the whole screen.
  float cover =
      std::max(visible.x / engine::Canvas::kReferenceWidth, visible.y / engine::Canvas::kReferenceHeight);
  // The larger ratio wins, so the picture may overflow but leaves no gap. With a 540 x 960
  // reference and 540 x 1200 visible, cover is 1.25 and the picture becomes 675 x 1200.
  if (parts.background)
    parts.background->size = {engine::Canvas::kReferenceWidth * cover,
                              engine::Canvas::kReferenceHeight * cover};
  // Above the system bar of phones that have one.
  float bar =
      NimboKit::screen_fitting::SafeAreaOffsets(NimboKit::screen_fitting::CurrentScreen(), visible, 0).bottom;
  // Positions count from the canvas centre, so the bottom edge is -visible.y / 2. With 1200 units
  // visible and a 34-unit bar, the text sits at -600 + 34 + 26 = -540.
  if (parts.version) parts.version->transform().localPosition = {0, -visible.y / 2 + bar + 26, 0};
}

void SplashScene::SetLoadingProgress(float progress) {
  loadingProgress_ = std::clamp(progress, 0.0f, 1.0f);
  // The progress is stored even without a fill image, so code waiting for it to reach 1 still
  // works.
  if (!parts.loadingFill) return;
  // Grows from the left, keeping its round ends: never narrower than its height.
  float height = parts.loadingFill->size.y;
  // For the 300 x 22 bar, progress 0 gives width 22, 0.5 gives 161 and 1 gives 300.
  float width = height + (parts.loadingWidth - height) * loadingProgress_;
  parts.loadingFill->size.x = width;
  // The fill is placed by its centre, so it shifts left by half the missing width: width 22 sits
  // at -139 and its left edge stays at -150.
  parts.loadingFill->transform().localPosition.x = (width - parts.loadingWidth) / 2;
}

void SplashScene::Start() {
  engine::Application::SetTargetFrameRate(60);
  // Read before Intro runs, because ShowStartLook moves both texts 24 units down and the tweens
  // need the original positions to return to.
  titlePosition_ = parts.title ? parts.title->transform().localPosition : Vector3{};
  shadowPosition_ = parts.titleShadow ? parts.titleShadow->transform().localPosition : Vector3{};
  StartCoroutine(Intro());
}

void SplashScene::ShowStartLook() {
  if (parts.cookie) {
    parts.cookie->color.a = 0;
    parts.cookie->transform().localScale = Vector3::one() * 0.6f;
  }
  if (parts.glow) parts.glow->color.a = 0;
  if (parts.rays) parts.rays->color.a = 0;
  for (Text* text : {parts.title, parts.titleShadow, parts.tagline}) {
    if (text) text->color.a = 0;
  }
  if (parts.title) parts.title->transform().localPosition = titlePosition_ - Vector3{0, 24, 0};
  if (parts.titleShadow) parts.titleShadow->transform().localPosition = shadowPosition_ - Vector3{0, 24, 0};
  SetLoadingProgress(0);
}

// Sets absolute values instead of relying on where the tweens ended, so a late or unfinished tween
// cannot leave a part half shown.
void SplashScene::ShowFinalLook() {
  if (parts.cookie) {
    parts.cookie->color.a = 1;
    parts.cookie->transform().localScale = Vector3::one();
  }
  if (parts.glow) parts.glow->color.a = 1;
  if (parts.rays) parts.rays->color.a = 1;
  if (parts.title) {
    parts.title->color.a = 1;
    parts.title->transform().localPosition = titlePosition_;
  }
  if (parts.titleShadow) {
    // The same 0.35 that BuildSplashScene gives the shadow and Intro fades to; the three must
    // agree, or the shadow jumps when the intro settles.
    parts.titleShadow->color.a = 0.35f;
    parts.titleShadow->transform().localPosition = shadowPosition_;
  }
  if (parts.tagline) parts.tagline->color.a = 1;
  // The bar keeps loading on its own tween; without one it shows as done.
  if (!loading_.IsActive()) SetLoadingProgress(1);
}

engine::Routine SplashScene::Intro() {
  namespace tween = engine::tween;
  using engine::Ease;
  // Must come before the tweens are made, since they animate from the hidden look to the final
  // one.
  ShowStartLook();
  if (parts.cookie) {
    // OutBack overshoots full size briefly before settling, which gives the cookie its pop from
    // 0.6.
    tween::Scale(parts.cookie->transform(), 1.0f, 0.45f).SetEase(Ease::OutBack);
    tween::Fade(*parts.cookie, 1, 0.3f);
  }
  if (parts.glow) tween::Fade(*parts.glow, 1, 0.4f).SetDelay(0.05f);
  if (parts.rays) tween::Fade(*parts.rays, 1, 0.4f).SetDelay(0.05f);
  if (parts.title) {
    tween::Fade(*parts.title, 1, 0.3f).SetDelay(0.1f);
    tween::LocalMove(parts.title->transform(), titlePosition_, 0.35f).SetDelay(0.1f).SetEase(Ease::OutCubic);
  }
  if (parts.titleShadow) {
    tween::Fade(*parts.titleShadow, 0.35f, 0.3f).SetDelay(0.1f);
    tween::LocalMove(parts.titleShadow->transform(), shadowPosition_, 0.35f)
        .SetDelay(0.1f)
        .SetEase(Ease::OutCubic);
  }
  if (parts.tagline) tween::Fade(*parts.tagline, 1, 0.25f).SetDelay(0.2f);
  // The handle is kept so that ShowFinalLook can tell that the bar is still filling: at 0.5 s this
  // 2.2 s tween is normally far from done, and forcing 1 would end the loading wait early.
  loading_ = tween::To(
                 gameObject(), [this] { return loadingProgress_; },
                 [this](float value) { SetLoadingProgress(value); }, 1, kLoadingSeconds)
                 .SetEase(Ease::InOutSine);

  // The entrance tweens end by 0.45 s at the latest (the title: 0.1 delay plus 0.35 move), so the
  // 0.5 s wait outlasts them.
  co_await engine::WaitForSeconds{kIntroSeconds};
  ShowFinalLook();
  // Idle life: the cookie breathes and the light behind it pulses. (Turning the rays would
  // look nice too, but rotating a big picture is costly for software renderers.)
  if (parts.cookie)
    tween::Scale(parts.cookie->transform(), 1.035f, 1.2f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  // Starts from the full alpha just set and swings between 1 and 0.55, 1.6 s each way, without
  // end.
  if (parts.rays)
    tween::Fade(*parts.rays, 0.55f, 1.6f).SetEase(Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace app
