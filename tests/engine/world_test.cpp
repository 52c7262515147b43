/*
 * Drives small worlds one Step at a time and compares what their objects did with what each frame
 * should bring. In the fixture tests, Probe components append "label.hook" strings through the
 * shared journal pointer, so the order of hooks across objects can be checked as one list.
 * Creating and activating objects takes effect at once, while Destroy and LoadScene are settled by
 * the next Step, which is why many tests check both before and after it. Tests outside the fixture
 * build their own world and count calls instead; journal is null there, so they must not use
 * Probe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "engine/world.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;

class Probe : public Component {
 public:
  explicit Probe(std::string label) : label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // The first Step is frame 1, so updates are noted in the first two frames only. Later steps
    // can then check teardown without an Update line from each probe still alive.
    if (Time::frameCount() <= 2) Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& hook) { journal->push_back(label_ + "." + hook); }
  std::string label_;
};

// Points journal at this test's own lines while the test lives. The lines are declared before the
// world, so they are built first and freed after it.
struct WorldTest : ::testing::Test {
  WorldTest() { journal = &lines; }
  ~WorldTest() override { journal = nullptr; }
  std::vector<std::string> lines;
  World world;
};

TEST_F(WorldTest, LifecycleHooksRunInOrder) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Probe>("a");
  GameObject* b = GameObject::Create("b");
  b->SetActive(false);
  // The object is already inactive here, so neither Awake nor OnEnable runs yet. Both come from
  // SetActive(true) below, and Start waits for the Step after that.
  b->AddComponent<Probe>("b");
  EXPECT_EQ(lines, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  world.Step();
  b->SetActive(true);
  world.Step();
  Ref<GameObject> aRef = a;
  GameObject::Destroy(a);
  // The object lives to the end of the frame, but searches no longer see it.
  EXPECT_TRUE(aRef);
  EXPECT_EQ(GameObject::Find("a"), nullptr);
  world.Step();
  EXPECT_FALSE(aRef);
  // Frame 1 adds a.Start and a.Update. Activating b adds its Awake and OnEnable at once, and frame
  // 2 adds b.Start before either Update. Frame 3 is past Probe's limit, so it leaves only a's
  // teardown, OnDisable before OnDestroy.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable",
                                      "b.Start", "a.Update", "b.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(WorldTest, RefsReadNullOnceTheObjectIsFreed) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->transform());
  Ref<GameObject> parentRef = parent, childRef = child;
  Ref<Probe> probe = child->AddComponent<Probe>("c");
  // Only the parent is destroyed by name; the child and its component must go with it, in the same
  // Step.
  GameObject::Destroy(parent);
  EXPECT_TRUE(childRef);
  world.Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probe);
  EXPECT_EQ(world.liveObjectCount(), 0u);
}

// A component added by an OnDestroy to its own dying object goes with the object.
class Rescuer : public Component {
 public:
  void OnDestroy() override {
    journal->push_back("rescuer.OnDestroy");
    // Eight additions make the object's set of components grow well beyond the single one it had,
    // while that object is being torn down.
    for (int k = 0; k < 8; ++k) gameObject()->AddComponent<Probe>("late" + std::to_string(k));
  }
};

TEST_F(WorldTest, ComponentsAddedWhileTheirObjectIsDestroyedGoWithIt) {
  GameObject* doomed = GameObject::Create("doomed");
  doomed->AddComponent<Rescuer>();
  Ref<GameObject> ref = doomed;
  GameObject::Destroy(doomed);
  world.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(lines.front(), "rescuer.OnDestroy");
  // The last one added is the likeliest to be missed, and a count of exactly 1 also rules out a
  // second teardown.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "late7.OnDestroy"), 1);
  // The next Step is frame 2, in which Probe still notes updates, so a component left behind would
  // show up as a new line.
  lines.clear();
  world.Step();  // nothing of the object is left to run
  EXPECT_TRUE(lines.empty());
}

TEST_F(WorldTest, FindByNameAndPathSkipsInactiveObjects) {
  GameObject* root = GameObject::Create("Canvas");
  GameObject* popup = GameObject::Create("TargetPopup(Clone)", &root->transform());
  GameObject::Create("Title", &popup->transform());
  EXPECT_EQ(GameObject::Find("TargetPopup(Clone)"), popup);
  EXPECT_NE(GameObject::Find("Canvas/TargetPopup(Clone)/Title"), nullptr);
  EXPECT_EQ(GameObject::Find("TargetPopup(Clone)/Title"), nullptr);  // a path starts at a root
  // The popup's own switch stays on; it drops out of the search because its parent is off.
  root->SetActive(false);
  EXPECT_EQ(GameObject::Find("TargetPopup(Clone)"), nullptr);
}

TEST_F(WorldTest, TransformsComposeParentScaleAndKeepWorldPositionOnReparent) {
  GameObject* board = GameObject::Create("Board");
  board->transform().localPosition = {1, 2, 0};
  board->transform().localScale = {2, 2, 1};
  GameObject* node = GameObject::Create("Node", &board->transform());
  node->transform().localPosition = {0.5f, -1, 0};
  // The parent's scale applies before its offset: 1 + 2 * 0.5 = 2 and 2 + 2 * -1 = 0.
  EXPECT_EQ(node->transform().position(), Vector3(2, 0, 0));
  // Without a parent the local values alone must give the same place and size, so the board's
  // scale of 2 has to pass into the node.
  node->transform().SetParent(nullptr);
  EXPECT_EQ(node->transform().position(), Vector3(2, 0, 0));
  EXPECT_EQ(node->transform().lossyScale(), Vector3(2, 2, 1));
}

TEST_F(WorldTest, SceneLoadKeepsOnlyObjectsMarkedToSurvive) {
  SceneManager::Clear();
  int built = 0;
  SceneManager::RegisterScene("map", [&] {
    ++built;
    GameObject::Create("MapScene");
  });
  GameObject* kept = GameObject::Create("LevelLoader");
  GameObject::DontDestroyOnLoad(kept);
  GameObject::Create("Board");
  std::string loaded;
  SceneManager::AddSceneLoadedListener([&](const std::string& name) { loaded = name; });
  ASSERT_TRUE(SceneManager::LoadScene("map"));
  EXPECT_EQ(built, 0);  // loads at the end of the frame
  // Objects of the old scene go, yet MapScene, made by the builder during this same load, must not
  // be swept away with them.
  world.Step();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(loaded, "map");
  EXPECT_NE(GameObject::Find("LevelLoader"), nullptr);
  EXPECT_NE(GameObject::Find("MapScene"), nullptr);
  EXPECT_EQ(GameObject::Find("Board"), nullptr);
  EXPECT_FALSE(SceneManager::LoadScene("nowhere"));
  // The builder and the listener hold references to locals of this test, so neither may be called
  // after it returns.
  SceneManager::Clear();
}

TEST_F(WorldTest, EachPressAndReleaseIsSeenForOneFrame) {
  // All three events are queued before any frame runs, yet they must be spread over three frames.
  // Otherwise a quick tap could begin and end within one frame, and code polling the button would
  // miss it.
  Input::Queue({PointerEventType::Down, {10, 10}});
  Input::Queue({PointerEventType::Move, {20, 10}});
  Input::Queue({PointerEventType::Up, {30, 10}});
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_TRUE(Input::GetMouseButton());
  world.Step();  // the move, alone: the finger rests a frame before it lifts
  EXPECT_FALSE(Input::GetMouseButtonUp());
  EXPECT_EQ(Input::mousePosition().x, 20);
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp());
  EXPECT_FALSE(Input::GetMouseButton());
  EXPECT_EQ(Input::mousePosition().x, 30);
  world.Step();
  EXPECT_FALSE(Input::GetMouseButtonUp());
}

TEST_F(WorldTest, SameInputsGiveTheSameFrames) {
  auto run = [] {
    World replay(WorldOptions{60, 7});
    GameObject* o = GameObject::Create("o");
    struct Mover : Component {
      void Update() override { transform().localPosition.x += Time::deltaTime() * 3.3f; }
    };
    o->AddComponent<Mover>();
    replay.StepFrames(1000);
    // The values are copied out while the replay world, which owns the object, still exists.
    return std::make_pair(o->transform().localPosition.x, Time::time());
  };
  auto first = run();
  auto second = run();
  // Exact equality on purpose: even a last-bit difference in the floats means that two runs have
  // drifted apart.
  EXPECT_EQ(first, second);
  EXPECT_FLOAT_EQ(second.second, 1000.0f / 60.0f);
}

}  // namespace

namespace {

TEST(WorldErrors, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  World world;
  LogCapture capture;
  struct Faulty : Component {
    void Update() override { throw std::runtime_error("bad update"); }
  };
  struct HookCounter : Component {
    int updates = 0;
    void Update() override { ++updates; }
  };
  GameObject::Create("faulty")->AddComponent<Faulty>();
  // Created after the faulty object, so a throw that ended the whole pass would keep this count
  // below 3.
  auto* counter = GameObject::Create("counter")->AddComponent<HookCounter>();
  world.StepFrames(3);
  EXPECT_EQ(counter->updates, 3);
  EXPECT_TRUE(capture.Contains("Error in Update of 'faulty': bad update"));
}

TEST(WorldErrors, AHookThatRemovesItselfSkipsNoOtherHook) {
  World world;
  int first = 0, second = 0;
  int token = 0;
  // The hook captures token by reference because its value is known only once AddFrameStartHook
  // has returned, which is before any frame runs.
  token = world.AddFrameStartHook([&] {
    ++first;
    world.RemoveFrameStartHook(token);
  });
  world.AddFrameStartHook([&] { ++second; });
  world.StepFrames(2);
  EXPECT_EQ(first, 1);
  // One call in each frame. The first frame is the telling one, since the list of hooks shrinks
  // there while it is being run.
  EXPECT_EQ(second, 2);
}

}  // namespace

namespace {

TEST(WorldErrors, DestroyingNowFromAnUpdateFreesNothingThePassStillHolds) {
  World world;
  int victimUpdates = 0;
  struct Victim : Component {
    int* updates = nullptr;
    void Update() override { ++*updates; }
  };
  struct Killer : Component {
    GameObject* target = nullptr;
    void Update() override {
      // This runs inside the update pass, which may still have the target's component ahead of it.
      // Clearing target afterwards keeps the next frame from using a freed object.
      if (target) World::Current().DestroyNow(target);
      target = nullptr;
    }
  };
  // Created before the victim, so its Update comes first and the victim has not yet had its turn
  // when it is destroyed.
  auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
  GameObject* victim = GameObject::Create("victim");
  victim->AddComponent<Victim>()->updates = &victimUpdates;
  for (int i = 0; i < 5; ++i) GameObject::Create("filler")->AddComponent<Victim>()->updates = &victimUpdates;
  world.Step();  // everyone starts and updates once
  Ref<GameObject> victimRef = victim;
  killer->target = victim;
  // Victim and fillers share this counter and brought it to 6 in the first frame; from zero, the
  // next frame can add only the 5 fillers.
  victimUpdates = 0;
  world.Step();
  EXPECT_EQ(victimUpdates, 5);  // the victim is skipped, the others update once
  EXPECT_FALSE(victimRef);
  EXPECT_EQ(GameObject::Find("victim"), nullptr);
}

}  // namespace

namespace {

TEST(WorldActivity, ActivityFollowsParentsThroughEveryChange) {
  World world;
  GameObject* root = GameObject::Create("root");
  GameObject* middle = GameObject::Create("middle", &root->transform());
  GameObject* leaf = GameObject::Create("leaf", &middle->transform());
  GameObject* other = GameObject::Create("other");
  middle->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  root->SetActive(false);
  // Turning a middle object on must look upwards as well as down: its own switch is on now, but
  // the leaf stays inactive through the root.
  middle->SetActive(true);
  EXPECT_FALSE(leaf->activeInHierarchy());  // the root is still off
  root->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  other->SetActive(false);
  // No switch changes here; the move alone must refresh the activity of the whole moved branch,
  // down to the leaf.
  middle->transform().SetParent(&other->transform());
  EXPECT_FALSE(leaf->activeInHierarchy());
  middle->transform().SetParent(nullptr);
  EXPECT_TRUE(leaf->activeInHierarchy());
  GameObject* born = GameObject::Create("born", &other->transform());
  EXPECT_FALSE(born->activeInHierarchy());
}

}  // namespace
