#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Writes its label into the journal on every Update and then runs its action, once.
class Ticker : public Component {
 public:
  Ticker(std::vector<std::string>& journal, std::string label)
      : journal_(journal), label_(std::move(label)) {}
  void Start() override { journal_.push_back(label_ + ".Start"); }
  void Update() override {
    journal_.push_back(label_);
    if (auto run = std::move(action)) run();
  }
  std::function<void()> action;

 private:
  std::vector<std::string>& journal_;
  std::string label_;
};

// A component that asks for Update only later, as a piece does until it is dragged.
class Sleeper : public Ticker {
 public:
  Sleeper(std::vector<std::string>& journal, std::string label) : Ticker(journal, std::move(label)) {
    SetUpdating(false);
  }
};

struct ComponentPassTest : ::testing::Test {
  // Tickers a, b, c, d in creation order, each on its own object; the Start lines are dropped.
  void MakeTickers() {
    for (const char* label : {"a", "b", "c", "d"})
      tickers.push_back(GameObject::Create(label)->AddComponent<Ticker>(journal, label));
    World::Current().Step();
    journal.clear();
  }
  // Runs a frame of the newest world (a case's own, or the fixture's) and answers its lines.
  std::vector<std::string> Frame() {
    World::Current().Step();
    std::vector<std::string> lines;
    lines.swap(journal);
    return lines;
  }
  World world;
  std::vector<std::string> journal;
  std::vector<Ticker*> tickers;
};

using Lines = std::vector<std::string>;

TEST_F(ComponentPassTest, ASwitchedOffComponentIsSkippedAndResumesInCreationOrder) {
  MakeTickers();
  tickers[1]->SetUpdating(false);
  tickers[2]->SetUpdating(false);
  EXPECT_FALSE(tickers[1]->updating());
  EXPECT_EQ(Frame(), (Lines{"a", "d"}));
  tickers[2]->SetUpdating(true);
  tickers[1]->SetUpdating(true);
  tickers[1]->SetUpdating(true);  // a second switch-on changes nothing
  EXPECT_EQ(Frame(), (Lines{"a", "b", "c", "d"}));
}

