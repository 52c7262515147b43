// A simulated native box that waits for the player is drawn as our own dialog, and its buttons
// answer it.
#include "popups/native/native_dialog_stand_in.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/world.h"
#include "native_popups/mobile_native_popups_controller.h"
#include "native_popups/simulated_native_popups.h"

namespace popups {
namespace {

using native_popups::MobileNativePopupsController;

// Runs a dialog from the request through its drawing to the answer, then a second box that has no
// canvas to be drawn on at first.
TEST(NativeDialogStandIn, ShowsTheWaitingBoxAndItsButtonsAnswerIt) {
  auto popups = std::make_shared<native_popups::SimulatedNativePopups>();
  // A static value, so what an earlier test left in it would carry over into this one.
  MobileNativePopupsController::_destroyedTime = -1;
  MobileNativePopupsController::SetServices(popups, std::make_shared<native_popups::SimulatedStorePage>());
  {
    // The world lives in an inner block, so it is gone before the services are taken away at the
    // end.
    engine::World world;
    engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    world.Step();
    UseNativeDialogStandIn();
    std::vector<std::string> calls;
    // All three callbacks write to one list, so an answer that also ran another callback would be
    // seen.
    MobileNativePopupsController::instance()->ShowDialog(
        "Title", "Message", "Yes", "No", [&] { calls.push_back("yes"); }, [&] { calls.push_back("no"); },
        [&] { calls.push_back("dismissed"); });
    world.Step();
    engine::GameObject* box = engine::GameObject::Find("NativePopup(Clone)");
    ASSERT_NE(box, nullptr);
    std::vector<std::string> labels;
    for (engine::Transform* child : box->transform().children())
      if (auto* button = child->gameObject()->GetComponent<engine::Button>()) {
        if (auto* label = child->gameObject()->GetComponentInChildren<engine::Text>())
          labels.push_back(label->text);
        // The labels are collected in child order, so this clicks the button that brings the list
        // to two, "No" in a box laid out as expected.
        if (labels.size() == 2) button->Click();
      }
    EXPECT_EQ(labels, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(calls, std::vector<std::string>{"no"});
    // The answer must reach the simulated box too, not just remove its drawing.
    EXPECT_EQ(popups->open(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("NativePopup(Clone)"), nullptr) << "the stand-in went with the box";

    // A box that comes while there is no canvas (or whose drawing a scene change took away) is
    // drawn on the next canvas.
    engine::GameObject::Destroy(engine::GameObject::Find("Canvas"));
    world.StepFrames(60);
    MobileNativePopupsController::instance()->ShowMessage("Later", "", "OK", {}, {});
    world.Step();
    EXPECT_NE(popups->open(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("NativePopup(Clone)"), nullptr);
    engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    // The box has been waiting since before this canvas existed and is drawn within one step of
    // its arrival.
    world.Step();
    EXPECT_NE(engine::GameObject::Find("NativePopup(Clone)"), nullptr);
  }
  // The services are static as well, so the simulated ones are removed for the tests that follow.
  MobileNativePopupsController::SetServices(nullptr, nullptr);
}

}  // namespace
}  // namespace popups
