/*
 * Fills the life popup when it opens, refreshes its timer line every frame and sells the refill.
 * Start sets the price in cost, and RecoveryButtonClick later charges that same field. ShowFull is
 * the shared end state, reached when the lives are full at opening or after a purchase.
 */
#include "progress/map/life_popup.h"

#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "game/configure.h"
#include "game/turn/level_result.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "progress/game_data.h"
#include "progress/lives/life.h"
#include "progress/lives/lives.h"
#include "progress/map/map_scene.h"

namespace progress {

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void LifePopup::Start() {
  const game::Configure& configure = game::Configure::instance();
  // With full lives there is nothing to sell: cost stays 0 and ShowFull hides the button.
  if (configure.life >= configure.maxLife) {
    ShowFull();
    return;
  }
  if (engine::Text* text = lifeRemain.get())
    text->text = popups::PlayerText("txt_life_remain", std::to_string(configure.life),
                                    std::to_string(configure.maxLife));
  // With 2 of 5 lives left and 10 coins per life, the cost is (5 - 2) * 10 = 30.
  cost = (configure.maxLife - configure.life) * configure.recoveryCostPerLife;
  if (engine::Text* text = recoveryCost.get()) text->text = std::to_string(cost);
}

void LifePopup::Update() {
  // A life may come back while the popup is open.
  const game::Configure& configure = game::Configure::instance();
  if (engine::Text* text = nextLife.get()) {
    text->text = configure.life < configure.maxLife
                     ? popups::PlayerText("txt_next_life") + " " + LifeTimerText(configure)
                     : popups::PlayerText("txt_lives_full");
  }
}

void LifePopup::ShowFull() {
  const game::Configure& configure = game::Configure::instance();
  std::string most = std::to_string(configure.maxLife);
  if (engine::Text* text = lifeRemain.get()) text->text = most + "/" + most;
  Show(recoveryButton.get(), false);
  // Hides the label's parent rather than the label alone, so whatever else sits in that parent
  // disappears too.
  if (engine::Text* text = recoveryCost.get())
    Show(text->transform().parent() ? text->transform().parent()->gameObject() : nullptr, false);
}

void LifePopup::RecoveryButtonClick() {
  ButtonClickAudio();
  GameData& data = game::TheGameData();
  // Too few coins leads to the coin shop and changes neither coins nor lives.
  if (data.GetPlayerCoin() < cost) {
    if (MapScene* map = MapScene::Current()) map->CoinButtonClick();
    return;
  }
  popups::PlayCue("CoinPayAudio");
  // The cast makes the subtraction run in 64 bits.
  data.SavePlayerCoin(static_cast<int64_t>(data.GetPlayerCoin()) - cost);
  if (MapScene* map = MapScene::Current()) map->UpdateCoinAmountLabel();
  engine::GameObject* bar = engine::GameObject::Find("LifeBar");
  // The bar's Life component is preferred; the free AddLife serves when no bar or component is
  // found. Both receive maxLife, not the number missing.
  if (Life* life = bar ? bar->GetComponent<Life>() : nullptr) {
    life->AddLife(game::Configure::instance().maxLife);
  } else {
    AddLife(game::Configure::instance().maxLife);
  }
  ShowFull();
}

void LifePopup::ButtonClickAudio() {
  popups::PlayCue("ButtonClickAudio");
}

}  // namespace progress
