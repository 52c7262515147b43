/*
 * Starts coroutines on a component, steps a world frame by frame, and checks on which frame each
 * wait ends and in what order routines go on. The routines report through captured locals or
 * through strings tagged with the frame count, which the tests compare after the steps. A routine
 * runs at once up to its first wait, so the code before it is logged before any step. The tests
 * also cover nesting, errors, stopping, owners that go away, and waits that ignore the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/world.h"

using namespace engine;

namespace {

class Host : public Component {};

// Members are initialised in declaration order, so the world is there before the object is
// created, and the object before its component is added.
struct RoutineTest : ::testing::Test {
  World world;
  GameObject* object = GameObject::Create("host");
  Host* host = object->AddComponent<Host>();
  std::vector<std::string> log;
};

// `name` is taken by value and so lives in the coroutine frame across the wait. `log` stays a
// reference, so the vector must outlive the routine.
Routine Record(std::vector<std::string>& log, std::string name, float seconds) {
  log.push_back(name + ":start@" + std::to_string(Time::frameCount()));
  co_await WaitForSeconds{seconds};
  log.push_back(name + ":end@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, StartRunsSynchronouslyUpToTheFirstWait) {
  bool reached = false, resumed = false;
  // A coroutine lambda reaches its captures through the closure object, so the closure stays in a
  // named local while the routine can still resume.
  auto body = [&]() -> Routine {
    reached = true;
    co_await NextFrame{};
    resumed = true;
  };
  host->StartCoroutine(body());
  EXPECT_TRUE(reached);
  EXPECT_FALSE(resumed);
  world.Step();
  EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, WaitsEndOnTheSameFrameEveryRun) {
  // At 60 Hz a tenth of a second is exactly six frames, whatever float sums would say.
  struct Case {
    float seconds;
    int64_t frame;
  };
  // A zero wait still costs one frame. The others are seconds times 60, such as 0.05 * 60 = 3.
  for (Case c : {Case{0.1f, 6}, Case{0.0f, 1}, Case{1.0f, 60}, Case{0.05f, 3}, Case{0.5f, 30}}) {
    World fresh;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    int64_t endedAt = -1;
    auto body = [&](float s) -> Routine {
      co_await WaitForSeconds{s};
      endedAt = Time::frameCount();
    };
    h->StartCoroutine(body(c.seconds));
    fresh.StepFrames(100);
    EXPECT_EQ(endedAt, c.frame) << c.seconds;
  }
}

TEST_F(RoutineTest, DueRoutinesResumeByWakeTimeThenStartOrder) {
  host->StartCoroutine(Record(log, "late", 0.1f));
  host->StartCoroutine(Record(log, "early", 0.05f));
  host->StartCoroutine(Record(log, "tieA", 0.1f));
  host->StartCoroutine(Record(log, "tieB", 0.1f));
  // "early" is due on frame 3 and the other three on frame 6, where only the start order can
  // separate them.
  world.StepFrames(10);
  std::vector<std::string> ends;
  for (auto& line : log) {
    if (line.find(":end") != std::string::npos) ends.push_back(line);
  }
  EXPECT_EQ(ends, (std::vector<std::string>{"early:end@3", "late:end@6", "tieA:end@6", "tieB:end@6"}));
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentWhenItEnds) {
  auto child = [&]() -> Routine {
    log.push_back("child-start");
    co_await NextFrame{};
    co_await NextFrame{};
    log.push_back("child-end@" + std::to_string(Time::frameCount()));
  };
  auto parent = [&]() -> Routine {
    log.push_back("parent-start");
    co_await child();
    log.push_back("parent-after@" + std::to_string(Time::frameCount()));
  };
  host->StartCoroutine(parent());
  // The start lines are left out, since they are all written before the first step.
  world.StepFrames(5);
  // The child waits twice and ends on frame 2, and the parent goes on in that same frame without
  // losing one.
  EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start", "child-end@2", "parent-after@2"}));
}

TEST_F(RoutineTest, AnErrorEndsOnlyThatRoutineAndIsLogged) {
  LogCapture capture;
  int otherSteps = 0;
  bool parentResumed = false;
  auto failing = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  };
  auto parent = [&]() -> Routine {
    co_await failing();
    parentResumed = true;
  };
  auto other = [&]() -> Routine {
    for (;;) {
      ++otherSteps;
      co_await NextFrame{};
    }
  };
  Coroutine failed = host->StartCoroutine(parent());
  host->StartCoroutine(other());
  world.StepFrames(3);
  EXPECT_FALSE(parentResumed);
  EXPECT_FALSE(failed.running());
  // One pass when it was started plus one for each of the three frames.
  EXPECT_EQ(otherSteps, 4);
  EXPECT_TRUE(capture.Contains("boom"));
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwner) {
  struct Case {
    const char* what;
    std::function<void(GameObject*, Host*)> end;
  };
  std::vector<Case> cases = {
      {"object destroyed", [](GameObject* o, Host*) { GameObject::Destroy(o); }},
      {"component destroyed", [](GameObject*, Host* h) { GameObject::Destroy(h); }},
      {"object deactivated", [](GameObject* o, Host*) { o->SetActive(false); }},
      {"stopped", [](GameObject*, Host* h) { h->StopAllCoroutines(); }},
  };
  for (auto& c : cases) {
    World fresh;
    GameObject* o = GameObject::Create("o");
    Host* h = o->AddComponent<Host>();
    int ticks = 0;
    auto body = [&]() -> Routine {
      for (;;) {
        ++ticks;
        co_await NextFrame{};
      }
    };
    Coroutine running = h->StartCoroutine(body());
    fresh.StepFrames(2);
    c.end(o, h);
    fresh.StepFrames(3);
    // Three ticks have run before the end call, one at the start and two from the steps. The bound
    // of 4 allows for one more.
    EXPECT_LE(ticks, 4) << c.what;
    EXPECT_FALSE(running.running()) << c.what;
  }
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndAwaitAnother) {
  Coroutine self;
  bool pastStop = false;
  // The first wait lets StartCoroutine return and fill `self` before the routine reads it.
  // `pastStop` sits behind a second wait, which must never be resumed.
  auto stopper = [&]() -> Routine {
    co_await NextFrame{};
    host->StopCoroutine(self);
    co_await NextFrame{};
    pastStop = true;
  };
  self = host->StartCoroutine(stopper());
  Coroutine waited = host->StartCoroutine(Record(log, "w", 0.1f));
  bool afterWaited = false;
  auto waiter = [&]() -> Routine {
    co_await waited;
    afterWaited = true;
  };
  host->StartCoroutine(waiter());
  world.StepFrames(10);
  EXPECT_FALSE(pastStop);
  EXPECT_TRUE(afterWaited);
}

TEST_F(RoutineTest, EndOfFrameAndConditionsAndRealtime) {
  std::vector<std::string> order;
  bool flag = false;
  auto endOfFrame = [&]() -> Routine {
    co_await EndOfFrame{};
    order.push_back("end-of-frame@" + std::to_string(Time::frameCount()));
  };
  auto condition = [&]() -> Routine {
    co_await WaitUntil{[&] { return flag; }};
    order.push_back("until@" + std::to_string(Time::frameCount()));
  };
  auto realtime = [&]() -> Routine {
    co_await WaitForSecondsRealtime{0.1f};
    order.push_back("realtime@" + std::to_string(Time::frameCount()));
  };
  Time::SetTimeScale(0);
  host->StartCoroutine(endOfFrame());
  host->StartCoroutine(condition());
  host->StartCoroutine(realtime());
  host->StartCoroutine(Record(log, "scaled", 0.1f));
  world.StepFrames(3);
  // Set after frame 3, so the condition is first seen to hold on frame 4.
  flag = true;
  world.StepFrames(5);
  // Time scale 0 stops scaled waits but not real-time ones.
  EXPECT_EQ(order, (std::vector<std::string>{"end-of-frame@1", "until@4", "realtime@6"}));
  // Only the start line is there, as the scaled wait never ends.
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
