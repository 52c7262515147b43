#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Notes the frame in which it first sees `flag` raised.
class Watcher : public Component {
 public:
  bool flag = false;
  int64_t seenAt = -1;
  void Update() override {
    if (flag && seenAt < 0) seenAt = Time::frameCount();
  }
};

// What a small scene did, to compare plain stepping with the jump.
struct Outcome {
  std::vector<std::string> log;
  int64_t watcherSawFlagAt = -1;
  bool destroyedLate = false;
  int64_t endFrame = 0;
  int64_t endTicks = 0;
  int64_t calls = 0;  // Step or StepToNextDue calls made
};

// Timed waits of both clocks, a per-frame observer of a routine's change, a delayed
// destruction, and a short stretch of NextFrame waits in the middle.
Outcome PlayScene(bool jump) {
  World world;
  Outcome outcome;
  GameObject* host = GameObject::Create("host");
  auto* watcher = host->AddComponent<Watcher>();
  GameObject* doomed = GameObject::Create("doomed");
  Ref<GameObject> doomedRef = doomed;
  GameObject::Destroy(doomed, 1.25f);
  auto note = [&outcome](const std::string& what) {
    outcome.log.push_back(what + "@" + std::to_string(Time::frameCount()) + "/" +
                          std::to_string(Time::scaledTicks()));
  };
  bool finished = false;
  auto body = [&]() -> Routine {
    co_await WaitForSeconds{0.5f};
    note("half");
    watcher->flag = true;
    co_await WaitForSecondsRealtime{1.0f};
    note("realtime");
    for (int i = 0; i < 3; ++i) co_await NextFrame{};
    note("frames");
    co_await WaitForSeconds{2.0f};
    outcome.destroyedLate = !doomedRef;
    note("end");
    finished = true;
  };
  watcher->StartCoroutine(body());
  while (!finished && outcome.calls < 10'000) {
    if (jump) {
      world.StepToNextDue(1'000);
    } else {
      world.Step();
    }
    ++outcome.calls;
  }
  outcome.watcherSawFlagAt = watcher->seenAt;
  outcome.endFrame = Time::frameCount();
  outcome.endTicks = Time::scaledTicks();
  return outcome;
}

TEST(WorldJumpTest, JumpingGivesTheSameFramesAndTimesInFarFewerCalls) {
  Outcome stepped = PlayScene(false);
  Outcome jumped = PlayScene(true);
  ASSERT_EQ(stepped.log.size(), 4u);
  EXPECT_EQ(jumped.log, stepped.log);
  EXPECT_EQ(jumped.endFrame, stepped.endFrame);
  EXPECT_EQ(jumped.endTicks, stepped.endTicks);
  // The Update right after the routine's change still sees it in the very next frame.
  EXPECT_EQ(jumped.watcherSawFlagAt, stepped.watcherSawFlagAt);
  EXPECT_TRUE(jumped.destroyedLate);
  EXPECT_TRUE(stepped.destroyedLate);
  EXPECT_LT(jumped.calls * 10, stepped.calls);
}

// A world with one object, waiting quietly once Quieten has run.
struct JumpWorld : ::testing::Test {
  World world;
  GameObject* object = GameObject::Create("host");
  Watcher* host = object->AddComponent<Watcher>();

  // Steps past the frames in which the creations above still count as news.
  void Quieten() {
    world.Step();
    world.Step();
  }
};

TEST_F(JumpWorld, EverythingThatNeedsTheNextFrameStopsTheJump) {
  struct Case {
    const char* what;
    std::function<void(JumpWorld&)> arrange;
  };
  host->StartCoroutine([]() -> Routine { co_await WaitForSeconds{1000.0f}; }());
  const std::vector<Case> cases = {
      {"a NextFrame wait",
       [](JumpWorld& w) {
         w.host->StartCoroutine([]() -> Routine {
           for (;;) co_await NextFrame{};
         }());
       }},
      {"a condition wait",
       [](JumpWorld& w) {
         w.host->StartCoroutine([]() -> Routine { co_await WaitUntil{[] { return false; }}; }());
       }},
      {"a live tween",
       [](JumpWorld& w) {
         tween::DelayedCall(
             100.0f, [] {}, w.object);
       }},
      {"a new object", [](JumpWorld&) { GameObject::Create("fresh"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* scratch = GameObject::Create("scratch");
    auto* owner = scratch->AddComponent<Watcher>();
    Quieten();
    ASSERT_GT(world.StepToNextDue(10), 1);  // only the long wait is left: a jump
    JumpWorld& self = *this;
    Watcher* mainHost = host;
    host = owner;  // what the case starts belongs to the scratch object
    object = scratch;
    c.arrange(self);
    host = mainHost;
    EXPECT_EQ(world.StepToNextDue(10'000), 1);
    GameObject::Destroy(scratch);  // ends its routines and tweens
    Quieten();
  }
}

TEST_F(JumpWorld, JumpIsBoundedAndCoversWholeSteps) {
  host->StartCoroutine([]() -> Routine { co_await WaitForSeconds{10.0f}; }());
  Quieten();
  int64_t startTicks = Time::scaledTicks();
  EXPECT_EQ(world.StepToNextDue(50), 50);
  EXPECT_EQ(Time::scaledTicks() - startTicks, 50 * Time::stepTicks());
  // The frame that runs after the jump is an ordinary one: code resumed in it reads one step.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
}

TEST_F(JumpWorld, NothingWaitingForTimeStepsOneFrame) {
  Quieten();
  EXPECT_FALSE(world.FramesUntilDue().has_value());
  EXPECT_EQ(world.StepToNextDue(1'000), 1);
}

TEST_F(JumpWorld, ScaledWaitsAreNeverDueWhileTimeStands) {
  host->StartCoroutine([]() -> Routine { co_await WaitForSeconds{1.0f}; }());
  Time::SetTimeScale(0);
  Quieten();
  EXPECT_FALSE(world.FramesUntilDue().has_value());
  host->StartCoroutine([]() -> Routine { co_await WaitForSecondsRealtime{0.5f}; }());
  Quieten();
  // Half a second of unscaled time from now, two frames of it gone.
  EXPECT_EQ(world.FramesUntilDue(), 28);
}

}  // namespace
