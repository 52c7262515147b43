/*
 * Instantiates the named template under the canvas, opens it and then reports it through onOpened.
 */
#include "popups/popup_opener.h"

#include "engine/game_object.h"
#include "engine/resources.h"
#include "popups/popup.h"

namespace popups {

void PopupOpener::Start() {
  m_canvas = engine::GameObject::Find("Canvas");
}

void PopupOpener::OpenPopup() {
  // Looks again when Start has not run yet or found no canvas.
  if (!m_canvas) m_canvas = engine::GameObject::Find("Canvas");
  engine::GameObject* canvas = m_canvas.get();
  engine::GameObject* popup =
      engine::Resources::Instantiate(popupPrefab, canvas ? &canvas->transform() : nullptr);
  if (!popup) return;
  popup->SetActive(true);
  popup->transform().localScale = engine::Vector3::one();
  // A template without a Popup component is not opened here, but onOpened still hears of it.
  if (auto* opened = popup->GetComponent<Popup>()) opened->Open();
  if (onOpened) onOpened(*popup);
}

}  // namespace popups
