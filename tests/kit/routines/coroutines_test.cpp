/*
 * Exercises delayed actions and the restartable routine wrapper, all of which run on a shared host
 * object that is created on demand. Time moves only when a test steps the world, so frame numbers
 * and run counts can be compared exactly. The wrapper tests use a small routine that adds one per
 * frame, which shows how far it has advanced.
 */
#include "kit/routines/coroutines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/time.h"
#include "kit/kit_test.h"
#include "kit/routines/helper_mono.h"

namespace {

using engine::Time;

class CoroutinesTest : public kit_test::KitTest {
 protected:
  // The time scale is global, and one test sets it to 0, which would hold delayed actions in later
  // tests.
  ~CoroutinesTest() override { Time::SetTimeScale(1); }
};

TEST_F(CoroutinesTest, DelayOfZeroRunsInTheNextFrameNotTheCallingOne) {
  int64_t ranAt = -1;
  Coroutines::ActionDelayed([&] { ranAt = Time::frameCount(); });
  Coroutines::ActionDelayed([&] {}, 0);
  EXPECT_EQ(ranAt, -1);
  int64_t calling = Time::frameCount();
  world_.Step();
  EXPECT_EQ(ranAt, calling + 1);
}

TEST_F(CoroutinesTest, DelayCountsScaledGameTime) {
  int runs = 0;
  int64_t ranAt = -1;
  Coroutines::ActionDelayed(
      [&] {
        ++runs;
        ranAt = Time::frameCount();
      },
      0.5f);
  world_.StepFrames(29);
  EXPECT_EQ(runs, 0);
  Time::SetTimeScale(0);
  world_.StepFrames(100);
  EXPECT_EQ(runs, 0) << "a stopped time scale holds the action";
  Time::SetTimeScale(1);
  world_.StepFrames(10);
  EXPECT_EQ(runs, 1);
  // The 100 stopped frames add no game time, so the 30th moving frame is due: 29 + 100 + 1 = 130.
  EXPECT_EQ(ranAt, 130);
}

TEST_F(CoroutinesTest, HostIsHelperMonoOrMonoHelperInTheFrameItWasDestroyed) {
  engine::GameObject* first = Coroutines::Helper();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "HelperMono");
  EXPECT_EQ(first->sceneHandle(), 0);

  engine::GameObject::Destroy(first);
  world_.Step();
  int runs = 0;
  // With the old host gone, this call needs a new one; the replacement bears the other name but
  // still carries the HelperMono component.
  Coroutines::ActionDelayed([&] { ++runs; });
  engine::GameObject* replacement = Coroutines::Helper();
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(replacement->name, "MonoHelper");
  EXPECT_EQ(HelperMono::instance()->gameObject(), replacement);
  world_.Step();
  EXPECT_EQ(runs, 1);
}

TEST_F(CoroutinesTest, StoppedRoutineDoesNotRun) {
  int runs = 0;
  engine::Coroutine routine = Coroutines::ActionDelayed([&] { ++runs; });
  Coroutines::StopCoroutine(routine);
  world_.StepFrames(3);
  EXPECT_EQ(runs, 0);
}

// Counts before it first suspends, so starting it already gives 1. The counter is held by
// reference and must outlive the routine.
engine::Routine CountFrames(int& frames, int until) {
  while (frames < until) {
    ++frames;
    co_await engine::NextFrame{};
  }
}

TEST_F(CoroutinesTest, ExtendedRoutineReportsWhetherItRunsAndRefusesDoubleStartsAndStops) {
  int frames = 0;
  Coroutines::CoroutineExtended routine(CountFrames(frames, 3));
  EXPECT_FALSE(routine.isRunning());
  routine.Stop();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Coroutine is not running! Can't stop!"}));

  routine.Start();
  EXPECT_TRUE(routine.isRunning());
  EXPECT_EQ(frames, 1);
  size_t live = world_.routines().liveCount();
  routine.Start();
  EXPECT_TRUE(log_.Contains("Coroutine is running now! Can't start!"));
  EXPECT_EQ(world_.routines().liveCount(), live) << "nothing more is started";
  EXPECT_EQ(frames, 1);

  world_.StepFrames(5);
  EXPECT_EQ(frames, 3);
  EXPECT_FALSE(routine.isRunning()) << "cleared when the wrapped routine ends";
}

TEST_F(CoroutinesTest, StoppingAnExtendedRoutineHaltsIt) {
  int frames = 0;
  Coroutines::CoroutineExtended routine(CountFrames(frames, 100), /*isRun=*/true);
  world_.StepFrames(2);
  // One count from the start in the constructor, then one for each of the two frames.
  EXPECT_EQ(frames, 3);
  routine.Stop();
  EXPECT_FALSE(routine.isRunning());
  EXPECT_TRUE(log_.Contains("Coroutine stopped!"));
  world_.StepFrames(5);
  EXPECT_EQ(frames, 3);
}

}  // namespace
