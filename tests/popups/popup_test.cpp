/*
 * Follows a popup from opening to removal, together with the dimming layer behind it. The fixture
 * creates a canvas and registers a template that holds a bare Popup; one test opens it through a
 * PopupOpener, the other instantiates it and calls Open() directly. Both then step the world by
 * the fade times from Configure and look objects up by name, since the popup and its layer are
 * separate objects under the canvas.
 */
#include "popups/popup.h"

#include <gtest/gtest.h>

#include "game/configure.h"

#include <optional>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "game/turn/popup_interfaces.h"
#include "popups/popup_opener.h"

namespace popups {
namespace {

class PopupTest : public ::testing::Test {
 protected:
  // The canvas has to exist before a popup opens, as it becomes the popup's parent.
  PopupTest() {
    engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    engine::Resources::RegisterTemplate("TestPopup", [](engine::Transform* parent) {
      engine::GameObject* popup = engine::GameObject::Create("TestPopup", parent);
      popup->AddComponent<Popup>();
      return popup;
    });
  }
  // Counts 60 frames to a second and adds one, so a truncated fraction cannot end a fade a frame
  // early.
  void Seconds(float seconds) { world_.StepFrames(static_cast<int64_t>(seconds * 60) + 1); }

  engine::World world_;
};

TEST_F(PopupTest, AnOpenedPopupLiesOverItsDimmingLayerUnderTheCanvas) {
  auto* opener = engine::GameObject::Create("Opener")->AddComponent<PopupOpener>();
  opener->popupPrefab = "TestPopup";
  engine::GameObject* told = nullptr;
  opener->onOpened = [&](engine::GameObject& popup) { told = &popup; };
  world_.Step();
  opener->OpenPopup();

  // An instance carries the template's name with "(Clone)" added, so the search does not use the
  // plain name.
  engine::GameObject* popup = engine::GameObject::Find("TestPopup(Clone)");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(told, popup);
  engine::Transform& canvas = engine::GameObject::Find("Canvas")->transform();
  EXPECT_EQ(popup->transform().parent(), &canvas);
  engine::GameObject* background = engine::GameObject::Find("PopupBackground");
  ASSERT_NE(background, nullptr);
  // Neighbouring sibling indexes put the layer directly below its own popup, with nothing in
  // between.
  EXPECT_EQ(background->transform().GetSiblingIndex() + 1, popup->transform().GetSiblingIndex());
  auto* dim = background->GetComponent<engine::Image>();
  // No frame has run since the opening, so the fade still stands at its start.
  EXPECT_EQ(dim->color.a, 0);
  Seconds(game::Configure::instance().popupFadeInTime);
  EXPECT_NEAR(dim->color.a, popup->GetComponent<Popup>()->backgroundColor.a, 1e-4f);
  EXPECT_EQ(popup->transform().localScale.x, 1);
}

TEST_F(PopupTest, ClosingByNameFadesTheLayerAndRemovesBothHalfASecondLater) {
  engine::GameObject* popup =
      engine::Resources::Instantiate("TestPopup", &engine::GameObject::Find("Canvas")->transform());
  popup->GetComponent<Popup>()->Open();
  Seconds(game::Configure::instance().popupFadeInTime);
  game::ClosePopupNamed("TestPopup(Clone)");
  game::ClosePopupNamed("TestPopup(Clone)");  // a second close changes nothing
  Seconds(game::Configure::instance().popupFadeOutTime);
  engine::GameObject* background = engine::GameObject::Find("PopupBackground");
  // The layer is already transparent here but must still exist, because removal comes later than
  // the end of the fade.
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->GetComponent<engine::Image>()->color.a, 0);
  // Waits only for what remains of the removal time, which runs from the close and not from the
  // end of the fade.
  Seconds(Popup::kRemoveAfterSeconds - game::Configure::instance().popupFadeOutTime);
  EXPECT_EQ(engine::GameObject::Find("PopupBackground"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("TestPopup(Clone)"), nullptr);

  // An object without a popup component is simply removed.
  engine::GameObject::Create("Plain(Clone)");
  game::ClosePopupNamed("Plain(Clone)");
  world_.Step();
  EXPECT_EQ(engine::GameObject::Find("Plain(Clone)"), nullptr);
}

}  // namespace
}  // namespace popups
