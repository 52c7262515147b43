/*
 * Builds the win and lose popups from code. Each builder lays out a panel, adds the component that
 * runs it and hands that component the labels, images and objects it works on, while the buttons
 * call back into it. Each root also carries a SceneTransition aimed at the map. The lose popup
 * contains a second panel, hidden at first, that offers coins or another try for a video.
 */
#include "popups/end_popups.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/popup_parts.h"
#include "popups/popup_templates.h"
#include "popups/scene_names.h"
#include "popups/scene_transition.h"
#include "popups/ui_lose_popup.h"
#include "popups/ui_win_popup.h"

namespace popups {

namespace {

using engine::Vector2;

constexpr Vector2 kWinPanel{480, 620};
constexpr Vector2 kLosePanel{480, 640};
constexpr Vector2 kStarSize{96, 96};
constexpr float kStarsY = 168;
// The middle star stands 20 above the outer two: 174 against 154.
constexpr Vector2 kStarPositions[] = {{-112, kStarsY - 14}, {0, kStarsY + 6}, {112, kStarsY - 14}};
constexpr Vector2 kEndPopupWideButton{320, 76};

// Only the gold star is returned. The grey slot stays behind it at the same place, so a hidden
// gold star leaves a grey one in view. The index must be 0 to 2, as it is not checked.
engine::Ref<engine::Image> Star(engine::Transform& parent, int index) {
  Vector2 at = kStarPositions[index];
  AddPicture("Star Slot", parent, "Pictures/UI/StarGrey", kStarSize, at);
  return AddPicture("Star", parent, "Pictures/UI/StarGold", kStarSize, at);
}

SceneTransition* ToMap(engine::GameObject& root) {
  auto* change = root.AddComponent<SceneTransition>();
  change->scene = kMapScene;
  return change;
}

// The player's coins, in the corner of a panel.
engine::Text* AddCoins(engine::Transform& panel, Vector2 at) {
  engine::Image* back = AddPicture("Coins", panel, "", {130, 44}, at);
  back->color = engine::Color::FromHex(0x3b1024, 0.45f);
  // Half of the height of 44, which makes the ends round.
  back->cornerRadius = 22;
  AddPicture("Coin", back->transform(), "Pictures/Boosters/Coin", {44, 44}, {-52, 1});
  engine::Text* amount = AddLabel("Amount", back->transform(), "0", 24, {14, 0});
  amount->bold = true;
  // Centred on 14, the 90-wide box covers -31 to 59: it begins where the coin ends, at -52 + 22 =
  // -30, and stays inside the back's right edge at 65.
  amount->size = {90, 36};
  return amount;
}

}  // namespace

engine::GameObject* BuildWinPopup(engine::Transform* parent) {
  engine::GameObject* root = PopupRoot(kWinPopup, parent, kWinPanel);
  engine::Transform& panel = root->transform();
  root->AddComponent<Popup>();
  auto* win = root->AddComponent<UIWinPopup>();
  win->toMap = ToMap(*root);
  // What depends on the result starts empty or at 0: this title, the cake's picture, the score and
  // the bonus. The component gets a reference to each.
  win->levelText = AddTitleRibbon(panel, 296, "");
  win->star1 = Star(panel, 0);
  win->star2 = Star(panel, 1);
  win->star3 = Star(panel, 2);
  win->cake = AddPicture("Cake", panel, "", {130, 130}, {0, 40});
  AddLabel("Score Label", panel, PlayerText("txt_score"), 26, {0, -54});
  win->scoreText = AddLabel("Score", panel, "0", 44, {0, -94});
  win->scoreText->bold = true;
  engine::Image* bonus = AddPicture("Bonus", panel, "", {300, 54}, {0, -158});
  bonus->color = engine::Color::FromHex(0x3b1024, 0.35f);
  bonus->cornerRadius = 27;
  engine::Text* bonusLabel =
      AddLabel("Bonus Label", bonus->transform(), PlayerText("txt_bonus_coins"), 24, {-40, 0});
  bonusLabel->size = {190, 36};
  AddPicture("Coin", bonus->transform(), "Pictures/Boosters/Coin", {40, 40}, {78, 1});
  win->bonusText = AddLabel("Bonus", bonus->transform(), "0", 28, {122, 0});
  win->bonusText->bold = true;
  win->bonusText->size = {60, 40};
  // A longer amount then grows away from the coin on its left.
  win->bonusText->alignment = engine::TextAlignment::Left;
  // Both buttons hang on one object, so the component can handle them together through buttonRow.
  // The row is not moved here, so their positions read as panel positions.
  engine::GameObject* row = engine::GameObject::Create("Buttons", &panel);
  engine::Button* next = AddButton("ContinueButton", row->transform(), PlayerText("txt_next_level"),
                                   {0, -244}, {280, 84}, kGreenButton, [win] { win->MapAutoPopup(); });
  win->buttonText = LabelOf(*next);
  if (win->buttonText) win->buttonText->fontSize = 36;
  AddPictureButton("ShareButton", row->transform(), "Pictures/UI/Share", {76, 76}, {-188, -244},
                   [win] { win->ShareOnFacebook(); });
  win->buttonRow = row;
  return root;
}

engine::GameObject* BuildLosePopup(engine::Transform* parent) {
  engine::GameObject* root = PopupRoot(kLosePopup, parent, kLosePanel);
  engine::Transform& panel = root->transform();
  root->AddComponent<Popup>();
  auto* lose = root->AddComponent<UILosePopup>();
  lose->toMap = ToMap(*root);
  AddTitleRibbon(panel, 306, PlayerText("txt_out_of_moves"));
  lose->coinText = AddCoins(panel, {0, 230});
  AddPicture("Moves", panel, "Pictures/Boosters/FiveMoves", {104, 104}, {0, 140});

  // The offers stand one under the other; one that is not offered leaves no gap.
  engine::GameObject* offers = engine::GameObject::Create("Offers", &panel);
  // The component gets the common parent as well as the separate offers, since the layout depends
  // on which of them are offered.
  lose->offers = offers;
  engine::Transform& offered = offers->transform();
  // The three offers start 88 apart, at 54, -34 and -122, which leaves 12 between buttons 76 high.
  engine::Button* keep = AddButton("KeepButton", offered, PlayerText("txt_plus_five_moves"), {0, 54},
                                   kEndPopupWideButton, kOrangeButton, [lose] { lose->KeepButtonClick(); });
  // Set on the three buttons that carry a price tag; the two video buttons go without it.
  keep->spendsMoney = true;
  if (engine::Text* label = LabelOf(*keep)) {
    // Moves the words left to leave the right side to the price tag: 200 wide around -50, they end
    // at 50, while the button reaches 160. Only x changes, so the height AddButton chose is kept.
    label->transform().localPosition.x = -50;
    label->size = {200, 45};
  }
  lose->keepCost = AddPriceTag(*keep, 60);
  // The list gathers both prices for playing on, this one and the one in the ask panel. The skip
  // price belongs to another offer and stays out.
  lose->_textsCost.push_back(lose->keepCost);

  // Passes false as the first request for a video; the retry button in the ask panel calls the
  // same method with true.
  engine::Button* video =
      AddButton("VideoButton", offered, PlayerText("txt_plus_five_moves"), {0, -34}, kEndPopupWideButton, kBlueButton,
                [lose] { lose->KeepButtonClickRewarded(false); });
  if (engine::Text* label = LabelOf(*video)) {
    // Here the words move right, because the icon takes the left end: it covers -136 to -84, and
    // the text box runs from -70 to 130.
    label->transform().localPosition.x = 30;
    label->size = {200, 45};
  }
  AddPicture("Video", video->transform(), "Pictures/UI/Video", {52, 40}, {-110, 2});
  lose->_btnRetryVideo = video->gameObject();
  lose->_imageRewardedBtn = video->gameObject()->GetComponent<engine::Image>();

  engine::Button* skip = AddButton("SkipButton", offered, PlayerText("txt_skip_level"), {0, -122},
                                   kEndPopupWideButton, kPinkButton, [lose] { lose->SkipButtonClick(); });
  skip->spendsMoney = true;
  if (engine::Text* label = LabelOf(*skip)) {
    label->transform().localPosition.x = -50;
    label->size = {200, 45};
  }
  lose->skipCost = AddPriceTag(*skip, 60);

  // Replay and exit share a parent inside the offers, so they can be moved as one. At 184 wide,
  // centres at -98 and 98 leave 12 between them.
  engine::GameObject* bottomRow = engine::GameObject::Create("Bottom Row", &offered);
  AddButton("ReplayButton", bottomRow->transform(), PlayerText("txt_replay"), {-98, 0}, {184, 72},
            kGreenButton, [lose] { lose->ReplayButtonClick(); });
  AddButton("ExitButton", bottomRow->transform(), PlayerText("txt_exit"), {98, 0}, {184, 72}, kPinkButton,
            [lose] { lose->ExitButtonClick(); });

  // Shown when no video came: the coins continue instead, or another try for a video.
  engine::GameObject* ask = PopupRoot("AskForCoinsPanel", &panel, {440, 380});
  // The panel is a child of the lose panel and gets no Popup component of its own.
  ask->transform().localPosition = {0, -20, 0};
  engine::Transform& asking = ask->transform();
  AddLabel("Question", asking, PlayerText("txt_no_video"), 26, {0, 118})->size = {380, 80};
  // A second coin label, apart from coinText, so a change in coins has to reach both.
  lose->coinTextAsk = AddCoins(asking, {0, 50});
  engine::Button* askKeep = AddButton("AskKeepButton", asking, PlayerText("txt_keep_playing"), {0, -26},
                                      kEndPopupWideButton, kOrangeButton, [lose] { lose->KeepButtonClick(); });
  askKeep->spendsMoney = true;
  if (engine::Text* label = LabelOf(*askKeep)) {
    label->transform().localPosition.x = -50;
    label->size = {200, 45};
  }
  // This price has no field of its own; the list is how the component reaches it.
  lose->_textsCost.push_back(AddPriceTag(*askKeep, 60));
  engine::Button* retry =
      AddButton("RetryVideoButton", asking, PlayerText("txt_retry_video"), {0, -116}, kEndPopupWideButton,
                kBlueButton, [lose] { lose->KeepButtonClickRewarded(true); });
  AddPicture("Video", retry->transform(), "Pictures/UI/Video", {52, 40}, {-110, 2});
  lose->_buttonRetyVideo = retry->gameObject();
  engine::GameObject* askObject = ask;
  AddCloseButton(asking, {440, 380}, [lose, askObject] {
    // The click sound comes from the lose popup's Popup, as the ask panel has none.
    if (auto* popup = lose->gameObject()->GetComponent<Popup>()) popup->ButtonClickAudio();
    // Hidden rather than destroyed, because the component keeps a reference to the panel and can
    // show it again. The lose popup itself stays open.
    askObject->SetActive(false);
  });
  lose->_panelAskForCoins = ask;
  // The panel is built complete with the popup but starts hidden, so showing it later takes no
  // more than activating it.
  ask->SetActive(false);
  return root;
}

}  // namespace popups
