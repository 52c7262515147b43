/*
 * Assembles the map scene's object tree and wires it to its MapScene component. BuildMapScene
 * registers the popup templates, creates the camera and canvas, and gives the map its popup
 * openers before any helper runs. The helpers then build the scrolled content, the top bar, the
 * side buttons and the way back to the player's level, storing the labels and objects they make in
 * the map's fields. The click handlers keep plain pointers to the map component, so it has to live
 * as long as the buttons. Layout and tutorial come last, once the parts they work with exist.
 */
#include "progress/map/map_scene_builder.h"

#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "game/tutorial/help.h"
#include "game/tutorial/help_templates.h"
#include "game/ui/interface_parts.h"
#include "kit/screen/safe_area_panel.h"
#include "localization/localizators.h"
#include "popups/audio/background_music.h"
#include "popups/player_texts.h"
#include "popups/popup_opener.h"
#include "popups/popup_parts.h"
#include "progress/lives/life.h"
#include "progress/map/map_hud_layout.h"
#include "progress/map/map_layout.h"
#include "progress/map/map_pictures.h"
#include "progress/map/map_popups.h"
#include "progress/map/map_scene.h"
#include "progress/map/map_scroll_view.h"
#include "progress/map/map_settings_popup.h"
#include "progress/map/ui_level.h"
#include "progress/map/ui_scroll_content.h"
#include "progress/rewards/do_scale_rewards_button.h"
#include "progress/rewards/rewards_popups.h"