// b switches one ticker during the pass: one whose turn is still to come follows the switch in
// that pass, one whose turn is over from the next frame on.
TEST_F(ComponentPassTest, ASwitchDuringThePassTakesEffectByTurn) {
  struct Case {
    const char* name;
    int offBefore;  // ticker switched off before the frame, -1 for none
    int target;
    bool on;
    Lines frame, next;
  };
  const std::vector<Case> cases = {
      {"a later one switched on", 3, 3, true, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
      {"an earlier one switched on", 0, 0, true, {"b", "c", "d"}, {"a", "b", "c", "d"}},
      {"a later one switched off", -1, 2, false, {"a", "b", "d"}, {"a", "b", "d"}},
      {"an earlier one switched off", -1, 0, false, {"a", "b", "c", "d"}, {"b", "c", "d"}},
      {"itself switched off", -1, 1, false, {"a", "b", "c", "d"}, {"a", "c", "d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World caseWorld;
    journal.clear();
    tickers.clear();
    MakeTickers();
    if (c.offBefore >= 0) tickers[static_cast<size_t>(c.offBefore)]->SetUpdating(false);
    Ticker* target = tickers[static_cast<size_t>(c.target)];
    tickers[1]->action = [target, on = c.on] { target->SetUpdating(on); };
    EXPECT_EQ(Frame(), c.frame);
    EXPECT_EQ(Frame(), c.next);
  }
}

TEST_F(ComponentPassTest, OneMadeSwitchedOffStartsButUpdatesOnlyOnceSwitchedOn) {
  MakeTickers();
  auto* sleeper = GameObject::Create("s")->AddComponent<Sleeper>(journal, "s");
  EXPECT_EQ(Frame(), (Lines{"s.Start", "a", "b", "c", "d"}));
  // Switched on by an earlier ticker: it updates in the same pass, after d, by creation order.
  tickers[0]->action = [sleeper] { sleeper->SetUpdating(true); };
  EXPECT_EQ(Frame(), (Lines{"a", "b", "c", "d", "s"}));
}

TEST_F(ComponentPassTest, DestroyedComponentsLeaveThePassWhateverTheirSwitch) {
  MakeTickers();
  tickers[1]->SetUpdating(false);
  GameObject::Destroy(tickers[1]->gameObject());  // switched off
  GameObject::Destroy(tickers[2]);                // switched on
  EXPECT_EQ(Frame(), (Lines{"a", "d"}));
  // One switched on after its destruction was asked for is not updated either.
  tickers[0]->SetUpdating(false);
  GameObject::Destroy(tickers[0]);
  tickers[0]->SetUpdating(true);
  EXPECT_EQ(Frame(), (Lines{"d"}));
  EXPECT_EQ(Frame(), (Lines{"d"}));
}

// A component waits for its Start while it is not awake, active and enabled; each way of
// becoming so starts it in the next frame.
TEST_F(ComponentPassTest, AWaitingStartRunsTheFrameAfterTheComponentBecomesActive) {
  struct Case {
    const char* name;
    std::function<Ticker*(std::vector<std::string>&)> make;  // made waiting
    std::function<void(Ticker&)> wake;
  };
  const std::vector<Case> cases = {
      {"enabled",
       [](std::vector<std::string>& lines) {
         auto* ticker = GameObject::Create("t")->AddComponent<Ticker>(lines, "t");
         ticker->SetEnabled(false);
         return ticker;
       },
       [](Ticker& t) { t.SetEnabled(true); }},
      {"its object activated",
       [](std::vector<std::string>& lines) {
         GameObject* object = GameObject::Create("t");
         object->SetActive(false);
         return object->AddComponent<Ticker>(lines, "t");
       },
       [](Ticker& t) { t.gameObject()->SetActive(true); }},
      {"moved out of an inactive parent",
       [](std::vector<std::string>& lines) {
         GameObject* parent = GameObject::Create("parent");
         parent->SetActive(false);
         return GameObject::Create("t", &parent->transform())->AddComponent<Ticker>(lines, "t");
       },
       [](Ticker& t) { t.transform().SetParent(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World caseWorld;
    journal.clear();
    Ticker* ticker = c.make(journal);
    EXPECT_EQ(Frame(), Lines{});
    EXPECT_EQ(Frame(), Lines{});
    c.wake(*ticker);
    EXPECT_EQ(Frame(), (Lines{"t.Start", "t"}));
  }
}

}  // namespace

namespace {

struct Shape : Component {};
struct Box : Shape {};
struct Crate final : Box {};
struct Label : Component {};

// GetComponent answers like dynamic_cast, for the class a component was made as and its bases,
// whichever was asked for first.
TEST(ComponentTypes, GetComponentFindsTheClassAndItsBasesOnly) {
  World world;
  GameObject* object = GameObject::Create("o");
  auto* label = object->AddComponent<Label>();
  auto* crate = object->AddComponent<Crate>();
  GameObject* other = GameObject::Create("p");
  auto* box = other->AddComponent<Box>();
  for (int round = 0; round < 2; ++round) {  // the second round reads the remembered answers
    EXPECT_EQ(object->GetComponent<Crate>(), crate);
    EXPECT_EQ(object->GetComponent<Box>(), crate);
    EXPECT_EQ(object->GetComponent<Shape>(), crate);
    EXPECT_EQ(object->GetComponent<Label>(), label);
    EXPECT_EQ(object->GetComponent<Component>(), label);
    EXPECT_EQ(other->GetComponent<Box>(), box);
    EXPECT_EQ(other->GetComponent<Shape>(), box);
    EXPECT_EQ(other->GetComponent<Crate>(), nullptr);
    EXPECT_EQ(other->GetComponent<Label>(), nullptr);
  }
  EXPECT_EQ(object->GetComponentsInChildren<Shape>(), (std::vector<Shape*>{crate}));
}

// Liveness records are recycled; one still held by a reference is never handed to a new object.
TEST(ObjectLives, AReferenceToAFreedObjectStaysNullWhileNewObjectsAreMade) {
  World world;
  Ref<GameObject> gone = GameObject::Create("gone");
  GameObject::Destroy(gone.get());
  world.Step();
  ASSERT_FALSE(gone);
  std::vector<Ref<GameObject>> made;
  for (int i = 0; i < 600; ++i) {
    made.emplace_back(GameObject::Create("new"));
    if (i % 2 == 0) GameObject::Destroy(made.back().get());
  }
  world.Step();
  EXPECT_FALSE(gone);
  for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(static_cast<bool>(made[i]), i % 2 == 1) << i;
  Ref<GameObject> copy = gone;
  EXPECT_EQ(copy, nullptr);
}

}  // namespace
