// Which components the frame's FixedUpdate and Update passes reach as objects and their parents
// are switched off and on, or moved under another parent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Keeps running totals, so a test can take the difference across one step and see whether each
// hook ran.
class Counter : public Component {
 public:
  int fixedUpdates = 0;
  int updates = 0;
  void FixedUpdate() override { ++fixedUpdates; }
  void Update() override { ++updates; }
};

// Overrides nothing itself: the hooks it inherits still run.
class InheritedCounter : public Counter {};

// The order of members matters: the world exists before the objects are created, the parent before
// the child that takes its transform, and the child before its component. Members are destroyed in
// reverse, so the world goes last.
struct Scene {
  World world;
  GameObject* parent = GameObject::Create("parent");
  GameObject* other = GameObject::Create("other");
  GameObject* child = GameObject::Create("child", &parent->transform());
  Counter* counter = child->AddComponent<Counter>();
};

TEST(FrameHooks, ReachExactlyTheComponentsActiveInTheHierarchy) {
  const struct {
    const char* name;
    std::function<void(Scene&)> change;
    bool reached;
  } cases[] = {
      {"untouched", [](Scene&) {}, true},
      {"its object off", [](Scene& s) { s.child->SetActive(false); }, false},
      {"its parent off", [](Scene& s) { s.parent->SetActive(false); }, false},
      {"its parent off and on",
       [](Scene& s) {
         s.parent->SetActive(false);
         s.parent->SetActive(true);
       },
       true},
      {"moved under an inactive object",
       [](Scene& s) {
         s.other->SetActive(false);
         s.child->transform().SetParent(&s.other->transform(), false);
       },
       false},
      {"moved out of an inactive parent",
       [](Scene& s) {
         // The child's own switch is never touched here. It must become active again merely by
         // leaving the inactive parent.
         s.parent->SetActive(false);
         s.child->transform().SetParent(&s.other->transform(), false);
       },
       true},
      {"the component disabled", [](Scene& s) { s.counter->SetEnabled(false); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case keeps one change from leaking into the next.
    Scene scene;
    scene.world.Step();  // Start
    c.change(scene);
    // Read after the first step and the change, so hooks that ran while starting up do not count
    // and one more step adds exactly 1 or 0.
    int fixedBefore = scene.counter->fixedUpdates, updatesBefore = scene.counter->updates;
    scene.world.Step();
    EXPECT_EQ(scene.counter->fixedUpdates - fixedBefore, c.reached ? 1 : 0);
    EXPECT_EQ(scene.counter->updates - updatesBefore, c.reached ? 1 : 0);
  }
}

// Two steps must give two calls of each hook, so the step in which the component starts already
// counts.
TEST(FrameHooks, ReachHooksInheritedFromAnIntermediateClass) {
  World world;
  auto* counter = GameObject::Create("object")->AddComponent<InheritedCounter>();
  world.Step();
  world.Step();
  EXPECT_EQ(counter->fixedUpdates, 2);
  EXPECT_EQ(counter->updates, 2);
}

}  // namespace
