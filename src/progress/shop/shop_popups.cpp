/*
 * Assembles the two shop popups from pictures, labels and buttons. Each builder first puts the
 * ShopManager and its UI component on the root, because the rows and buttons added afterwards
 * capture pointers to them. The helpers create the labels, and the builders store these in the UI
 * component's fields, through which the texts can be filled later. Prices and pack amounts
 * therefore start empty. Both builders share the row and coin panel helpers; the weekly row,
 * booster stock, extra coin buttons and reward notice belong to the map's shop alone.
 */
#include "progress/shop/shop_popups.h"

#include <fmt/format.h>

#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "game/configure.h"
#include "game/ui/interface_parts.h"
#include "popups/booster_popups.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/popup_parts.h"
#include "progress/shop/in_app_manager.h"
#include "progress/shop/package.h"
#include "progress/shop/player_coins_panel.h"
#include "progress/shop/shop_manager.h"
#include "progress/shop/shop_popup_names.h"
#include "progress/shop/ui_shop_popup_map.h"
#include "progress/shop/ui_shop_popup_play.h"

namespace progress::shop {

namespace {

using engine::Color;
using engine::Text;
using engine::Transform;
using engine::Vector2;

constexpr Vector2 kMapPanel{500, 880};
constexpr Vector2 kPlayPanel{480, 700};
constexpr Color kRowFace = Color::FromHex(0xf3dcc0);
constexpr Color kWeeklyFace = Color::FromHex(0xffd36b);
constexpr Color kPill = Color::FromHex(0x3b1024, 0.55f);

// Returns the label it was given, so a new label can be styled and stored in one expression.
Text* Bold(Text* text, Vector2 size, engine::TextAlignment alignment = engine::TextAlignment::Center) {
  text->bold = true;
  text->size = size;
  text->alignment = alignment;
  return text;
}

// The player's coins in a dark pill with a coin.
PlayerCoinsPanel* AddCoinsPanel(Transform& panel, float y) {
  engine::GameObject* holder = game::AddChild("PlayerCoinsPanel", panel, {0, y});
  engine::Image* pill = popups::AddPicture("Back", holder->transform(), "", {200, 54}, {0, 0});
  pill->color = kPill;
  // Half of the 54 height, which makes the ends fully round.
  pill->cornerRadius = 27;
  popups::AddPicture("Coin", holder->transform(), "Pictures/Boosters/Coin", {56, 56}, {-84, 2});
  auto* coins = holder->AddComponent<PlayerCoinsPanel>();
  // The label is attached after the component is added, so a Refresh before this line finds none
  // and does nothing; "0" stands until a later one.
  coins->amount = Bold(popups::AddLabel("Amount", holder->transform(), "0", 30, {14, 0}), {140, 44});
  return coins;
}

// Hands the row's changeable parts back to the builder, which knows the UI fields they belong to.
struct PackRow {
  Text* amount;
  Text* price;
  engine::Button* buy;
};

// One pack: a coin, its amount and a price button named "Buy<n>".
PackRow AddPackRow(Transform& panel, int32_t pack, float y, float width, Color face, ShopManager* shop) {
  engine::GameObject* row = game::AddChild(fmt::format("Pack{}", pack), panel, {0, y});
  engine::Image* strip = popups::AddPicture("Strip", row->transform(), "", {width, 72}, {0, 0});
  strip->color = face;
  strip->cornerRadius = 20;
  // Positions are measured from the row's centre. With width 440, left is -220, the coin sits at
  // -176 and the button at 128; being 164 wide, the button ends at 210, 10 short of the strip's
  // edge.
  float left = -width / 2;
  popups::AddPicture("Coin", row->transform(), "Pictures/Boosters/Coin", {52, 52}, {left + 44, 2});
  Text* amount = Bold(popups::AddLabel("Amount", row->transform(), "", 30, {left + 170, 2}), {180, 44},
                      engine::TextAlignment::Left);
  amount->color = popups::kChocolate;
  // The callback copies the pack number and the pointer, since both parameters are gone by the
  // time of a tap. It relies on the ShopManager living as long as the button; both belong to the
  // same popup.
  engine::Button* buy =
      popups::AddButton(fmt::format("Buy{}", pack).c_str(), row->transform(), "", {width / 2 - 92, 0},
                        {164, 60}, popups::kGreenButton, [shop, pack] { shop->BuyButtonClick(pack); });
  buy->spendsMoney = true;
  Text* price = popups::LabelOf(*buy);
  price->fontSize = 28;
  return {amount, price, buy};
}

void AddBoosterStock(Transform& panel, float y, Package& package) {
  popups::AddLabel("Boosters Title", panel, popups::PlayerText("txt_boosters"), 26, {0, y + 40})->color =
      popups::kChocolate;
  struct Slot {
    const char* picture;
    engine::Ref<Text>* label;
  };
  // Each picture is paired with the address of the Package field that shows its count. A wrong
  // pairing would still compile and put one booster's count under another's picture.
  const Slot slots[] = {{"Pictures/Boosters/Single", &package.singleBreaker},
                        {"Pictures/Boosters/Row", &package.rowBreaker},
                        {"Pictures/Boosters/Column", &package.colBreaker},
                        {"Pictures/Boosters/Rainbow", &package.rainbowBreaker},
                        {"Pictures/Boosters/Oven", &package.ovenBreaker},
                        {"Pictures/Boosters/FiveMoves", &package.beginFiveMoves},
                        {"Pictures/Cookies/rainbow", &package.beginRainbow},
                        {"Pictures/Items/generic_bomb_breaker", &package.beginBombBreaker}};
  constexpr float kStep = 54;
  // The bound has to match the number of slots, and 3.5 is the middle of indices 0 to 7, which
  // centres the row: x runs from -189 to 189 in steps of 54. A ninth slot needs both changed.
  for (int k = 0; k < 8; ++k) {
    float x = (static_cast<float>(k) - 3.5f) * kStep;
    popups::AddPicture("Booster", panel, slots[k].picture, {44, 44}, {x, y + 4});
    Text* count = Bold(popups::AddLabel("Count", panel, "x0", 20, {x, y - 30}), {52, 26});
    count->color = popups::kChocolate;
    *slots[k].label = count;
  }
}

// Gives ui the notice and its text, and has the button call HideReward on that same ui.
// BuildShopPopupMap adds it last, after the rows and buttons whose area it covers.
void AddRewardNotice(engine::GameObject& root, UIShopPopupMap& ui) {
  engine::GameObject* notice = game::AddChild("SubscriptionReward", root.transform(), {0, 0});
  engine::Image* back = popups::AddPicture("Back", notice->transform(), "", {420, 220}, {0, 0});
  back->color = popups::kCream;
  back->cornerRadius = 30;
  // Lets the backing itself receive taps within its area, where pack rows lie behind it.
  back->raycastTarget = true;
  popups::AddPicture("Coin", notice->transform(), "Pictures/Boosters/Coin", {64, 64}, {0, 56});
  ui.rewardNoticeText = Bold(popups::AddLabel("Text", notice->transform(), "", 28, {0, 0}), {380, 44});
  ui.rewardNoticeText->color = popups::kChocolate;
  popups::AddButton("RewardOk", notice->transform(), popups::PlayerText("txt_shop_collect"), {0, -66},
                    {180, 60}, popups::kGreenButton, [u = &ui] { u->HideReward(); });
  ui.rewardNotice = notice;
}

void AddExtraCoinButtons(Transform& panel, float y, UIShopPopupMap& ui, ShopManager* shop) {
  // The button texts take their amounts from the same Configure fields that ShopManager pays out,
  // so offer and payout agree. The texts are fixed when the popup is built; a later change of the
  // settings would not show in them.
  const game::Configure& c = game::Configure::instance();
  engine::Button* video = popups::AddButton(
      "WatchVideoButton", panel, popups::PlayerText("txt_shop_video_coins", std::to_string(c.watchVideoCoin)),
      {-112, y}, {210, 64}, popups::kBlueButton, [shop] { shop->WatchVideoForCoinButtonClick(); });
  video->spendsMoney = true;
  popups::LabelOf(*video)->fontSize = 24;
  // Unlike the video button, this one goes through ui rather than ShopManager, and its object is
  // kept in ui.fblogin.
  engine::Button* login = popups::AddButton(
      "FbLoginButton", panel, popups::PlayerText("txt_shop_login_coins", std::to_string(c.FBLoginCoin)),
      {112, y}, {210, 64}, popups::kPinkButton, [u = &ui] { u->Login(); });
  popups::LabelOf(*login)->fontSize = 24;
  ui.fblogin = login->gameObject();
}

}  // namespace

engine::GameObject* BuildShopPopupMap(Transform* parent) {
  engine::GameObject* root = popups::PopupRoot(kShopPopupMap, parent, kMapPanel);
  Transform& panel = root->transform();
  root->AddComponent<popups::Popup>();
  auto* shop = root->AddComponent<ShopManager>();
  auto* ui = root->AddComponent<UIShopPopupMap>();
  popups::AddTitleRibbon(panel, 410, popups::PlayerText("txt_shop"));
  AddCoinsPanel(panel, 326);
  // These hold addresses of the fields, so the loop can assign to them by index: pack 1 goes to
  // coin1 and cost1 at index 0. The order in both lists must follow the pack numbers.
  engine::Ref<Text>* coins[] = {&ui->coin1, &ui->coin2, &ui->coin3, &ui->coin4, &ui->coin5};
  engine::Ref<Text>* costs[] = {&ui->cost1, &ui->cost2, &ui->cost3, &ui->cost4, &ui->cost5};
  for (int32_t pack = 1; pack <= 5; ++pack) {
    // Rows are 82 apart and 72 high, leaving a gap of 10; pack 1 lies at 250 and pack 5 at -78.
    PackRow row = AddPackRow(panel, pack, 250 - 82 * static_cast<float>(pack - 1), 440, kRowFace, shop);
    *coins[pack - 1] = row.amount;
    *costs[pack - 1] = row.price;
  }
  // The number 6 makes BuyButtonClick take the subscription path and names the button "Buy6". Its
  // object is kept in SubButton besides the two labels.
  PackRow weekly = AddPackRow(panel, 6, -172, 440, kWeeklyFace, shop);
  ui->coin6 = weekly.amount;
  ui->cost6 = weekly.price;
  ui->SubButton = weekly.buy->gameObject();
  // Package has to exist before AddBoosterStock, which fills its label fields.
  auto* package = root->AddComponent<Package>();
  AddBoosterStock(panel, -286, *package);
  AddExtraCoinButtons(panel, -384, *ui, shop);
  popups::AddCloseButton(panel, kMapPanel, [ui] { ui->CloseButtonClick(); });
  AddRewardNotice(*root, *ui);
  return root;
}

engine::GameObject* BuildShopPopupPlay(Transform* parent) {
  engine::GameObject* root = popups::PopupRoot(kShopPopupPlay, parent, kPlayPanel);
  Transform& panel = root->transform();
  root->AddComponent<popups::Popup>();
  auto* shop = root->AddComponent<ShopManager>();
  auto* ui = root->AddComponent<UIShopPopupPlay>();
  popups::AddTitleRibbon(panel, 320, popups::PlayerText("txt_coins"));
  PlayerCoinsPanel* coins = AddCoinsPanel(panel, 236);
  // The same label is shared with the PlayerCoinsPanel, so the popup shows one balance however it
  // is refreshed.
  ui->coinAmount = coins->amount;
  engine::Ref<Text>* amounts[] = {&ui->coin1, &ui->coin2, &ui->coin3, &ui->coin4, &ui->coin5};
  engine::Ref<Text>* costs[] = {&ui->cost1, &ui->cost2, &ui->cost3, &ui->cost4, &ui->cost5};
  for (int32_t pack = 1; pack <= 5; ++pack) {
    // The rows run from 150 down to -178, above the close button at -290.
    PackRow row = AddPackRow(panel, pack, 150 - 82 * static_cast<float>(pack - 1), 420, kRowFace, shop);
    *amounts[pack - 1] = row.amount;
    *costs[pack - 1] = row.price;
  }
  popups::AddButton("Close Button", panel, popups::PlayerText("txt_close"), {0, -290}, {200, 64},
                    popups::kPinkButton, [ui] { ui->CloseButtonClick(); });
  return root;
}

void RegisterShopPopupTemplates() {
  engine::Resources::RegisterTemplate(kShopPopupMap,
                                      [](Transform* parent) { return BuildShopPopupMap(parent); });
  // The popups code receives the builder directly, besides the template registered by name below.
  popups::SetShopPopupPlayBuilder([](Transform* parent) { return BuildShopPopupPlay(parent); });
  engine::Resources::RegisterTemplate(kShopPopupPlay,
                                      [](Transform* parent) { return BuildShopPopupPlay(parent); });
}

}  // namespace progress::shop
