/*
 * Builds the two reward popups in code, widget by widget, instead of loading finished layouts. A
 * builder makes the root, adds the Popup component and the controller (DailyRewardsInterface or
 * FortuneWheelManager), then creates the widgets and stores pointers to them in the controller's
 * public fields. Button callbacks hold a plain pointer or reference to the controller on that same
 * root, so they must not outlive it. Changing texts are created empty and reached later through
 * those fields. RegisterRewardsPopupTemplates ties both builders to their popup names.
 */
#include "progress/rewards/rewards_popups.h"

#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "game/ui/interface_parts.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/popup_parts.h"
#include "progress/rewards/daily_reward_ui.h"
#include "progress/rewards/daily_rewards_interface.h"
#include "progress/rewards/daily_rewards_settings.h"
#include "progress/rewards/fortune_wheel_manager.h"
#include "progress/rewards/lucky_spin_rewards.h"
#include "progress/rewards/wheel_prize_layout.h"

namespace progress {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Transform;
using engine::Vector2;

constexpr Vector2 kDailyPanel{500, 600};
constexpr Vector2 kWheelPanel{510, 820};
constexpr Vector2 kCellSize{104, 136};
// Cells are 104 wide, so a step of 114 leaves a gap of 10. A row of four spans 3 * 114 + 104 = 446
// and fits the 500 wide panel.
constexpr float kCellStep = 114;
constexpr Color kCellFace = Color::FromHex(0xfff3df);
constexpr Color kDarkPill = Color::FromHex(0x3b1024, 0.55f);
constexpr const char* kCoin = "Pictures/Boosters/Coin";

// Plays the click sound before starting the close. A root without a Popup component is left as it
// is.
void Close(GameObject* popup) {
  if (auto* shown = popup->GetComponent<popups::Popup>()) {
    shown->ButtonClickAudio();
    shown->Close();
  }
}

// The size is set after AddLabel, which takes none, so that the label gets exactly the box given
// here. Returns the text so that the caller can set colours or keep the pointer.
Text* Label(const char* name, Transform& parent, const std::string& words, float fontSize, Vector2 at,
            Vector2 size) {
  Text* text = popups::AddLabel(name, parent, words, fontSize, at);
  text->size = size;
  text->bold = true;
  return text;
}

// Four cells in the first row and the rest centred in the second, the day in its place.
Vector2 CellPosition(int index) {
  // Index counts from 0 and the layout is made for seven cells. Index 0 gives x = (0 - 1.5) * 114
  // = -171 in the upper row; index 6 is row 1, place 2 of 3, so x = (2 - 1) * 114 = 114 and y =
  // -38. More days would need another row count and positions.
  int row = index / 4;
  int inRow = index % 4;
  int rowCount = row == 0 ? 4 : 3;
  float x = (static_cast<float>(inRow) - static_cast<float>(rowCount - 1) / 2) * kCellStep;
  return {x, row == 0 ? 112.0f : -38.0f};
}

// Days count from 1 while CellPosition counts from 0, hence day - 1. The day number and reward
// texts start empty; the cell's DailyRewardUI receives pointers to the parts it has to change.
GameObject* BuildDayCell(Transform& group, int32_t day) {
  GameObject* cell = game::AddChild("Day" + std::to_string(day), group, CellPosition(day - 1));
  auto* ui = cell->AddComponent<DailyRewardUI>();
  Image* face = game::AddImage("Background", cell->transform(), "", kCellSize, {0, 0});
  face->color = kCellFace;
  face->cornerRadius = 18;
  ui->imgBackground = face;
  ui->dayLabel = Label("Day Label", cell->transform(), popups::PlayerText("txt_day"), 20, {0, 46}, {96, 28});
  ui->dayLabel->color = popups::kChocolate;
  ui->dayLabel->outlineColor = kCellFace;
  ui->txtDay = Label("Day", cell->transform(), "", 26, {0, 22}, {96, 34});
  ui->txtDay->color = popups::kChocolate;
  ui->txtDay->outlineColor = kCellFace;
  popups::AddPicture("Coin", cell->transform(), kCoin, {46, 46}, {0, -16});
  ui->txtReward = Label("Reward", cell->transform(), "", 24, {0, -50}, {96, 32});
  ui->txtReward->color = popups::kChocolate;
  ui->txtReward->outlineColor = Color::clear();
  // The tick is added after the coin and partly overlaps it, and its whole object is kept so that
  // it can be switched on and off as one.
  ui->tick =
      popups::AddPicture("Tick", cell->transform(), "Pictures/UI/Tick", {44, 44}, {30, -8})->gameObject();
  return cell;
}

// The buttons differ only in name, text key, x and handler, so a table with member function
// pointers drives one loop. At 136 wide and 150 apart they leave gaps of 14.
void AddTestButtons(DailyRewardsInterface& popup, Transform& panel) {
  struct Test {
    const char* name;
    const char* key;
    float x;
    void (DailyRewardsInterface::*click)();
  };
  for (const Test& test :
       {Test{"ResetButton", "txt_test_reset", -150, &DailyRewardsInterface::OnResetClick},
        Test{"AdvanceDayButton", "txt_test_day", 0, &DailyRewardsInterface::OnAdvanceDayClick},
        Test{"AdvanceHourButton", "txt_test_hour", 150, &DailyRewardsInterface::OnAdvanceHourClick}}) {
    // The handler is copied out because `test` refers to an element of a list that ends with the
    // loop, while the callback runs on a later tap. The popup itself is captured by reference.
    auto click = test.click;
    engine::Button* button =
        popups::AddButton(test.name, panel, popups::PlayerText(test.key), {test.x, -254}, {136, 52},
                          popups::kBlueButton, [&popup, click] { (popup.*click)(); });
    if (Text* label = popups::LabelOf(*button)) label->fontSize = 22;
  }
}

// The panel that covers the popup to show a claimed reward. The controller gets the cover object
// and the amount text; the OK button leads back to its OnCloseRewardsClick.
void BuildRewardPanel(DailyRewardsInterface& popup, Transform& panel) {
  GameObject* cover = game::AddChild("RewardPanel", panel, {0, 0});
  // Being 12 smaller than the popup both ways (488 by 588), the shade leaves a border of 6 visible
  // on each side.
  Image* shade =
      game::AddImage("Shade", cover->transform(), "", {kDailyPanel.x - 12, kDailyPanel.y - 12}, {0, 0});
  shade->color = Color::FromHex(0x3b1024, 0.82f);
  shade->cornerRadius = 24;
  shade->raycastTarget = true;  // the cells under it take no taps meanwhile
  popups::AddPicture("Glow", cover->transform(), "Pictures/Rewards/Glow", {300, 300}, {0, 70});
  popups::AddPicture("Coin", cover->transform(), kCoin, {130, 130}, {0, 70});
  popup.txtReward = Label("Reward Text", cover->transform(), "", 38, {0, -66}, {440, 56});
  popups::AddButton("OkButton", cover->transform(), popups::PlayerText("txt_great"), {0, -170}, {240, 80},
                    popups::kGreenButton, [&popup] { popup.OnCloseRewardsClick(); });
  popup.panelReward = cover;
}

}  // namespace

