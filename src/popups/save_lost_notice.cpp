#include "popups/save_lost_notice.h"

#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene_manager.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/popup_parts.h"
#include "popups/scene_names.h"

namespace popups {

namespace {

constexpr engine::Vector2 kSaveLostPanel{500, 320};

void Show(engine::Transform& canvas) {
  engine::GameObject* root = PopupRoot(SaveLostNotice::kPopupName, &canvas, kSaveLostPanel);
  auto* popup = root->AddComponent<Popup>();
  AddLabel("Title", root->transform(), PlayerText("txt_save_failed_title"), 40, {0, 110})->bold = true;
  AddLabel("Message", root->transform(), PlayerText("txt_save_failed"), 21, {0, 36});
  AddLabel("Hint", root->transform(), PlayerText("txt_save_failed_hint"), 21, {0, 2});
  AddButton("SaveLostCloseButton", root->transform(), PlayerText("txt_close"), {0, -100}, [popup] {
    popup->ButtonClickAudio();
    popup->Close();
  });
  popup->Open();
}

}  // namespace

void SaveLostNotice::Update() {
  int32_t failures = engine::files::FailedWrites();
  if (failures > failuresSeen_) {
    failuresSeen_ = failures;
    // A failure while the popup is up belongs to the run of failures it already tells of.
    if (engine::GameObject::Find(kPopupName) == nullptr) pending_ = true;
  }
  if (!pending_) return;
  // The splash changes scene by itself; the message waits for the map or a level.
  const std::string& scene = engine::SceneManager::activeSceneName();
  if (scene != kMapScene && scene != kPlayScene) return;
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  if (canvas == nullptr) return;
  pending_ = false;
  Show(canvas->transform());
}

}  // namespace popups
