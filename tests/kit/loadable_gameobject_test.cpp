/*
 * Checks how a panel's Instance() finds or builds its single object. It adopts a panel already in
 * the scene; otherwise it copies a registered template or, without one, makes a bare object, and
 * then calls OnInitialize. Templates and the panel's own bookkeeping are static and outlive a
 * world, so the fixture and the table loop reset them.
 */
#include "kit/loadable_gameobject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/resources.h"
#include "kit/kit_test.h"

namespace {

using engine::GameObject;

class Panel : public LoadableGameobject<Panel>, public ILoadableGameobject {
 public:
  static constexpr const char* kName = "Panel";
  static inline int initialized = 0;
  void OnInitialize() override { ++initialized; }
};

// The factory runs after this function has returned, so it captures the name by value.
engine::Resources::Factory MakePanel(std::string name) {
  return [name](engine::Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<Panel>();
    return object;
  };
}

class LoadableGameobjectTest : public kit_test::KitTest {
 protected:
  LoadableGameobjectTest() {
    // Both fields are static, so a count or a destruction time left by an earlier test would
    // change what Instance() does here.
    Panel::initialized = 0;
    Panel::_destroyedTime = -1;
  }
  ~LoadableGameobjectTest() override { engine::Resources::ClearTemplates(); }
};

TEST_F(LoadableGameobjectTest, TemplateChoiceFollowsTheNestedPathThenTheClassNameThenABareObject) {
  struct Case {
    std::vector<std::string> templates;
    std::string expectedName;
  };
  // With both templates registered, the nested path wins. Copies carry "(Clone)", which tells them
  // from the bare object named after the class.
  const std::vector<Case> cases = {
      {{"Panel/Panel", "Panel"}, "nested(Clone)"},
      {{"Panel"}, "plain(Clone)"},
      {{}, "Panel"},
  };
  for (const Case& c : cases) {
    // A new world per row keeps Instance() from finding the panel that the previous row made.
    engine::World world;
    engine::Resources::ClearTemplates();
    for (const std::string& name : c.templates)
      engine::Resources::RegisterTemplate(name, MakePanel(name == "Panel" ? "plain" : "nested"));
    Panel::initialized = 0;

    Panel* panel = Panel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject()->name, c.expectedName);
    EXPECT_EQ(Panel::initialized, 1);
    EXPECT_NE(panel->gameObject()->sceneHandle(), 0) << "not kept across scene loads";
    EXPECT_EQ(panel->transform().localScale.x, 1.0f);
    EXPECT_EQ(Panel::Instance(), panel);
    EXPECT_EQ(Panel::initialized, 1) << "OnInitialize runs once per created instance";
  }
}

TEST_F(LoadableGameobjectTest, AfterDestructionAFreshCopyIsMadeAndInitialisedAgain) {
  engine::Resources::RegisterTemplate("Panel/Panel", MakePanel("popup"));
  Panel* first = Panel::Instance();
  // The first step carries out the destruction, and Instance() still answers null after it. Only
  // after one more step does it build a new copy.
  GameObject::Destroy(first->gameObject());
  world_.Step();
  EXPECT_EQ(Panel::Instance(), nullptr) << "none in the frame of its destruction";

  world_.Step();
  Panel* second = Panel::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->gameObject()->name, "popup(Clone)");
  EXPECT_EQ(Panel::initialized, 2);
}

TEST_F(LoadableGameobjectTest, PanelAlreadyInTheSceneIsAdoptedWithoutInitialise) {
  // OnInitialize belongs to objects that Instance() builds itself, so the count stays 0 for one
  // placed by hand.
  Panel* placed = GameObject::Create("placed")->AddComponent<Panel>();
  EXPECT_EQ(Panel::Instance(), placed);
  EXPECT_EQ(Panel::initialized, 0);
}

}  // namespace
