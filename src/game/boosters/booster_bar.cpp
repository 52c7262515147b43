/*
 * Keeps the booster buttons in step with the board and the stored stocks. A tap goes through
 * Click, which opens the purchase popup, activates the booster or cancels it; Update then compares
 * the board's active booster with the one last shown, so changes made elsewhere reach the bar as
 * well. ShowActive records the shown booster and its stock, and that record is how Update tells a
 * spent booster from a cancelled one. Start has to switch the groups on or off before LayOut,
 * which places only the active ones.
 */
#include "game/boosters/booster_bar.h"

#include <fmt/format.h>

#include <string>

#include "engine/debug.h"
#include "game/board/board.h"
#include "game/boosters/booster_play.h"
#include "game/boosters/booster_stock.h"
#include "game/level_loader.h"
#include "game/turn/level_result.h"
#include "game/tutorial/help.h"

namespace game {

Booster* Booster::instance = nullptr;

namespace {

// A button that does not react is drawn faded.
constexpr engine::Color kReacting = engine::Color::white();
constexpr engine::Color kNotReacting{0.62f, 0.58f, 0.62f, 0.8f};

std::string AmountText(int32_t stock) {
  return stock < 1 ? "+" : std::to_string(stock);
}

// Only the button's own picture and its "Icon" change colour; other pictures under the button,
// such as the ring and the badge, keep theirs.
void Tint(engine::Button& button, engine::Color color) {
  for (engine::Image* image : button.gameObject()->GetComponentsInChildren<engine::Image>(true)) {
    if (image->gameObject()->name == "Icon" || image->gameObject() == button.gameObject())
      image->color = color;
  }
}

}  // namespace

int32_t Booster::UnlockLevel(BOOSTER_TYPE type) {
  switch (type) {
    case BOOSTER_TYPE::SINGLE_BREAKER:
      return 7;
    case BOOSTER_TYPE::ROW_BREAKER:
      return 12;
    case BOOSTER_TYPE::COLUMN_BREAKER:
      return 15;
    case BOOSTER_TYPE::RAINBOW_BREAKER:
      return 18;
    case BOOSTER_TYPE::OVEN_BREAKER:
      return 25;
    default:
      // No level below INT32_MAX reaches this, so Click turns away a type that has no button.
      return INT32_MAX;
  }
}

// The entries point at this bar's own fields, so they follow later assignments to those fields and
// must not outlive the bar.
std::array<Booster::Parts, 5> Booster::AllParts() {
  // In bar order, which is also the index MoveTutorial takes.
  return {{
      {BOOSTER_TYPE::SINGLE_BREAKER, &singleBoosterGroup, &singleButton, &singleActive, &singleAmount,
       &singleBoosterPopup},
      {BOOSTER_TYPE::ROW_BREAKER, &rowBoosterGroup, &rowButton, &rowActive, &rowAmount, &rowBoosterPopup},
      {BOOSTER_TYPE::COLUMN_BREAKER, &columnBoosterGroup, &columnButton, &columnActive, &columnAmount,
       &columnBoosterPopup},
      {BOOSTER_TYPE::RAINBOW_BREAKER, &rainbowBoosterGroup, &rainbowButton, &rainbowActive, &rainbowAmount,
       &rainbowBoosterPopup},
      {BOOSTER_TYPE::OVEN_BREAKER, &ovenBoosterGroup, &ovenButton, &ovenActive, &ovenAmount,
       &ovenBoosterPopup},
  }};
}

// The result points into the caller's array, so that array has to stay alive while the pointer is
// used. It is null for a type that has no entry.
Booster::Parts* Booster::PartsOf(BOOSTER_TYPE type, std::array<Parts, 5>& all) {
  for (Parts& parts : all)
    if (parts.type == type) return &parts;
  return nullptr;
}

Booster::~Booster() {
  // A world that goes away frees its objects without their hooks.
  if (instance == this) instance = nullptr;
}

void Booster::Awake() {
  if (instance && instance != this) {
    engine::Debug::LogWarning("a second booster bar in the scene removes itself");
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
}

void Booster::OnDestroy() {
  // A second bar that removes itself in Awake never became the instance, so its destruction leaves
  // the first bar registered.
  if (instance == this) instance = nullptr;
}

void Booster::Start() {
  level_ = LevelLoader::instance().level;
  auto all = AllParts();
  for (Parts& parts : all)
    if (engine::GameObject* group = parts.group->get()) group->SetActive(level_ >= UnlockLevel(parts.type));
  LayOut();
  UpdateAmounts();
  ShowActive(board ? board->booster : BOOSTER_TYPE::NONE);
  // Equality, not "at least": the pointer moves only on the level that unlocks a booster. Level
  // 12, for example, gives index 1, the row booster.
  for (size_t index = 0; index < all.size(); ++index)
    if (level_ == UnlockLevel(all[index].type)) MoveTutorial(static_cast<int32_t>(index));
}

void Booster::Update() {
  Board* played = board.get();
  if (!played) return;
  if (played->booster != shownActive_) {
    // The board shows no booster both after an effect and after a cancel; only the stock tells
    // them apart. If 3 were in stock when the marker was shown, 2 now means spent, and 3 means
    // cancelled.
    bool spent = played->booster == BOOSTER_TYPE::NONE && shownActive_ != BOOSTER_TYPE::NONE &&
                 BoosterStock(TheGameData(), shownActive_) < shownActiveStock_;
    if (spent) {
      BoosterComplete();
    } else {
      ShowActive(played->booster);
    }
  }
  UpdateAmounts();
}

void Booster::LayOut() {
  auto all = AllParts();
  int shown = 0;
  for (Parts& parts : all)
    if (parts.group->get() && (*parts.group)->activeSelf()) ++shown;
  int slot = 0;
  for (Parts& parts : all) {
    engine::GameObject* group = parts.group->get();
    if (!group || !group->activeSelf()) continue;
    // Centres the shown groups around 0 without gaps for hidden ones. With spacing 100, three
    // groups stand at -100, 0 and 100, and two at -50 and 50.
    float x = spacing * (static_cast<float>(slot++) - static_cast<float>(shown - 1) / 2);
    group->transform().localPosition = {x, 0, 0};
  }
  if (engine::Image* tray = background.get()) {
    tray->gameObject()->SetActive(shown > 0);
    // Three groups with spacing 100 and padding 14 give a width of 328.
    tray->size.x = spacing * static_cast<float>(shown) + 2 * padding;
    // The face keeps the same margin across as it has in height: if it is 10 lower than the tray,
    // a 328 wide tray gets a 318 wide face.
    for (engine::Image* face : tray->gameObject()->GetComponentsInChildren<engine::Image>(true))
      if (face != tray && face->gameObject()->name == "Face")
        face->size.x = tray->size.x - (tray->size.y - face->size.y);
  }
}

void Booster::UpdateAmounts() {
  progress::GameData& data = TheGameData();
  for (Parts& parts : AllParts()) {
    engine::Text* label = parts.amount->get();
    if (!label) continue;
    std::string text = AmountText(BoosterStock(data, parts.type));
    // Update calls this each time it runs, so a label is written only when its text really
    // changes.
    if (label->text != text) label->text = text;
  }
}

void Booster::ShowActive(BOOSTER_TYPE type) {
  shownActive_ = type;
  // The stock at this moment is the baseline that Update compares with later.
  shownActiveStock_ = type == BOOSTER_TYPE::NONE ? 0 : BoosterStock(TheGameData(), type);
  for (Parts& parts : AllParts()) {
    if (engine::GameObject* marker = parts.active->get()) marker->SetActive(parts.type == type);
    if (engine::Button* button = parts.button->get()) {
      // The active booster's own button keeps reacting, because a second tap on it is how the
      // player cancels.
      button->interactable = type == BOOSTER_TYPE::NONE || type == parts.type;
      Tint(*button, button->interactable ? kReacting : kNotReacting);
    }
  }
}

void Booster::SingleBoosterClick() {
  Click(BOOSTER_TYPE::SINGLE_BREAKER);
}
void Booster::RowBoosterClick() {
  Click(BOOSTER_TYPE::ROW_BREAKER);
}
void Booster::ColumnBoosterClick() {
  Click(BOOSTER_TYPE::COLUMN_BREAKER);
}
void Booster::RainbowBoosterClick() {
  Click(BOOSTER_TYPE::RAINBOW_BREAKER);
}
void Booster::OvenBoosterClick() {
  Click(BOOSTER_TYPE::OVEN_BREAKER);
}

void Booster::Click(BOOSTER_TYPE type) {
  Board* played = board.get();
  if (!played || played->state != GAME_STATE::WAITING_USER_SWAP || played->lockSwap()) return;
  if (level_ < UnlockLevel(type)) return;
  // While another booster is active this one does not react (its button is not interactable;
  // a call from elsewhere must not cancel the other one either).
  if (played->booster != BOOSTER_TYPE::NONE && played->booster != type) return;
  played->PlaySound("ButtonClickAudio");
  played->dropTime = type == BOOSTER_TYPE::OVEN_BREAKER ? 0 : 1;
  if (level_ == UnlockLevel(type)) ShowTutorialStep();
  // Stock is tested first, so an empty booster leads to its popup whether or not it is active.
  // With stock, the first tap activates and the next one cancels.
  if (BoosterStock(TheGameData(), type) < 1) {
    ShowPopup(type);
  } else if (played->booster == BOOSTER_TYPE::NONE) {
    ActiveBooster(type);
  } else {
    CancelBooster(type);
  }
}

// On a booster's unlock level the first tap on it moves its tutorial on to the second step.
void Booster::ShowTutorialStep() {
  GameHelp::Help* help = GameHelp::Help::instance;
  if (!help) return;
  help->Hide();
  // Once step is 2, a tap hides the help without showing the booster step again.
  if (help->step == 1) {
    help->ShowBoosterStep(level_);
    help->step = 2;
  }
}

void Booster::ActiveBooster(BOOSTER_TYPE type) {
  Board* played = board.get();
  if (!played || !game::ActivateBooster(*played, TheGameData(), type)) return;
  ShowActive(type);
}

void Booster::CancelBooster(BOOSTER_TYPE type) {
  Board* played = board.get();
  // The game:: prefix is needed because the member of the same name hides the free function. A
  // different booster active on the board is left alone, and the next Update shows its marker
  // again.
  if (played && played->booster == type) game::CancelBooster(*played);
  ShowActive(BOOSTER_TYPE::NONE);
}

void Booster::ShowPopup(BOOSTER_TYPE type) {
  Board* played = board.get();
  auto all = AllParts();
  Parts* parts = PartsOf(type, all);
  PopupOpenerBase* opener = parts ? parts->popup->get() : nullptr;
  if (!played) return;
  // Without a popup to close again the board must not be left waiting for one.
  if (!opener) {
    engine::Debug::LogWarning(fmt::format("no purchase popup for booster {}", ToName(type)));
    return;
  }
  // Click accepts taps only in WAITING_USER_SWAP, so from here the bar ignores them until the
  // board returns to that state.
  played->state = GAME_STATE::OPENING_POPUP;
  played->hooks.StateChanged(played->state);
  opener->OpenPopup();
}

void Booster::BoosterComplete() {
  // The board's booster code spends the stock when the effect runs and leaves no booster active.
  Board* played = board.get();
  // When Update calls this the board has no active booster left; the check serves direct calls,
  // which may come while one is still set.
  if (played && played->booster != BOOSTER_TYPE::NONE) game::CancelBooster(*played);
  ShowActive(BOOSTER_TYPE::NONE);
  UpdateAmounts();
  // These are the levels UnlockLevel returns for the five boosters; a change there has to be
  // repeated here.
  bool boosterTutorialLevel = level_ == 7 || level_ == 12 || level_ == 15 || level_ == 18 || level_ == 25;
  GameHelp::Help* help = GameHelp::Help::instance;
  if (boosterTutorialLevel && help && help->step == 2) help->Hide();
}

void Booster::MoveTutorial(int32_t index) {
  GameHelp::Help* help = GameHelp::Help::instance;
  auto all = AllParts();
  if (!help || index < 0 || index >= static_cast<int32_t>(all.size())) return;
  // The overlays keep the canvas positions they were laid out for. In the bar the pointer lies
  // just before the new booster's group, so that this button is drawn over the overlay's dimming
  // and takes the tap through it, while the older boosters stay under it.
  help->transform().SetParent(&transform(), true);
  // Going upwards keeps the moved groups in bar order. For index 2, column, rainbow and oven end
  // up after the pointer, while single and row stay before it.
  for (size_t k = static_cast<size_t>(index); k < all.size(); ++k)
    if (engine::GameObject* later = all[k].group->get()) later->transform().SetAsLastSibling();
}

engine::Button* Booster::ButtonOf(BOOSTER_TYPE type) {
  auto all = AllParts();
  Parts* parts = PartsOf(type, all);
  return parts ? parts->button->get() : nullptr;
}

}  // namespace game
