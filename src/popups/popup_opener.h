#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "game/turn/popup_interfaces.h"

namespace engine {
class GameObject;
}

namespace popups {

// Opens a popup from its template under the canvas "Canvas".
class PopupOpener : public game::PopupOpenerBase {
 public:
  std::string popupPrefab;  // the template's resource name
  engine::Ref<engine::GameObject> m_canvas;
  // Told of every popup this opener opens, right after it opened (to hand it its collaborators).
  std::function<void(engine::GameObject& popup)> onOpened;

  void Start() override;
  void OpenPopup() override;
};

}  // namespace popups