// Returns the root with its controller already wired. The reward panel is added after the cells'
// group and the buttons it has to cover, and the close button after that panel.
GameObject* BuildDailyRewardsPopup(Transform* parent) {
  GameObject* root = popups::PopupRoot(kDailyRewardsPopup, parent, kDailyPanel);
  Transform& panel = root->transform();
  root->AddComponent<popups::Popup>();
  auto* popup = root->AddComponent<DailyRewardsInterface>();
  popups::AddTitleRibbon(panel, 266, popups::PlayerText("txt_daily_rewards"));
  popup->dailyRewardsGroup = game::AddChild("Days", panel, {0, 0});
  // No cells exist yet at this point. The controller gets a function in the place of a prefab and
  // calls it with the group and a day number counted from 1.
  popup->dailyRewardPrefab = [](Transform& group, int32_t day) { return BuildDayCell(group, day); };

  engine::Button* claim =
      popups::AddButton("ClaimButton", panel, popups::PlayerText("txt_claim"), {0, -178}, {270, 84},
                        popups::kGreenButton, [popup] { popup->OnClaimClick(); });
  if (Text* label = popups::LabelOf(*claim)) label->fontSize = 36;
  popup->btnClaim = claim->gameObject();

  // The time pill has the same centre as the claim button, so the two are alternatives. Both
  // objects are handed to the controller, which needs them to show one and hide the other.
  GameObject* time = game::AddChild("TimeDue", panel, {0, -178});
  Image* pill = game::AddImage("Back", time->transform(), "", {400, 64}, {0, 0});
  pill->color = kDarkPill;
  pill->cornerRadius = 32;
  popup->txtTimeDue = Label("Time Due", time->transform(), "", 28, {0, 0}, {380, 44});
  popup->timeBaseTransform = time;

  // The setting is read once, while the popup is built; a change shows only in a popup built
  // afterwards.
  if (DailyRewardsSettings::TestButtonsShown()) AddTestButtons(*popup, panel);
  BuildRewardPanel(*popup, panel);
  popups::AddCloseButton(panel, kDailyPanel, [root] { Close(root); });
  return root;
}

