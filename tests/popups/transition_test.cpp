/*
 * Checks the cover that hides a scene change: its fade, the moment of loading, its removal and its
 * hold on input. Two small scenes are registered and the first is loaded, so that a change of the
 * active scene can be seen. Time moves only through Seconds(), and Alpha() reads how opaque the
 * cover is. One test starts the change through SceneTransition, while the others call Transition
 * directly.
 */
#include "popups/transition.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "popups/scene_transition.h"

namespace popups {
namespace {

class TransitionTest : public ::testing::Test {
 protected:
  TransitionTest() {
    // Input is static, so events queued by another test are dropped before this one and its own
    // afterwards.
    engine::Input::Reset();
    engine::SceneManager::RegisterScene("First", [] { engine::GameObject::Create("In The First"); });
    engine::SceneManager::RegisterScene("Second", [] { engine::GameObject::Create("In The Second"); });
    engine::SceneManager::LoadSceneImmediately("First");
  }
  ~TransitionTest() override { engine::Input::Reset(); }
  // Drops any fraction of a frame: 0.25 gives 15 frames and 0.26 also gives 15, which together
  // make 30, half of a one-second change.
  void Seconds(double seconds) { world_.StepFrames(static_cast<int64_t>(seconds * 60)); }
  // Returns -1 when there is no cover, so that a missing cover cannot pass for a transparent one.
  static float Alpha() {
    engine::GameObject* canvas = engine::GameObject::Find("LoadingCanvas(Clone)");
    return canvas ? canvas->GetComponent<Transition>()->fade->color.a : -1;
  }

  engine::World world_;
};

TEST_F(TransitionTest, TheSceneChangesUnderAFullCoverThatFadesAwayAndIsRemoved) {
  auto* change = engine::GameObject::Create("Button")->AddComponent<SceneTransition>();
  change->scene = "Second";
  change->duration = 1;
  change->PerformTransition();
  EXPECT_TRUE(Transition::IsRunning());
  Seconds(0.25);
  // The first half of the duration fades in, so a quarter of a second out of half a second gives
  // 0.5.
  EXPECT_NEAR(Alpha(), 0.5, 0.05);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "First");
  Seconds(0.26);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Second") << "loaded at full cover, half-way";
  EXPECT_NEAR(Alpha(), 1, 0.05);
  Seconds(0.5);
  EXPECT_NEAR(Alpha(), 0, 0.05);
  EXPECT_TRUE(Transition::IsRunning()) << "kept across the load until a moment after the fade";
  Seconds(Transition::kRemoveAfterSeconds + 0.05);
  EXPECT_FALSE(Transition::IsRunning());
}

TEST_F(TransitionTest, WhileItLiesOverTheScreenItTakesEveryTap) {
  // Objects are made in code and left at their default place, and the taps aim at the canvas
  // centre to meet the button there.
  engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  engine::GameObject* buttonObject = engine::GameObject::Create("Play", &canvasObject->transform());
  auto* button = buttonObject->AddComponent<engine::Button>();
  int clicks = 0;
  button->AddListener([&clicks] { ++clicks; });
  Transition::ShowLoadingScreen(1, engine::Color::black(), 0);
  engine::Vector2 middle = engine::CanvasToScreen({0, 0});
  // A click takes a press and a release, both at the same point.
  engine::Input::Queue({engine::PointerEventType::Down, middle});
  engine::Input::Queue({engine::PointerEventType::Up, middle});
  Seconds(0.1);
  EXPECT_EQ(clicks, 0);
  // 90 frames are well past the one-second loading screen, so the cover is gone before the next
  // tap.
  Seconds(1.5);
  engine::Input::Queue({engine::PointerEventType::Down, middle});
  engine::Input::Queue({engine::PointerEventType::Up, middle});
  Seconds(0.1);
  EXPECT_EQ(clicks, 1) << "gone, the button takes taps again";
}

TEST_F(TransitionTest, ACoverStaysOpaqueUntilItsOwnerLiftsItThenFadesQuickly) {
  Transition* cover = Transition::CreateCover(engine::Color::white());
  // Far longer than the automatic fade, to show that time alone does not lift this cover.
  Seconds(3);
  EXPECT_EQ(Alpha(), 1);
  cover->isShow = false;
  Seconds(Transition::kAutoHideFadeSeconds + 0.05);
  EXPECT_FALSE(Transition::IsRunning());
}

}  // namespace
}  // namespace popups