namespace progress {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Transform;
using engine::Vector2;

constexpr Color kSky = Color::FromHex(0xbfe9a8);
constexpr Color kChocolate = game::kInterfaceChocolate;
// The alpha of 0.88 lets a little of the scrolling map show through the bar.
constexpr Color kBarFace = Color::FromHex(0x7a2f4f, 0.88f);
constexpr float kTopBarY = -54;  // below the top of the screen
constexpr float kSideButtonsY = -160;
// Distance between the two rows. The upper label ends at -160 - 42 - 14 = -216 and the lower
// picture begins at -264 + 39 = -225, which leaves 9 units between them.
constexpr float kSideButtonStep = 104;
// Keeps the side buttons' 110-unit labels, pulsing included, on the narrowest (540-unit) screen.
constexpr float kSideButtonX = 206;
constexpr float kFoundTargetY = 78;  // above the bottom of the screen

// A bold label with its own box. AddLabel takes no size, so the size is set afterwards.
Text* AddText(const char* name, Transform& parent, const std::string& words, float fontSize, Vector2 position,
              Vector2 size) {
  Text* text = popups::AddLabel(name, parent, words, fontSize, position);
  text->size = size;
  text->bold = true;
  return text;
}

// Expects map.levelPopup to be set already, since its value is copied into the button at the end.
// The level decides the object's name and place here, while UILevel::Start works out the level
// again from the sibling index.
void BuildLevelButton(int32_t level, Transform& levels, const MapScene& map) {
  Vector2 at = map_layout::LevelPosition(level);
  Image* face =
      popups::AddPicture(("Level" + std::to_string(level)).c_str(), levels, map_pictures::kLevelLocked,
                         {map_layout::kButtonSize, map_layout::kButtonSize}, at);
  face->raycastTarget = true;
  auto* button = face->gameObject()->AddComponent<engine::Button>();
  // The button takes the picture's size, so the two stay equal when kButtonSize changes.
  button->size = face->size;
  auto* ui = face->gameObject()->AddComponent<UILevel>();
  // The handler may hold a plain pointer because the button and the UILevel sit on the same
  // object.
  button->AddListener([ui] { ui->LevelClick(); });
  ui->button = button;
  ui->background = button->gameObject()->GetComponent<Image>();
  // Left empty because UILevel::Start writes the number.
  ui->number = AddText("Number", button->transform(), "", 34, {0, 2}, {80, 48});
  ui->openedBackgroundSprite = map_pictures::kLevelOpened;
  ui->currentBackgroundSprite = map_pictures::kLevelCurrent;
  ui->lockedBackgroundSprite = map_pictures::kLevelLocked;
  ui->starGoldSprite = map_pictures::kStarGold;
  ui->starGreySprite = map_pictures::kStarGrey;
  // A shallow arc above the number, with the middle star 10 units higher than the outer two.
  constexpr Vector2 kStars[] = {{-31, 46}, {0, 56}, {31, 46}};
  // Pointers to the three members let the loop below fill them in order, so that k = 0 makes
  // "Star1" and stores it in star1.
  engine::Ref<Image>* fields[] = {&ui->star1, &ui->star2, &ui->star3};
  for (int k = 0; k < 3; ++k)
    *fields[k] = popups::AddPicture(("Star" + std::to_string(k + 1)).c_str(), button->transform(),
                                    map_pictures::kStarGrey, {30, 30}, kStars[k]);
  ui->levelPopup = map.levelPopup;
}

// Builds the tiles, then the road, the level buttons and the marker, and hands the result to the
// map. The order of creation matters because it sets the sibling indexes.
void BuildContent(MapScene& map, Transform& mapObject) {
  GameObject* contentObject = GameObject::Create("Scroll Content", &mapObject);
  auto* content = contentObject->AddComponent<UIScrollContent>();
  // The tiles are created before "Levels", so they come earlier among the content's children than
  // the road and the buttons.
  for (int tile = 0; tile < map_layout::kTileCount; ++tile) {
    content->images.push_back(game::AddImage(
        "Background " + std::to_string(tile), contentObject->transform(), map_layout::BackgroundPicture(tile),
        {engine::Canvas::kReferenceWidth, map_layout::kTileHeight}, {0, map_layout::TileCentreY(tile)}));
  }
  content->Start();  // its size is known from the start, for the first scroll
  GameObject* levels = GameObject::Create("Levels", &contentObject->transform());
  // The first child is the road, so that each button's index is its level.
  GameObject* road = GameObject::Create("Road", &levels->transform());
  // Each stretch of road leads from a level to the next, so the loop stops one short: 100 levels
  // have 99 stretches.
  for (int32_t level = 1; level < map_layout::kLevelCount; ++level) {
    for (int dot = 1; dot <= map_layout::kRoadDotsBetweenLevels; ++dot) {
      // Dividing by one more than the number of dots keeps them evenly spaced and off the buttons
      // at both ends. Three dots, for instance, would lie at 0.25, 0.5 and 0.75.
      float t = static_cast<float>(dot) / (map_layout::kRoadDotsBetweenLevels + 1);
      game::AddImage("Dot", road->transform(), map_pictures::kRoadDot, {18, 18},
                     map_layout::RoadPoint(level, t));
    }
  }
  // The buttons must be added in rising order with nothing between them: "Level12" has to be child
  // 12, because UILevel reads its level from that index.
  for (int32_t level = 1; level <= map_layout::kLevelCount; ++level)
    BuildLevelButton(level, levels->transform(), map);
  // Added after the buttons so that it shifts none of their indexes. The position is provisional,
  // as the current level's button finds the marker by this name and moves it.
  game::AddImage("Person", levels->transform(), map_pictures::kMarker, {64, 76}, {0, 0});
  map.levels = levels;
  auto* view = mapObject.gameObject()->AddComponent<MapScrollView>();
  view->content = content;
  map.scrollContent = view;
}

// The round bubble with a sign, at the corner of a bar item.
void AddPlusBadge(Transform& parent, Vector2 at) {
  popups::AddPicture("Plus", parent, map_pictures::kPlus, {34, 34}, at);
}

// Lays out three groups inside the 528-unit face, which reaches 264 to either side. The life
// button covers -252 to -76, the coin button 88 to 248, and the stars lie between them.
void BuildTopBar(MapScene& map, Transform& top) {
  GameObject* bar = game::AddChild("Top Bar", top, {0, kTopBarY});
  Image* face = game::AddImage("Face", bar->transform(), "", {528, 82}, {0, 0});
  face->color = kBarFace;
  face->cornerRadius = 30;

  // The life bar opens the life popup.
  engine::Button* lives = popups::AddPictureButton("LifeButton", bar->transform(), "", {176, 70}, {-164, 0},
                                                   [m = &map] { m->LifeButtonClick(); });
  GameObject* lifeBar = game::AddChild("LifeBar", lives->transform(), {0, 0});
  auto* life = lifeBar->AddComponent<Life>();
  Image* pill = game::AddImage("Timer Back", lifeBar->transform(), "", {128, 44}, {26, 0});
  pill->color = Color::FromHex(0x3b1024, 0.55f);
  pill->cornerRadius = 22;
  game::AddImage("Heart", lifeBar->transform(), map_pictures::kHeart, {68, 64}, {-54, 2});
  // Life receives both of its labels here. They start empty, one over the heart and one on the
  // pill.
  life->lifeText = AddText("Life Count", lifeBar->transform(), "", 30, {-54, 2}, {60, 40});
  life->timerText = AddText("Timer", lifeBar->transform(), "", 26, {36, 0}, {100, 40});
  AddPlusBadge(lifeBar->transform(), {82, -20});
  lives->gameObject()->GetComponent<Image>()->color.a = 0;  // the whole group is the target

  GameObject* stars = game::AddChild("Stars", bar->transform(), {8, 0});
  game::AddImage("Star", stars->transform(), map_pictures::kStarGold, {50, 50}, {-44, 2});
  // With 100 levels and three stars for each, the text can grow to "300/300", so the box must have
  // room for seven characters.
  map.starText = AddText("Star Count", stars->transform(), "", 24, {24, 0}, {118, 40});

  engine::Button* coins = popups::AddPictureButton("CoinButton", bar->transform(), "", {160, 70}, {168, 0},
                                                   [m = &map] { m->CoinButtonClick(); });
  // Transparent for the same reason as the life button: the whole 160 by 70 group takes the tap,
  // while the pill and the coin are what the player sees.
  coins->gameObject()->GetComponent<Image>()->color.a = 0;
  Image* coinPill = game::AddImage("Amount Back", coins->transform(), "", {128, 44}, {6, 0});
  coinPill->color = Color::FromHex(0x3b1024, 0.55f);
  coinPill->cornerRadius = 22;
  game::AddImage("Coin", coins->transform(), map_pictures::kCoin, {52, 52}, {-56, 2});
  map.coinText = AddText("Coin Count", coins->transform(), "", 24, {10, 0}, {100, 40});
  AddPlusBadge(coins->transform(), {62, -20});
}

// `label` is a text key, not the words themselves. It gives the first wording and is also
// registered with the localizer, so the label can follow a change of language.
void AddSideButton(const char* name, Transform& parent, const char* picture, const char* label, Vector2 at,
                   std::function<void()> onClick) {
  engine::Button* button = popups::AddPictureButton(name, parent, picture, {78, 78}, at, std::move(onClick));
  // The label is centred 42 units down, just past the picture's lower edge at -39, so it overlaps
  // the bottom of the picture.
  Text* text = AddText("Label", button->transform(), popups::PlayerText(label), 20, {0, -42}, {110, 28});
  text->outlineColor = kChocolate;
  NimboLocalization::LocalizeText(*text, label);
}

void BuildSideButtons(MapScene& map, Transform& top) {
  float y = kSideButtonsY;
  AddSideButton("DailyRewardsButton", top, map_pictures::kGift, "txt_daily", {-kSideButtonX, y},
                [m = &map] { m->DailyRewardsButtonClick(); });
  // AddSideButton returns nothing, so the button is looked up by name. The name must match the one
  // given just above, because the result is used without a null check.
  top.Find("DailyRewardsButton")->gameObject()->AddComponent<DoScaleRewardsButton>();
  AddSideButton("LuckySpinButton", top, map_pictures::kWheel, "txt_spin",
                {-kSideButtonX, y - kSideButtonStep}, [m = &map] { m->LuckySpinButtonClick(); });
  AddSideButton("PackageButton", top, map_pictures::kPackage, "txt_offer", {kSideButtonX, y},
                [m = &map] { m->PackageButtonClick(); });
  AddSideButton("MapSettingsButton", top, map_pictures::kSettings, "txt_settings",
                {kSideButtonX, y - kSideButtonStep}, [m = &map] { m->MapSettingsButtonClick(); });
}

// Builds the button that leads back to the player's level, and gives its object to the map as
// foundTarget.
void BuildFoundTarget(MapScene& map, Transform& bottom) {
  engine::Button* button =
      popups::AddButton("FoundTargetButton", bottom, popups::PlayerText("txt_my_level"), {0, kFoundTargetY},
                        {230, 70}, popups::kPinkButton, [m = &map] { m->FoundTargetButtonClick(); });
  if (Text* label = popups::LabelOf(*button)) {
    // Moves the words right to leave the left end for the arrow. The label's box now starts at 22
    // - 80 = -58, about where the arrow ends at -78 + 22 = -56.
    label->transform().localPosition.x = 22;
    label->size = {160, 45};
    NimboLocalization::LocalizeText(*label, "txt_my_level");
  }
  popups::AddPicture("Arrow", button->transform(), map_pictures::kMyLevel, {44, 44}, {-78, 2});
  map.foundTarget = button->gameObject();
}

// Several openers share one holder object, so they can't be told apart by component type. The
// caller has to keep the returned pointer in the right field.
popups::PopupOpener* AddOpener(GameObject& holder, const char* popupPrefab) {
  auto* opener = holder.AddComponent<popups::PopupOpener>();
  opener->popupPrefab = popupPrefab;
  return opener;
}

}  // namespace

