/*
 * Builds the booster purchase popups and the play scene's coin shop, and registers them as
 * resource templates by name. One table of boosters drives the building, the registration and the
 * list of names. AttachBoosterPopups has the templates registered, then gives the bar openers that
 * refer to the popups by those names; each popup receives the shop's opener and the video source
 * when it opens.
 */
#include "popups/booster_popups.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "game/boosters/booster_bar.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/popup_opener.h"
#include "popups/popup_parts.h"
#include "popups/popup_templates.h"
#include "popups/ui_booster_popup.h"
#include "popups/ui_shop_popup_play.h"

namespace popups {

namespace {

using game::BOOSTER_TYPE;

constexpr engine::Vector2 kBoosterPanel{480, 620};
constexpr engine::Vector2 kShopPanel{420, 360};
constexpr engine::Vector2 kBoosterWideButton{300, 72};
// The buy buttons are 210 wide, so centres at -112 and 112 leave 14 between them and 23 to each
// edge of the 480-wide panel.
constexpr float kPackageX = 112;
constexpr engine::Color kIconBackdrop = engine::Color::FromHex(0xfff8ec, 0.9f);

// Holds localization keys rather than words; they are turned into text when a popup is built.
struct BoosterLook {
  BOOSTER_TYPE booster;
  const char* title;  // localization keys
  const char* description;
  const char* picture;
};

// A booster added here also gets a template and a listed name, but an opener on the bar needs its
// own entries in AttachBoosterPopups. The first row doubles as LookOf's fallback, so its place
// matters.
constexpr BoosterLook kLooks[] = {
    {BOOSTER_TYPE::SINGLE_BREAKER, "txt_booster_hammer", "txt_booster_hammer_info",
     "Pictures/Boosters/Single"},
    {BOOSTER_TYPE::ROW_BREAKER, "txt_booster_row", "txt_booster_row_info", "Pictures/Boosters/Row"},
    {BOOSTER_TYPE::COLUMN_BREAKER, "txt_booster_column", "txt_booster_column_info",
     "Pictures/Boosters/Column"},
    {BOOSTER_TYPE::RAINBOW_BREAKER, "txt_booster_rainbow", "txt_booster_rainbow_info",
     "Pictures/Boosters/Rainbow"},
    {BOOSTER_TYPE::OVEN_BREAKER, "txt_booster_oven", "txt_booster_oven_info", "Pictures/Boosters/Oven"},
    {BOOSTER_TYPE::BEGIN_FIVE_MOVES, "txt_booster_five_moves", "txt_booster_five_moves_info",
     "Pictures/Boosters/FiveMoves"},
    {BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER, "txt_booster_rainbow_start", "txt_booster_rainbow_start_info",
     "Pictures/Cookies/rainbow"},
    {BOOSTER_TYPE::BEGIN_BOMB_BREAKER, "txt_booster_bomb_start", "txt_booster_bomb_start_info",
     "Pictures/Items/generic_bomb_breaker"},
};

// Holds the replacement shop builder, empty until one is set. As a function-local static it is
// created on first use, so it can be set at any point of the start-up. The reference lets callers
// both read and replace it.
std::function<engine::GameObject*(engine::Transform*)>& ShopBuilder() {
  static std::function<engine::GameObject*(engine::Transform*)> builder;
  return builder;
}

// A booster missing from the table gets the first row, the single breaker's, instead of an error.
const BoosterLook& LookOf(BOOSTER_TYPE booster) {
  for (const BoosterLook& look : kLooks)
    if (look.booster == booster) return look;
  return kLooks[0];
}

// The button and its picture keep separate sizes, so both have to change together.
void Widen(engine::Button& button, engine::Vector2 size) {
  button.size = size;
  if (auto* picture = button.gameObject()->GetComponent<engine::Image>()) picture->size = size;
}

// A package: its amount above a buy button that shows a coin and the price.
void AddPackage(UIBoosterPopup& popup, engine::Transform& panel, int32_t package, float x) {
  // Names and fields treat any number but 1 as the second package, while BuyButtonClick receives
  // the number as given.
  const char* name = package == 1 ? "Package 1" : "Package 2";
  engine::Text* amount = AddLabel(name, panel, "", 34, {x, -40});
  amount->bold = true;
  // The handler holds a reference to the popup component, so that component must live as long as
  // the button can be clicked.
  engine::Button* buy = AddButton(package == 1 ? "Buy 1" : "Buy 2", panel, "", {x, -106}, [&popup, package] {
    popup.ButtonClickAudio();
    popup.BuyButtonClick(package);
  });
  Widen(*buy, {210, 72});
  AddPicture("Coin", buy->transform(), "Pictures/Boosters/Coin", {40, 40}, {-56, 2});
  engine::Text* price = LabelOf(*buy);
  // Moves the price right to make room for the coin. Its 130-wide box then covers -47 to 83,
  // inside the button's -105 to 105.
  price->transform().localPosition = {18, 2, 0};
  price->size = {130, 45};
  (package == 1 ? popup.amount1 : popup.amount2) = amount;
  (package == 1 ? popup.cost1 : popup.cost2) = price;
}

}  // namespace

engine::GameObject* BuildBoosterPopup(const std::string& name, BOOSTER_TYPE booster,
                                      engine::Transform* parent) {
  const BoosterLook& look = LookOf(booster);
  engine::GameObject* root = PopupRoot(name, parent, kBoosterPanel);
  engine::Transform& panel = root->transform();
  root->AddComponent<Popup>();
  auto* popup = root->AddComponent<UIBoosterPopup>();
  popup->booster = booster;
  AddLabel("Title", panel, PlayerText(look.title), 42, {0, 250})->bold = true;
  AddLabel("Description", panel, PlayerText(look.description), 24, {0, 196});
  engine::Image* backdrop = AddPicture("Backdrop", panel, "", {156, 156}, {0, 90});
  backdrop->color = kIconBackdrop;
  // Half of 156, which rounds the square into a circle.
  backdrop->cornerRadius = 78;
  AddPicture("Icon", panel, look.picture, {124, 124}, {0, 92});
  AddPackage(*popup, panel, 1, -kPackageX);
  AddPackage(*popup, panel, 2, kPackageX);
  engine::Button* video = AddButton("Video", panel, PlayerText("txt_free_with_video"), {0, -212}, [popup] {
    popup->ButtonClickAudio();
    popup->RewardedClick();
  });
  Widen(*video, kBoosterWideButton);
  if (engine::Text* label = LabelOf(*video)) label->fontSize = 26;
  AddCloseButton(panel, kBoosterPanel, [popup] { popup->CloseButtonClick(); });
  return root;
}

engine::GameObject* BuildShopPopupPlay(engine::Transform* parent) {
  engine::GameObject* root = PopupRoot(kShopPopupPlay, parent, kShopPanel);
  engine::Transform& panel = root->transform();
  root->AddComponent<Popup>();
  auto* shop = root->AddComponent<UIShopPopupPlay>();
  AddLabel("Title", panel, PlayerText("txt_coins"), 42, {0, 128})->bold = true;
  AddPicture("Coin", panel, "Pictures/Boosters/Coin", {56, 56}, {-40, 50});
  // Left-aligned just right of the coin, so that long amounts grow away from it.
  shop->coinAmount = AddLabel("Coin Amount", panel, "0", 42, {94, 50});
  // A 200-wide box centred on 94 starts at -6, just past the coin's right edge at -40 + 28 = -12.
  shop->coinAmount->size = {200, 60};
  shop->coinAmount->alignment = engine::TextAlignment::Left;
  shop->coinAmount->bold = true;
  AddLabel("Soon", panel, PlayerText("txt_coin_shop_soon"), 24, {0, -28});
  AddButton("Close Button", panel, PlayerText("txt_close"), {0, -116}, [shop] { shop->CloseButtonClick(); });
  return root;
}

void RegisterBoosterPopupTemplates() {
  for (const BoosterLook& look : kLooks) {
    std::string name(BoosterPopupName(look.booster));
    BOOSTER_TYPE booster = look.booster;
    // The template is built long after this loop has ended, so the closure copies the name and the
    // booster.
    engine::Resources::RegisterTemplate(name, [name, booster](engine::Transform* parent) {
      return BuildBoosterPopup(name, booster, parent);
    });
  }
  // The builder is looked up at each build, not at registration, so one that is set later still
  // takes effect without registering again.
  engine::Resources::RegisterTemplate(kShopPopupPlay, [](engine::Transform* parent) {
    return ShopBuilder() ? ShopBuilder()(parent) : BuildShopPopupPlay(parent);
  });
}

// Replaces any earlier builder; an empty function brings the plain shop back.
void SetShopPopupPlayBuilder(std::function<engine::GameObject*(engine::Transform*)> builder) {
  ShopBuilder() = std::move(builder);
}

// Follows the table's order with the shop last, and must stay in step with what
// RegisterBoosterPopupTemplates registers.
std::vector<std::string> BoosterPopupTemplateNames() {
  std::vector<std::string> names;
  for (const BoosterLook& look : kLooks) names.emplace_back(BoosterPopupName(look.booster));
  names.emplace_back(kShopPopupPlay);
  return names;
}

void AttachBoosterPopups(game::Booster& bar, std::shared_ptr<RewardedVideoSource> videos) {
  // The openers below know their popups only by template name, so the templates are registered
  // first.
  RegisterPopupTemplates();
  engine::GameObject* holder = engine::GameObject::Create("Booster Popup Openers");
  auto* shop = holder->AddComponent<PopupOpener>();
  shop->popupPrefab = kShopPopupPlay;
  // One shop opener serves all the booster popups; the callbacks below resolve it when a popup
  // opens.
  engine::Ref<PopupOpener> shopOpener = shop;
  // Runs parallel to `boosters`: entry k here is the field for entry k there, so a change to one
  // list needs the same change at the same position in the other. The three BEGIN_ boosters have
  // no opener here.
  engine::Ref<game::PopupOpenerBase>* fields[] = {&bar.singleBoosterPopup, &bar.rowBoosterPopup,
                                                  &bar.columnBoosterPopup, &bar.rainbowBoosterPopup,
                                                  &bar.ovenBoosterPopup};
  const BOOSTER_TYPE boosters[] = {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::ROW_BREAKER,
                                   BOOSTER_TYPE::COLUMN_BREAKER, BOOSTER_TYPE::RAINBOW_BREAKER,
                                   BOOSTER_TYPE::OVEN_BREAKER};
  for (size_t k = 0; k < std::size(boosters); ++k) {
    auto* opener = holder->AddComponent<PopupOpener>();
    opener->popupPrefab = BoosterPopupName(boosters[k]);
    // The template builds a popup without a shop or a video source handed to it, so both are
    // passed on at each opening. The captured shared pointer keeps the source alive as long as
    // this callback exists.
    opener->onOpened = [shopOpener, videos](engine::GameObject& popup) {
      auto* opened = popup.GetComponent<UIBoosterPopup>();
      if (!opened) return;
      opened->shopPopup = shopOpener.get();
      // A null source leaves the popup's own rewardedVideo as it was.
      if (videos) opened->rewardedVideo = videos;
    };
    *fields[k] = opener;
  }
}

}  // namespace popups
