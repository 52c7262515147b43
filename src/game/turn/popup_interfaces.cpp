/*
 * Looks a popup up by name at the moment of closing, so callers need not check whether it still
 * exists.
 */
#include "game/turn/popup_interfaces.h"

#include "engine/game_object.h"

namespace game {

void ClosePopupNamed(std::string_view objectName) {
  engine::GameObject* popup = engine::GameObject::Find(objectName);
  if (!popup) return;
  if (auto* closable = popup->GetComponent<PopupBase>()) {
    closable->Close();
  } else {
    engine::GameObject::Destroy(popup);
  }
}

}  // namespace game
