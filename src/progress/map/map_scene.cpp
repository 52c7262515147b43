/*
 * Runs the level map: it places the scroll view on arrival, keeps the coin label and the "back to
 * my level" button current, and opens the popups. Start measures the canvas and centres a level,
 * and may launch a coroutine that opens a level popup by itself. Update then repeats the checks
 * every frame and handles the back key. Most button handlers go through OpenUnlessOpen, which
 * prevents a second copy of a popup. Positions come from the level buttons, whose child index is
 * the level number.
 */
#include "progress/map/map_scene.h"

#include <fmt/format.h>

#include <string>

#include "engine/application.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "game/turn/level_result.h"
#include "game/turn/popup_interfaces.h"
#include "game/tutorial/help.h"
#include "kit/nimbo_logger.h"
#include "popups/popup.h"
#include "popups/waiting_for_player.h"
#include "progress/game_data.h"
#include "progress/map/map_scroll_view.h"
#include "progress/map/map_tutorial.h"

namespace progress {

namespace {

// Where "back to my level" shows: the current level is this far below or above the screen's
// middle (canvas units, as the original thresholds).
constexpr float kFoundTargetBelow = 200;
constexpr float kFoundTargetAbove = 250;

// The topmost open popup under the canvas that is not closing yet.
popups::Popup* TopPopup() {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  if (!canvas) return nullptr;
  const auto& children = canvas->transform().children();
  // Goes from the last child to the first, since later children lie on top. Skipping closing
  // popups lets a second back press act on the next one down.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    engine::GameObject* object = (*it)->gameObject();
    if (object->isDestroyed() || !object->activeSelf()) continue;
    if (auto* popup = object->GetComponent<popups::Popup>(); popup && !popup->isClosing()) return popup;
  }
  return nullptr;
}

}  // namespace

// Gives null when no map scene object is found, so callers such as LifePopup check the result.
MapScene* MapScene::Current() {
  engine::GameObject* object = engine::GameObject::Find("MapScene");
  return object ? object->GetComponent<MapScene>() : nullptr;
}

std::string MapScene::StarTotalText() {
  GameData& data = game::TheGameData();
  int32_t opened = data.GetOpendedLevel();
  int64_t stars = 0;
  for (int32_t level = 1; level <= opened; ++level) stars += data.GetLevelStar(level);
  // With 4 levels opened and 3, 2, 3 and 0 stars earned, this gives "8/12". The cast keeps the
  // product in 64 bits.
  return fmt::format("{}/{}", stars, static_cast<int64_t>(opened) * 3);
}

void MapScene::Start() {
  // Must be set before ShowFoundTarget, which measures its limits from it. A screen 1920 high at
  // scale 2 gives 960.
  canvasHeight = static_cast<float>(engine::Screen::height()) / engine::Screen::CanvasScale();
  UpdateCoinAmountLabel();
  game::Configure& configure = game::Configure::instance();
  // A value outside 1 to maxLevel, such as the 0 left after use, opens nothing.
  if (configure.autoPopup >= 1 && configure.autoPopup <= configure.maxLevel)
    StartCoroutine(LevelPopupOnArrival());
  if (engine::Text* text = starText.get()) text->text = StarTotalText();
  // The level just played (or chosen) is in the middle of the screen, else the current one.
  engine::Vector3 shown = TargetPosition();
  int32_t last = game::LevelLoader::instance().level;
  engine::GameObject* buttons = levels.get();
  // The index is the level number itself, so the child count must be greater than it; otherwise
  // the current level's position is kept.
  if (last != 0 && buttons && last < buttons->transform().childCount())
    shown = buttons->transform().GetChild(last)->localPosition;
  // The offset is set before ShowFoundTarget reads it, so the button starts in the right state.
  if (MapScrollView* view = scrollContent.get()) view->SetOffset(view->OffsetCentring(shown.y));
  ShowFoundTarget();
}

void MapScene::Update() {
  ShowFoundTarget();
  // Refreshed every frame, so coins changed elsewhere appear without a notification.
  UpdateCoinAmountLabel();
  if (engine::Input::GetBackDown()) BackKey();
}

void MapScene::ShowFoundTarget() {
  engine::GameObject* button = foundTarget.get();
  MapScrollView* view = scrollContent.get();
  if (!button || !view) return;
  float target = view->OffsetCentring(TargetPosition().y);
  float y = view->Offset();
  // With a canvas height of 960 and a target offset of 1000, the button shows at offsets up to 720
  // or from 1230, and hides between them.
  bool away = y <= target - canvasHeight * 0.5f + kFoundTargetBelow ||
              y >= target + canvasHeight * 0.5f - kFoundTargetAbove;
  // The scale is reset only on the change from hidden to shown, so a visible button's scale is
  // left alone.
  if (away && !button->activeSelf()) button->transform().localScale = engine::Vector3::one();
  button->SetActive(away);
}