void BuildMapScene() {
  // Registered first, so the templates are in place before any opener that names them exists.
  RegisterMapPopupTemplates();
  RegisterRewardsPopupTemplates();
  GameHelp::RegisterHelpTemplates();
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->AddComponent<engine::Camera>()->backgroundColor = kSky;

  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  Transform& canvas = canvasObject->transform();

  GameObject* mapObject = GameObject::Create("MapScene", &canvas);
  auto* map = mapObject->AddComponent<MapScene>();
  // The openers must be set before BuildContent, because each level button copies levelPopup as it
  // is built. A later assignment would leave the buttons with an empty reference.
  map->levelPopup = AddOpener(*mapObject, kLevelPopup);
  map->lifePopup = AddOpener(*mapObject, kLifePopup);
  map->mapSettingsPopup = AddOpener(*mapObject, kMapSettingsPopup);
  // The coin button and the offer button both open the shop (its template is the shop's own).
  map->shopPopup = AddOpener(*mapObject, kShopPopupMap);
  map->packagePopup = map->shopPopup;
  map->dailyRewardsPopup = AddOpener(*mapObject, kDailyRewardsPopup);
  map->luckySpinPopup = AddOpener(*mapObject, kLuckySpinPopup);
  BuildContent(*map, mapObject->transform());

  // The bars hang under the safe area, while the map content hangs directly under the canvas and
  // may fill the whole screen.
  GameObject* safeArea = NimboKit::AddSafeAreaPanel(canvas);
  GameObject* top = GameObject::Create("Top", &safeArea->transform());
  GameObject* bottom = GameObject::Create("Bottom", &safeArea->transform());
  BuildTopBar(*map, top->transform());
  BuildSideButtons(*map, top->transform());
  BuildFoundTarget(*map, bottom->transform());
  auto* layout = canvasObject->AddComponent<MapHudLayout>();
  layout->top = top;
  layout->bottom = bottom;
  layout->safeArea = safeArea->GetComponent<engine::UIElement>();
  // Fit comes after the three references above are set, so the first layout has its parts to work
  // with.
  layout->Fit();

  // The map's tutorial lies over the popups it points into.
  GameObject* helpObject = GameObject::Create("Help", &canvas);
  auto* help = helpObject->AddComponent<GameHelp::Help>();
  // ShowMapTutorial ignores a Help without this flag.
  help->onMap = true;

  // The scene also builds without a music player; then no track is started.
  if (popups::BackgroundMusic* music = popups::BackgroundMusic::instance())
    music->PlayTrack(popups::kMapMusic);
}

}  // namespace progress