namespace {

constexpr float kWheelY = 10;
constexpr float kWheelSize = 420;

// The order is fixed by AwardImageIndex, whose result indexes this list directly. Adding, removing
// or moving an entry means changing that function too. The wheel's awardImage gets a copy of the
// same list.
const std::vector<std::string> kAwardImages = {
    kCoin,
    "Pictures/Boosters/Single",
    "Pictures/Boosters/Row",
    "Pictures/Boosters/Column",
    "Pictures/Boosters/Rainbow",
    "Pictures/Boosters/Oven",
    "Pictures/Boosters/FiveMoves",
    "Pictures/Cookies/rainbow",
    "Pictures/Items/generic_bomb_breaker",
};

// Each sector's picture and amount ("30", "x2") on the wheel.
void AddPrizeMarks(FortuneWheelManager& wheel, GameObject& circle, Transform& panel) {
  // The layout component sits on the panel and only refers to the turning circle. Marks are
  // created at {0, 0}, because WheelPrizeLayout::Place sets their real positions from sector and
  // radius.
  auto* layout = panel.gameObject()->AddComponent<WheelPrizeLayout>();
  layout->wheel = &circle;
  // Twelve sectors match the 30 degrees per sector in WheelPrizeLayout::Place. The prizes are read
  // from the wheel here, once, so changing wheel.sectors later does not change these pictures.
  for (int sector = 0; sector < 12; ++sector) {
    LUCKY_SPIN_REWARDS prize = wheel.sectors[static_cast<size_t>(sector)];
    PendingGrant grant = PrizeGrant(prize, wheel.boosterRewardCount);
    std::string name = "Prize" + std::to_string(sector + 1);
    // Start-of-level boosters sit on the slot they show in on the level popup, which tells the
    // start rainbow from the in-level one.
    if (static_cast<int>(prize) >= static_cast<int>(LUCKY_SPIN_REWARDS::BEGIN_FIVE_MOVE_REWARD)) {
      // The test relies on the enum order: the start-of-level boosters must stay at
      // BEGIN_FIVE_MOVE_REWARD and above. The slot is added before the picture and shares its
      // radius, so that it forms the background.
      Image* slot = popups::AddPicture((name + " Slot").c_str(), circle.transform(), "Pictures/Boosters/Slot",
                                       {66, 66}, {0, 0});
      slot->raycastTarget = false;
      layout->marks.push_back({slot->gameObject(), sector, 136});
    }
    Image* picture =
        popups::AddPicture(name.c_str(), circle.transform(),
                           kAwardImages[static_cast<size_t>(AwardImageIndex(prize))], {58, 58}, {0, 0});
    picture->raycastTarget = false;
    layout->marks.push_back({picture->gameObject(), sector, 136});
    std::string amount =
        IsCoinPrize(prize) ? std::to_string(grant.amount) : "x" + std::to_string(grant.amount);
    Text* label = Label((name + " Amount").c_str(), circle.transform(), amount, 26, {0, 0}, {70, 34});
    // The amount has a smaller radius than the picture's 136, which puts it nearer the hub. For
    // sector 0 at rest the picture is at (0, 136) and the amount at (0, 84).
    layout->marks.push_back({label->gameObject(), sector, 84});
  }
}

// The coin balance on the left and the change in coins on the right. The controller keeps both
// texts and the change's picture; the texts stay empty until it fills them.
void BuildBalance(FortuneWheelManager& wheel, Transform& panel) {
  GameObject* balance = game::AddChild("Balance", panel, {-70, 272});
  Image* pill = game::AddImage("Back", balance->transform(), "", {190, 56}, {14, 0});
  pill->color = kDarkPill;
  pill->cornerRadius = 28;
  popups::AddPicture("Coin", balance->transform(), kCoin, {58, 58}, {-76, 2});
  wheel.CurrentCoinsText = Label("CurrentCoinsText", balance->transform(), "", 30, {24, 0}, {120, 44});
  GameObject* delta = game::AddChild("Delta", panel, {120, 272});
  wheel.CoinsDeltaImage =
      popups::AddPicture("CoinsDeltaImage", delta->transform(), kCoin, {50, 50}, {-40, 2});
  wheel.DeltaCoinsText = Label("DeltaCoinsText", delta->transform(), "", 32, {24, 0}, {90, 44});
  wheel.DeltaCoinsText->color = Color::FromHex(0xfff2b3);
  // The picture shows with the delta only.
  wheel.CoinsDeltaImage->transform().SetParent(&wheel.DeltaCoinsText->transform(), false);
  // The picture stood at x -40 in the group and its new parent, the label, at x 24. The offset
  // from the label is therefore -40 - 24 = -64, which keeps the picture in the same place.
  wheel.CoinsDeltaImage->transform().localPosition = {-64, 2, 0};
}

// The free and the paid button share one place and size, so just one of them should be active at a
// time; the controller holds both objects for that. The countdown pill sits 80 below them.
void BuildSpinButtons(FortuneWheelManager& wheel, Transform& panel) {
  engine::Button* free =
      popups::AddButton("FreeTurnButton", panel, popups::PlayerText("txt_free_spin"), {0, -270}, {280, 84},
                        popups::kGreenButton, [&wheel] { wheel.TurnWheelForFree(); });
  if (Text* label = popups::LabelOf(*free)) label->fontSize = 34;
  wheel.FreeTurnButton = free->gameObject();
  engine::Button* paid =
      popups::AddButton("PaidTurnButton", panel, popups::PlayerText("txt_spin"), {0, -270}, {280, 84},
                        popups::kOrangeButton, [&wheel] { wheel.TurnWheelForCoins(); });
  paid->spendsMoney = true;
  if (Text* label = popups::LabelOf(*paid)) {
    // Moved left and narrowed, the label spans x -125 to 25 on a button that reaches to 140, which
    // leaves the right part for the price tag.
    label->transform().localPosition.x = -50;
    label->size = {150, 45};
    label->fontSize = 34;
  }
  // The cost is written as text once, here, so SpinCost has to hold its final value before this
  // function runs.
  popups::AddPriceTag(*paid, 34)->text = std::to_string(wheel.SpinCost);
  wheel.PaidTurnButton = paid->gameObject();

  GameObject* wrapper = game::AddChild("NextTurnTimerWrapper", panel, {0, -350});
  Image* pill = game::AddImage("Back", wrapper->transform(), "", {440, 54}, {0, 0});
  pill->color = kDarkPill;
  pill->cornerRadius = 27;
  wheel.NextFreeTurnTimerText =
      Label("NextFreeTurnTimerText", wrapper->transform(), "", 26, {0, 0}, {420, 40});
  wheel.NextTurnTimerWrapper = wrapper;
}

}  // namespace