// One press does one thing: it closes the topmost popup or, with none open, quits the game.
void MapScene::BackKey() {
  if (popups::Popup* popup = TopPopup()) {
    popup->Close();
    // A map tutorial that pointed into the popup goes with it.
    if (GameHelp::Help* help = GameHelp::Help::instance;
        help && help->onMap && help->transform().childCount() > 0)
      help->transform().GetChild(0)->gameObject()->SetActive(false);
    return;
  }
  NimboLogger::Log("Map: the back key quits the game");
  engine::Application::Quit();
}

engine::Routine MapScene::LevelPopupOnArrival() {
  // Lives in the coroutine's frame, so it lasts through both waits and is released on the early
  // return as well.
  popups::SequenceHold hold;
  co_await engine::WaitForSeconds{kAutoPopupDelay};
  game::Configure& configure = game::Configure::instance();
  game::LevelLoader& loader = game::LevelLoader::instance();
  int32_t level = configure.autoPopup;
  // Cleared as soon as it is read, so the popup opens once and not on the next visit. The local
  // copy still serves the tutorial.
  configure.autoPopup = 0;
  loader.level = level;
  // If the level fails to load, neither the popup nor the tutorial appears.
  if (!loader.LoadLevel()) co_return;
  if (game::PopupOpenerBase* opener = levelPopup.get()) opener->OpenPopup();
  // The popup gets time to appear before the tutorial is shown over it.
  co_await engine::WaitForSeconds{kAutoPopupDelay};
  ShowMapTutorial(level);
}

engine::Vector3 MapScene::TargetPosition() const {
  engine::GameObject* buttons = levels.get();
  if (!buttons) return engine::Vector3::zero();
  int32_t opened = game::TheGameData().GetOpendedLevel();
  // Child 0 is not used for a level. An opened level without a button gives the zero vector, as
  // does a missing button list.
  if (opened < 1 || opened >= buttons->transform().childCount()) return engine::Vector3::zero();
  return buttons->transform().GetChild(opened)->localPosition;
}

void MapScene::UpdateCoinAmountLabel() {
  if (engine::Text* text = coinText.get()) text->text = std::to_string(game::TheGameData().GetPlayerCoin());
}

void MapScene::ButtonClickAudio() {
  popups::PlayCue("ButtonClickAudio");
}

void MapScene::OpenUnlessOpen(game::PopupOpenerBase* opener,
                              std::initializer_list<std::string_view> openNames, std::string_view what) {
  // The click sounds even when an open popup makes the rest do nothing.
  ButtonClickAudio();
  for (std::string_view name : openNames)
    if (engine::GameObject::Find(name)) return;
  if (opener) {
    opener->OpenPopup();
  } else {
    NimboLogger::Log(fmt::format("Map: the {} opens with its own part of the game", what));
  }
}

void MapScene::CoinButtonClick() {
  OpenUnlessOpen(shopPopup.get(), {"ShopPopupMap(Clone)"}, "coin shop");
}

void MapScene::LifeButtonClick() {
  // The shop's name is listed too, so the life popup can't open over it. The reverse is allowed:
  // the shop may open over the life popup when coins are short.
  OpenUnlessOpen(lifePopup.get(), {"LifePopup(Clone)", "ShopPopupMap(Clone)"}, "life popup");
}

void MapScene::DailyRewardsButtonClick() {
  OpenUnlessOpen(dailyRewardsPopup.get(), {"DailyRewardsPopup(Clone)"}, "daily rewards");
}

void MapScene::LuckySpinButtonClick() {
  OpenUnlessOpen(luckySpinPopup.get(), {"LuckySpinPopup(Clone)"}, "lucky wheel");
}

void MapScene::PackageButtonClick() {
  OpenUnlessOpen(packagePopup.get(), {"PackagePopup(Clone)"}, "offer package");
}

void MapScene::MapSettingsButtonClick() {
  OpenUnlessOpen(mapSettingsPopup.get(), {"MapSettingsPopup(Clone)"}, "settings");
}

void MapScene::FoundTargetButtonClick() {
  ButtonClickAudio();
  // Aims at the same offset that ShowFoundTarget measures from, so on a canvas 960 high the button
  // hides as the view arrives.
  if (MapScrollView* view = scrollContent.get()) view->ScrollTo(view->OffsetCentring(TargetPosition().y));
}

// The friend buttons keep their handlers, but these only write to the log.
void MapScene::InviteFriendClick() {
  NimboLogger::Log("Map: inviting friends is not part of this game");
}

void MapScene::RequestFriendClick() {
  NimboLogger::Log("Map: asking friends is not part of this game");
}

}  // namespace progress
