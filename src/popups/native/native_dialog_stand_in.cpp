#include "popups/native/native_dialog_stand_in.h"

#include <memory>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "native_popups/mobile_native_popups_controller.h"
#include "native_popups/simulated_native_popups.h"
#include "popups/popup.h"
#include "popups/popup_parts.h"

namespace popups {

namespace {

using engine::Vector2;

constexpr const char* kStandInName = "NativePopup(Clone)";
constexpr float kWidth = 460;
constexpr float kButtonStep = 84;

// The simulated boxes, when the platform's are simulated.
native_popups::SimulatedNativePopups* SimulatedPopups() {
  return dynamic_cast<native_popups::SimulatedNativePopups*>(
      &native_popups::MobileNativePopupsController::popupsService());
}

void RemoveStandIn() {
  engine::GameObject* open = engine::GameObject::Find(kStandInName);
  if (!open) return;
  open->name = "NativePopup(Closing)";  // a box that follows at once is drawn anew
  if (auto* popup = open->GetComponent<Popup>()) popup->Close();
}

void ShowStandIn(const native_popups::NativePopupRequest& request) {
  RemoveStandIn();
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  if (!canvas) return;  // no scene to draw on yet: the box still waits for its answer
  const float buttons = static_cast<float>(request.buttons.size());
  const Vector2 panel{kWidth, 206 + buttons * kButtonStep};
  engine::GameObject* root = PopupRoot(kStandInName, &canvas->transform(), panel);
  root->AddComponent<Popup>()->Open();  // dims what lies under it, as a system box does
  engine::Transform& at = root->transform();
  float top = panel.y / 2;
  AddLabel("Title", at, request.title, 30, {0, top - 50})->bold = true;
  engine::Text* message = AddLabel("Message", at, request.message, 24, {0, top - 120});
  message->size = {kWidth - 60, 90};
  for (size_t index = 0; index < request.buttons.size(); ++index) {
    float y = top - 210 - static_cast<float>(index) * kButtonStep;
    const char* face = index == 0 ? kGreenButton : kPinkButton;
    AddButton("Button", at, request.buttons[index], {0, y}, {320, 70}, face, [index] {
      if (native_popups::SimulatedNativePopups* open = SimulatedPopups())
        open->Press(static_cast<int>(index));
    });
  }
}

// Draws the waiting box again where it is missing: on the first canvas after it came (the
// splash has none) and on the next scene's canvas after a scene change took the drawing away.
class StandInKeeper : public engine::Component {
 public:
  void Update() override {
    native_popups::SimulatedNativePopups* popups = SimulatedPopups();
    const native_popups::NativePopupRequest* waiting = popups ? popups->open() : nullptr;
    if (waiting && !engine::GameObject::Find(kStandInName) && engine::GameObject::Find("Canvas"))
      ShowStandIn(*waiting);
  }
};

}  // namespace

void UseNativeDialogStandIn() {
  native_popups::SimulatedNativePopups* popups = SimulatedPopups();
  if (!popups) return;  // a real platform draws its own boxes
  if (!engine::GameObject::Find("NativeDialogStandIn")) {
    engine::GameObject* keeper = engine::GameObject::Create("NativeDialogStandIn");
    engine::GameObject::DontDestroyOnLoad(keeper);
    keeper->AddComponent<StandInKeeper>();
  }
  popups->onWaiting = [](const native_popups::NativePopupRequest* waiting) {
    if (waiting) {
      ShowStandIn(*waiting);
    } else {
      RemoveStandIn();
    }
  };
}

}  // namespace popups