// The controller comes first, because the prize marks and the price tag read its sectors, booster
// count and spin cost while the popup is built.
GameObject* BuildLuckySpinPopup(Transform* parent) {
  GameObject* root = popups::PopupRoot(kLuckySpinPopup, parent, kWheelPanel);
  Transform& panel = root->transform();
  root->AddComponent<popups::Popup>();
  auto* wheel = root->AddComponent<FortuneWheelManager>();
  wheel->awardImage = kAwardImages;
  popups::AddTitleRibbon(panel, 366, popups::PlayerText("txt_lucky_spin"));
  BuildBalance(*wheel, panel);
  Image* circle =
      popups::AddPicture("Circle", panel, "Pictures/Rewards/Wheel", {kWheelSize, kWheelSize}, {0, kWheelY});
  circle->raycastTarget = false;
  wheel->Circle = circle->gameObject();
  AddPrizeMarks(*wheel, *circle->gameObject(), panel);
  // The hub and the pointer are children of the panel, not of the circle, so they stand still
  // while the wheel turns. They are added after it in order to lie on top.
  popups::AddPicture("Hub", panel, "Pictures/Rewards/Hub", {70, 70}, {0, kWheelY});
  // The pointer's centre is at y = 10 + 210 - 8 = 212, just inside the rim, so it overlaps the
  // sector at the top.
  popups::AddPicture("Pointer", panel, "Pictures/Rewards/Pointer", {56, 70},
                     {0, kWheelY + kWheelSize / 2 - 8});
  BuildSpinButtons(*wheel, panel);
  popups::AddCloseButton(panel, kWheelPanel, [root] { Close(root); });
  return root;
}

// Builds nothing itself; it has to run before either popup is asked for by name.
void RegisterRewardsPopupTemplates() {
  engine::Resources::RegisterTemplate(kDailyRewardsPopup,
                                      [](Transform* parent) { return BuildDailyRewardsPopup(parent); });
  engine::Resources::RegisterTemplate(kLuckySpinPopup,
                                      [](Transform* parent) { return BuildLuckySpinPopup(parent); });
}

}  // namespace progress
