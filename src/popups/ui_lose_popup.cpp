#include "popups/ui_lose_popup.h"

#include <string>

#include "engine/game_object.h"
#include "game/board/board.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "popups/popup.h"

namespace popups {

void UILosePopup::Start() {
  level_ = game::LevelLoader::instance().level;
  engine::GameObject* boardObject = engine::GameObject::Find("Board");
  auto* board = boardObject ? boardObject->GetComponent<game::Board>() : nullptr;
  if (levelText) levelText->text = "Level " + std::to_string(level_);
  if (scoreText) scoreText->text = std::to_string(board ? board->score : 0);
}

void UILosePopup::ReplayButtonClick() {
  game::Configure::instance().autoPopup = level_;
  if (auto* popup = gameObject()->GetComponent<Popup>()) popup->ButtonClickAudio();
  flow.PlayLevel(level_);
}

}  // namespace popups
