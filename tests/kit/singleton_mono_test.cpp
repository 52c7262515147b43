/*
 * Checks how a component class keeps one instance: instance() returns the recorded component, or
 * else copies a registered template, or else creates a plain object named after the class. The
 * instance is kept across scene loads, and a second component removes its own object. Destruction
 * stamps _destroyedTime, and a lookup while the clock still reads that time gives none.
 * world_.Step() carries out pending destruction and moves the clock, so the number of steps before
 * a lookup decides its result.
 */
#include "kit/singleton_mono.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "kit/kit_test.h"
#include "kit/routines/helper_mono.h"

namespace {

using engine::GameObject;
using engine::Ref;

// kName serves as the template's name and as the name of the object made when there is no
// template. The counter is static, so it outlives each test's objects.
class Counted : public SingletonMono<Counted> {
 public:
  static constexpr const char* kName = "Counted";
  static inline int awakeSingletonCalls = 0;

 protected:
  void AwakeSingleton() override { ++awakeSingletonCalls; }
};

class SingletonMonoTest : public kit_test::KitTest {
 protected:
  // -1 means that no destruction is recorded. A stamp left by an earlier test would make
  // instance() give none if it happened to equal this test's clock.
  SingletonMonoTest() {
    Counted::awakeSingletonCalls = 0;
    Counted::_destroyedTime = -1;
  }
  // Templates are registered globally, so one left under "Counted" would be copied by the next
  // test that expects a plain object.
  ~SingletonMonoTest() override { engine::Resources::ClearTemplates(); }
};

TEST_F(SingletonMonoTest, SecondComponentInTheSceneIsSwitchedOffAndDestroyedWithoutAwakeSingleton) {
  GameObject* first = GameObject::Create("first");
  Counted* kept = first->AddComponent<Counted>();
  GameObject* second = GameObject::Create("second");
  second->AddComponent<Counted>();
  // `second` can be read until the step below, because the object is only marked as destroyed
  // until the frame ends. Afterwards only the Ref can tell that it is gone.
  Ref<GameObject> secondRef = second;

  EXPECT_EQ(Counted::instance(), kept);
  EXPECT_EQ(Counted::awakeSingletonCalls, 1);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_TRUE(second->isDestroyed());
  EXPECT_EQ(first->sceneHandle(), 0) << "the instance is kept across scene loads";

  world_.Step();
  EXPECT_FALSE(secondRef);
  // The duplicate's destruction stamps the time too, but the recorded instance still answers.
  EXPECT_EQ(Counted::_destroyedTime, engine::Time::unscaledTime());
  EXPECT_EQ(Counted::instance(), kept);
}

TEST_F(SingletonMonoTest, LookupInTheFrameOfDestructionGivesNoneAndTheNextFrameCreatesOne) {
  Counted* first = Counted::instance();
  ASSERT_NE(first, nullptr);
  GameObject::Destroy(first->gameObject());
  world_.Step();  // destroyed at the end of this frame; the clock still reads its time
  size_t objects = world_.liveObjectCount();

  EXPECT_EQ(Counted::instance(), nullptr);
  EXPECT_EQ(world_.liveObjectCount(), objects) << "nothing is created in that frame";

  // This step moves the clock past the stamp, so the next lookup may create again. Doing so sets
  // the stamp back to -1 and calls AwakeSingleton a second time.
  world_.Step();
  Counted* second = Counted::instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->gameObject()->name, "Counted");
  EXPECT_EQ(Counted::_destroyedTime, -1);
  EXPECT_EQ(Counted::awakeSingletonCalls, 2);
}

TEST_F(SingletonMonoTest, WithoutSceneOrTemplateAnObjectNamedAfterTheClassIsCreatedAndSurvivesSceneLoads) {
  HelperMono* helper = HelperMono::instance();
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->gameObject()->name, "HelperMono");
  Ref<HelperMono> ref = helper;

  GameObject::Create("scene object");
  // Stands in for a scene load. The instance stays because it was marked as kept when it was
  // created.
  world_.DestroyAllExceptKept();
  EXPECT_TRUE(ref);
  EXPECT_EQ(HelperMono::instance(), helper);
}

TEST_F(SingletonMonoTest, RegisteredTemplateIsCopiedAndItsComponentBecomesTheInstance) {
  engine::Resources::RegisterTemplate("Counted", [](engine::Transform* parent) {
    GameObject* root = GameObject::Create("Counted", parent);
    GameObject* child = GameObject::Create("body", &root->transform());
    // The component sits on a child on purpose. The instance's object is then "body", while the
    // root above it gets the "(Clone)" name and is the object kept across scene loads.
    child->AddComponent<Counted>();
    return root;
  });

  Counted* made = Counted::instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name, "body");
  GameObject* root = made->transform().parent()->gameObject();
  EXPECT_EQ(root->name, "Counted(Clone)");
  EXPECT_EQ(root->sceneHandle(), 0);
  EXPECT_EQ(Counted::awakeSingletonCalls, 1);
}

TEST_F(SingletonMonoTest, TemplateWithoutTheComponentIsLoggedAndAPlainObjectIsMade) {
  engine::Resources::RegisterTemplate(
      "Counted", [](engine::Transform* parent) { return GameObject::Create("empty", parent); });

  Counted* made = Counted::instance();
  ASSERT_NE(made, nullptr);
  // The name shows that the fallback made a new object, since the template's copy would be called
  // "empty" with a clone ending.
  EXPECT_EQ(made->gameObject()->name, "Counted");
  EXPECT_TRUE(log_.Contains("The template Counted has no Counted component"));
}

TEST_F(SingletonMonoTest, QuitMarksTheInstanceAsQuitting) {
  Counted* made = Counted::instance();
  EXPECT_FALSE(made->IsQuitting);
  world_.SendApplicationQuit();
  EXPECT_TRUE(made->IsQuitting);
}

}  // namespace
