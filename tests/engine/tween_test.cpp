/*
 * Checks the easing curves by value, then runs tweens in a stepped world and compares values,
 * callback counts and end frames. A tween is made from a target, an end value and a duration, set
 * up through chained setters, and then moved on once per world step. At the default 60 steps a
 * second, 0.1 s is six frames, which most expected numbers build on. Callbacks write into locals
 * of the test, either as counts or as strings tagged with the frame. Later tests cover kills from
 * inside callbacks, targets that are destroyed, time scale, routines that wait for a tween, and
 * handles that outlive the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Tallies of every callback of one tween.
struct Counts {
  int start = 0, update = 0, step = 0, complete = 0, kill = 0;
};

// The callbacks write through the reference, so `counts` must outlive every callback the tween can
// still fire, including the kill at the world's teardown. An update callback set earlier on the
// same tween is replaced.
Tween& Count(Tween& tween, Counts& counts) {
  return tween.OnStart([&] { ++counts.start; })
      .OnUpdate([&] { ++counts.update; })
      .OnStepComplete([&] { ++counts.step; })
      .OnComplete([&] { ++counts.complete; })
      .OnKill([&] { ++counts.kill; });
}

std::string FrameTag(const char* what) {
  return std::string(what) + "@" + std::to_string(Time::frameCount());
}

// The order of the members matters: the world must exist before the object is created, and
// `transform` is bound to that object.
struct TweenTest : ::testing::Test {
  World world;
  GameObject* object = GameObject::Create("mover");
  Transform& transform = object->transform();

  float x() const { return transform.localPosition.x; }
  // A linear move of the local x from its current value.
  Tween MoveX(float to, float seconds) {
    // The y and z targets are 0, so this suits only objects that lie on the x axis. A later
    // SetEase replaces the linear one, as the yoyo test does.
    return tween::LocalMove(transform, {to, 0, 0}, seconds).SetEase(Ease::Linear);
  }
};

// AllEases counts from 0 up to this value, so it must stay the last enumerator. An ease added
// behind it would be left out of the tests that go through all eases.
constexpr Ease kLastEase = Ease::InOutBounce;

std::vector<Ease> AllEases() {
  std::vector<Ease> eases;
  for (int e = 0; e <= static_cast<int>(kLastEase); ++e) eases.push_back(static_cast<Ease>(e));
  return eases;
}

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
  for (Ease ease : AllEases()) {
    SCOPED_TRACE(static_cast<int>(ease));
    // Compared exactly, since a tween relies on the curve to begin and finish without a rounding
    // remainder.
    EXPECT_EQ(Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1), 1.0f);
    // Progress outside [0, 1] is held at the ends.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
  }
}

TEST(TweenEase, KnownValuesAtTheMiddle) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  // The power curves follow from 0.5 itself: InQuad is 0.5 * 0.5 = 0.25 and OutQuad is 1 - 0.25.
  // InSine is 1 - cos(45 degrees). InBack is negative here because it first pulls away from the
  // target.
  for (Case c :
       {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f},
        Case{Ease::InCubic, 0.125f}, Case{Ease::OutCubic, 0.875f}, Case{Ease::InQuart, 0.0625f},
        Case{Ease::OutQuart, 0.9375f}, Case{Ease::InSine, 0.29289322f}, Case{Ease::OutSine, 0.70710678f},
        Case{Ease::InBack, -0.0876975f}, Case{Ease::OutElastic, 1.015625f}, Case{Ease::OutBounce, 0.765625f},
        Case{Ease::InBounce, 0.234375f}}) {
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f) << static_cast<int>(c.ease);
  }
}

TEST(TweenEase, OutMirrorsInAndInOutIsPointSymmetric) {
  struct Family {
    Ease in, out, inOut;
    bool inOutIsHalvedIn;  // back and elastic use their own in-out curve
  };
  const Family families[] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(static_cast<int>(f.in));
    EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f);
    // None of the points is 0.5 and they lie on both sides of it, so each check compares two
    // different places on the curve.
    for (float t : {0.1f, 0.23f, 0.4f, 0.61f, 0.9f}) {
      // For the quadratic pair at 0.1: 1 - InQuad(0.9) = 1 - 0.81 = 0.19.
      EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-5f) << t;
      EXPECT_NEAR(Evaluate(f.inOut, t), 1 - Evaluate(f.inOut, 1 - t), 1e-5f) << t;
      // The first half of such a curve is the in curve at double speed and half height:
      // InOutQuad(0.1) = InQuad(0.2) / 2 = 0.02. The second half needs no check of its own, as the
      // symmetry above fixes it.
      if (f.inOutIsHalvedIn && t < 0.5f) {
        EXPECT_NEAR(Evaluate(f.inOut, t), Evaluate(f.in, 2 * t) / 2, 1e-5f) << t;
      }
    }
  }
}

TEST(TweenEase, OnlyBackAndElasticLeaveTheUnitRange) {
  for (Ease ease : AllEases()) {
    // Starting from the unit range means only values outside it can move these bounds.
    float low = 0, high = 1;
    for (int i = 1; i < 1000; ++i) {
      float value = Evaluate(ease, static_cast<float>(i) / 1000);
      low = std::min(low, value);
      high = std::max(high, value);
    }
    // Relies on the back and elastic eases standing next to each other in the enum, from InBack to
    // InOutElastic.
    bool overshoots = ease >= Ease::InBack && ease <= Ease::InOutElastic;
    // The equality works both ways: a curve that should overshoot and does not fails as well. The
    // 0.01 margin keeps rounding from counting as overshoot.
    EXPECT_EQ(low < -0.01f || high > 1.01f, overshoots) << static_cast<int>(ease);
  }
}

TEST(TweenTiming, EndsOnTheSameFrameEveryRun) {
  struct Case {
    int stepHz;
    float seconds;
    int64_t frame;
  };
  // The end frame is seconds times steps per second, such as 50 * 0.1 = 5, and a zero duration
  // still takes one frame.
  for (Case c : {Case{60, 0.1f, 6}, Case{60, 0.0f, 1}, Case{60, 1.0f, 60}, Case{60, 0.05f, 3},
                 Case{60, 0.25f, 15}, Case{30, 0.1f, 3}, Case{50, 0.1f, 5}, Case{120, 0.1f, 12}}) {
    SCOPED_TRACE(std::to_string(c.stepHz) + " Hz, " + std::to_string(c.seconds) + " s");
    World world({.stepHz = c.stepHz});
    Transform& t = GameObject::Create("t")->transform();
    // Neither 0.3 nor 0.7 has an exact float form, so a start plus a scaled distance could miss
    // the end by a rounding step. The exact comparison at the end would show that.
    t.localPosition = {0.3f, 0, 0};
    int64_t endedAt = -1;
    Tween tween = tween::Move(t, {0.7f, 0, 0}, c.seconds).OnComplete([&] { endedAt = Time::frameCount(); });
    // Stops one frame short of the end. For the zero duration this is no frame at all, and the
    // tween must still be active.
    world.StepFrames(c.frame - 1);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NE(t.localPosition.x, 0.7f);
    world.Step();
    EXPECT_EQ(endedAt, c.frame);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(t.localPosition.x, 0.7f);  // exactly the end value
  }
}

// Makes a 0.1 s tween from its Update on a chosen frame.
class TweenMaker : public Component {
 public:
  int64_t onFrame = 0;
  // Must be set before `onFrame` comes, since calling an empty std::function throws.
  std::function<void()> make;
  void Update() override {
    // Frame counts only go up within a world, so the equality makes this run once.
    if (Time::frameCount() == onFrame) make();
  }
};

TEST_F(TweenTest, ATweenMadeDuringAFrameEndsSixFramesLater) {
  int64_t fromUpdate = -1, fromCallback = -1;
  auto* maker = object->AddComponent<TweenMaker>();
  maker->onFrame = 3;
  maker->make = [&] { MoveX(1, 0.1f).OnComplete([&] { fromUpdate = Time::frameCount(); }); };
  // Made inside the tween pass: it joins after it.
  tween::DelayedCall(0.05f, [&] { tween::DelayedCall(0.1f, [&] { fromCallback = Time::frameCount(); }); });
  world.StepFrames(20);
  // Made in Update on frame 3, the tween first advances on frame 4, and six frames from there end
  // on 9. The nested call is also made on frame 3, when the outer 0.05 s run out, and so ends on
  // the same frame.
  EXPECT_EQ(fromUpdate, 9);
  EXPECT_EQ(fromCallback, 9);
}

TEST_F(TweenTest, TweensRunInCreationOrderAndLateOnesJoinAtTheEnd) {
  std::vector<std::string> order;
  // The returned callback keeps `name` by value, because the parameter is gone by the time a frame
  // calls it.
  auto note = [&order](const char* name) { return [&order, name] { order.push_back(FrameTag(name)); }; };
  // The first one makes a third when it ends; that one joins behind the second.
  tween::DelayedCall(0.05f, [&] {
    tween::DelayedCall(1, [] {}).OnUpdate(note("joined"));
  }).OnUpdate(note("first"));
  tween::DelayedCall(1, [] {}).OnUpdate(note("second"));
  world.StepFrames(4);
  // The first tween ends on frame 3 and makes the third there. The new one has no update on frame
  // 3, and on frame 4 it comes after "second".
  EXPECT_EQ(order, (std::vector<std::string>{"first@1", "second@1", "first@2", "second@2", "first@3",
                                             "second@3", "second@4", "joined@4"}));
}

TEST_F(TweenTest, LoopsOfEveryType) {
  // 0 -> 1 linearly in six frames per cycle; frame 8 is a third into the second cycle.
  struct Case {
    LoopType type;
    int loops;
    float atFrame8;
    float atEnd;
  };
  // Frame 8 is 2 of 6 frames into the second cycle. Restart is at 1/3 again, Yoyo is on its way
  // back at 1 - 1/3, and Incremental adds to the first cycle for 1 + 1/3. An even number of Yoyo
  // cycles ends at the start value.
  for (Case c : {Case{LoopType::Restart, 3, 1 / 3.0f, 1}, Case{LoopType::Yoyo, 3, 2 / 3.0f, 1},
                 Case{LoopType::Yoyo, 2, 2 / 3.0f, 0}, Case{LoopType::Incremental, 3, 4 / 3.0f, 3}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.loops));
    World fresh;
    Transform& t = GameObject::Create("t")->transform();
    Counts counts;
    Tween tween = tween::LocalMove(t, {1, 0, 0}, 0.1f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    Count(tween, counts);
    fresh.StepFrames(6);
    EXPECT_EQ(t.localPosition.x, 1.0f);  // a cycle ends on its end value
    EXPECT_EQ(counts.step, 1);
    fresh.StepFrames(2);
    EXPECT_NEAR(t.localPosition.x, c.atFrame8, 1e-5f);
    // Together with the 8 frames already run this makes 6 * loops - 1, the last frame on which the
    // tween is still active. For three loops that is 8 + 9 = 17 of 18.
    fresh.StepFrames(6 * c.loops - 9);
    EXPECT_TRUE(tween.IsActive());
    fresh.Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(t.localPosition.x, c.atEnd);
    EXPECT_EQ(counts.step, c.loops);
    EXPECT_EQ(counts.complete, 1);
    EXPECT_EQ(counts.start, 1);
  }
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackwards) {
  MoveX(1, 0.1f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  // Entry f - 1 holds the value of frame f.
  std::vector<float> seen;
  for (int frame = 1; frame <= 12; ++frame) {
    world.Step();
    seen.push_back(x());
  }
  // Frame f of the way out matches frame 12 - f of the way back.
  for (int f = 1; f < 6; ++f) EXPECT_NEAR(seen[f - 1], seen[11 - f], 1e-6f) << f;
  // Entry 1 is frame 2, a third of the way out, and InQuad gives (1/3)^2.
  EXPECT_NEAR(seen[1], 1 / 9.0f, 1e-6f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedAtTheEndOfTheCurrentCycle) {
  Counts counts;
  // A loop count of -1 never runs out, so only a kill or Complete ends the tween.
  Tween tween = MoveX(1, 0.1f).SetLoops(-1, LoopType::Yoyo);
  Count(tween, counts);
  // 609 = 101 * 6 + 3, so 101 cycles are done and the next is half over. Even cycles run from 1
  // back to 0.
  world.StepFrames(609);  // half way through the 102nd cycle, which comes back
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(counts.step, 101);
  EXPECT_NEAR(x(), 0.5f, 1e-5f);
  tween.Complete();
  // The running cycle is a return, so completing jumps to its end at 0, not to the target value 1.
  EXPECT_EQ(x(), 0.0f);
  EXPECT_EQ(counts.complete, 1);
  EXPECT_EQ(counts.kill, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CallbacksFireInOrderAndOncePerEvent) {
  std::vector<std::string> log;
  // The handle is dropped at the end of the statement, and the tween runs on without it.
  MoveX(1, 0.05f)
      .SetDelay(0.05f)
      .SetLoops(2)
      .OnStart([&] { log.push_back(FrameTag("start")); })
      .OnUpdate([&] { log.push_back(FrameTag("update")); })
      .OnStepComplete([&] { log.push_back(FrameTag("step")); })
      .OnComplete([&] { log.push_back(FrameTag("complete")); })
      .OnKill([&] { log.push_back(FrameTag("kill")); });
  // After the start on frame 3, the two cycles of three frames end on frames 6 and 9. On the last
  // frame the order is update, step, complete, kill.
  world.StepFrames(20);
  // The delay runs out on frame 3, where the tween starts from progress 0.
  EXPECT_EQ(log,
            (std::vector<std::string>{"start@3", "update@3", "update@4", "update@5", "update@6", "step@6",
                                      "update@7", "update@8", "update@9", "step@9", "complete@9", "kill@9"}));
}

TEST_F(TweenTest, ElapsedExcludesTheDelayAndCountsEveryCycle) {
  Tween tween = MoveX(1, 0.1f).SetDelay(0.05f).SetLoops(2);
  world.StepFrames(3);
  // Three frames are just the delay, so nothing has been played yet.
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0);
  world.StepFrames(9);
  // Nine more frames are 9 / 60 = 0.15 s, more than one cycle of 0.1 s, so the count does not fall
  // back to zero at the cycle end.
  EXPECT_NEAR(tween.Elapsed(), 0.15f, 1e-6f);
  // The length of one cycle, without the delay or the loops.
  EXPECT_FLOAT_EQ(tween.Duration(), 0.1f);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTween) {
  // CompleteWithJump asks for completion from inside the complete callback, where completing again
  // would call that callback a second time.
  enum class Killer { Start, Update, StepComplete, Complete, CompleteWithJump };
  struct Case {
    Killer killer;
    int updates, completes, kills;
    float finalX;
  };
  // Kills at the second update or the first step complete of a two-cycle 0 -> 1 move.
  for (Case c : {Case{Killer::Start, 0, 0, 1, 0}, Case{Killer::Update, 2, 0, 1, 2 / 6.0f},
                 Case{Killer::StepComplete, 6, 0, 1, 1}, Case{Killer::Complete, 12, 1, 1, 1},
                 Case{Killer::CompleteWithJump, 12, 1, 1, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.killer));
    World fresh;
    Transform& t = GameObject::Create("t")->transform();
    Counts counts;
    Tween tween = tween::LocalMove(t, {1, 0, 0}, 0.1f).SetEase(Ease::Linear).SetLoops(2);
    // The handle is captured by value, and every copy refers to the same tween, so a kill through
    // the copy ends the one under test. `mutable` lets the lambda use its copy as non-const, which
    // is why the callbacks holding `killIf` are mutable too.
    auto killIf = [&, tween](Killer when, bool now) mutable {
      if (c.killer == when && now) tween.Kill(when == Killer::CompleteWithJump);
    };
    tween
        .OnStart([&, killIf]() mutable {
          ++counts.start;
          killIf(Killer::Start, true);
        })
        .OnUpdate([&, killIf]() mutable {
          ++counts.update;
          // The second update has x at 2/6, and the value must stay there since a plain kill does
          // not jump to the end.
          killIf(Killer::Update, counts.update == 2);
        })
        .OnStepComplete([&, killIf]() mutable {
          ++counts.step;
          killIf(Killer::StepComplete, true);
        })
        .OnComplete([&, killIf]() mutable {
          ++counts.complete;
          killIf(Killer::Complete, true);
          killIf(Killer::CompleteWithJump, true);
        })
        .OnKill([&] { ++counts.kill; });
    fresh.StepFrames(20);
    // The start callback has run in each case, even where it is the one that kills.
    EXPECT_EQ(counts.start, 1);
    EXPECT_EQ(counts.update, c.updates);
    EXPECT_EQ(counts.complete, c.completes);
    EXPECT_EQ(counts.kill, c.kills);
    EXPECT_NEAR(t.localPosition.x, c.finalX, 1e-5f);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, AGenericSetterMayKillItsOwnTween) {
  float value = 0;
  Counts counts;
  // Declared empty before the setter, which captures it by reference and finds the real handle
  // there once the assignment below is done.
  Tween tween;
  auto setter = [&](float v) {
    value = v;
    // Frame 1 sets 1/6, below the limit. Frame 2 sets 2/6, about 0.333, and kills the tween in the
    // middle of its own step.
    if (v > 0.3f) tween.Kill();
  };
  tween = tween::To(
              object, [&] { return value; }, setter, 1, 0.1f)
              .SetEase(Ease::Linear);
  Count(tween, counts);
  world.StepFrames(10);
  // The value written just before the kill stays.
  EXPECT_NEAR(value, 2 / 6.0f, 1e-6f);
  EXPECT_EQ(counts.update, 1);  // none after the kill on frame 2
  EXPECT_EQ(counts.kill, 1);
  EXPECT_EQ(counts.complete, 0);
}

TEST_F(TweenTest, ACallbackMayKillOtherTweensBeforeOrAfterItInTheOrder) {
  float a = 0, b = 0, c = 0;
  auto make = [&](float& value) {
    // The getter and setter copy this pointer, so they reach the test's variable without referring
    // to anything local to `make`.
    float* slot = &value;
    return tween::To(
               object, [slot] { return *slot; }, [slot](float v) { *slot = v; }, 1, 0.1f)
        .SetEase(Ease::Linear);
  };
  Tween first = make(a);
  Tween middle = make(b);
  Tween last = make(c);
  // Runs on every frame of the middle tween, so from frame 2 on it kills tweens that have already
  // ended, which has no effect.
  middle.OnUpdate([&] {
    first.Kill();
    last.Kill();
  });
  world.StepFrames(10);
  EXPECT_NEAR(a, 1 / 6.0f, 1e-6f);  // it ran before the kill in that frame
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(c, 0.0f);  // killed before its turn came
  // The middle tween has run out by itself on frame 6, and the killed ones no longer count.
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayReplaceThemselvesAndMakeNewTweens) {
  std::vector<std::string> log;
  Tween tween = MoveX(1, 0.05f);
  // The running callback replaces itself, so its closure may be gone before the new one is called.
  // The inner lambda is unaffected, because its `log` refers to the test's vector and not to the
  // outer closure.
  tween.OnUpdate([&log, tween]() mutable {
    log.push_back(FrameTag("old"));
    tween.OnUpdate([&] { log.push_back(FrameTag("new")); });
  });
  tween.OnComplete([&] {
    // Chained from the end of the first: the second starts from where the first left off.
    MoveX(3, 0.05f).OnComplete([&] { log.push_back(FrameTag("chained")); });
  });
  // Fires on frame 3 right after the complete callback. A call with no delay made there still
  // waits for the next frame, hence frame 4.
  tween.OnKill([&] { tween::DelayedCall(0, [&] { log.push_back(FrameTag("from-kill")); }); });
  world.StepFrames(10);
  // The first move takes frames 1 to 3. The chained one is made on frame 3 and takes three more,
  // ending on 6.
  EXPECT_EQ(log, (std::vector<std::string>{"old@1", "new@2", "new@3", "from-kill@4", "chained@6"}));
  EXPECT_EQ(x(), 3.0f);
}

TEST_F(TweenTest, KillAllFromACallbackStopsEveryTween) {
  Counts first, second;
  // KillAll runs on frame 1, in the middle of the pass and before the second tween has had its
  // turn.
  Tween a = MoveX(1, 0.1f).OnUpdate([&] { world.tweens().KillAll(); });
  Tween b = tween::DelayedCall(1, [] {});
  // The callbacks are added after creation, which is early enough because nothing fires before the
  // first step.
  a.OnKill([&] { ++first.kill; });
  b.OnKill([&] { ++second.kill; });
  world.StepFrames(3);
  EXPECT_EQ(first.kill, 1);
  EXPECT_EQ(second.kill, 1);
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, KillingWithAndWithoutCompletion) {
  enum class How { Kill, KillComplete, Complete };
  struct Case {
    // Kill leaves the value where it is. KillComplete and Complete both jump to the end value and
    // fire the complete callback.
    How how;
    float delay;
    float finalX;
    // Completing a tween that is still in its delay starts it first, so start and complete are
    // both counted once. A plain kill during the delay fires neither.
    int starts, completes;
  };
  // Stopped on frame 2 of a 0 -> 1 move; with a delay of 0.1 s it has not started yet.
  for (Case c : {Case{How::Kill, 0, 2 / 6.0f, 1, 0}, Case{How::KillComplete, 0, 1, 1, 1},
                 Case{How::Complete, 0, 1, 1, 1}, Case{How::Kill, 0.1f, 0, 0, 0},
                 Case{How::KillComplete, 0.1f, 1, 1, 1}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.how)) + " delay " + std::to_string(c.delay));
    World fresh;
    Transform& t = GameObject::Create("t")->transform();
    Counts counts;
    Tween tween = tween::LocalMove(t, {1, 0, 0}, 0.1f).SetEase(Ease::Linear).SetDelay(c.delay);
    Count(tween, counts);
    fresh.StepFrames(2);
    if (c.how == How::Complete) {
      tween.Complete();
    } else {
      tween.Kill(c.how == How::KillComplete);
    }
    EXPECT_FALSE(tween.IsActive());
    // A killed tween and a completed one are both inactive, and this is what tells them apart.
    EXPECT_EQ(tween.IsComplete(), c.completes == 1);
    tween.Kill(true);  // a second kill changes nothing
    fresh.StepFrames(10);
    EXPECT_NEAR(t.localPosition.x, c.finalX, 1e-6f);
    EXPECT_EQ(counts.start, c.starts);
    EXPECT_EQ(counts.complete, c.completes);
    EXPECT_EQ(counts.kill, 1);
  }
}

TEST_F(TweenTest, TweensDieWithTheirTargetObject) {
  // A child of the object, so destroying the object takes the child and its tween along.
  GameObject* child = GameObject::Create("child", &transform);
  GameObject* bystander = GameObject::Create("bystander");
  Counts own, ofChild, ofOther;
  bool called = false;
  Tween moving = MoveX(1, 1);
  Count(moving, own);
  Tween scaling = tween::Scale(child->transform(), 2, 1);
  Count(scaling, ofChild);
  Tween other = tween::Move(bystander->transform(), {1, 0, 0}, 1);
  Count(other, ofOther);
  // The last argument ties the call to the object. It is due on frame 30, long after the object
  // has gone, so it must never run.
  tween::DelayedCall(
      0.5f, [&] { called = true; }, object);
  world.StepFrames(2);
  GameObject::Destroy(object);
  EXPECT_TRUE(moving.IsActive());  // the object lives to the end of the frame
  // The object goes away during this frame, and its tweens are killed without completing.
  world.Step();
  EXPECT_FALSE(moving.IsActive());
  EXPECT_FALSE(scaling.IsActive());
  EXPECT_EQ(own.kill, 1);
  EXPECT_EQ(ofChild.kill, 1);
  EXPECT_EQ(own.complete + ofChild.complete, 0);
  // 63 frames in all, past the 60 that the bystander's tween needs.
  world.StepFrames(60);
  EXPECT_FALSE(called);
  EXPECT_EQ(ofOther.complete, 1);
  EXPECT_EQ(ofOther.kill, 1);
}

TEST_F(TweenTest, KillTargetCountsItsKillsAndCanComplete) {
  GameObject* bystander = GameObject::Create("bystander");
  Tween a = MoveX(5, 1);
  Tween b = tween::RotateZ(transform, 90, 1);
  tween::Move(bystander->transform(), {1, 0, 0}, 1);
  world.Step();
  // Both tweens were made on the object's transform, yet they are found through the object. With
  // `true` each jumps to its end value before it is removed.
  EXPECT_EQ(world.tweens().KillTarget(object, true), 2);
  EXPECT_EQ(world.tweens().KillTarget(object), 0);
  EXPECT_EQ(x(), 5.0f);
  EXPECT_EQ(transform.localEulerZ, 90.0f);
  EXPECT_TRUE(a.IsComplete());
  // Only the bystander's tween is left.
  EXPECT_EQ(world.tweens().activeCount(), 1u);
}

TEST_F(TweenTest, ATweenOfADestroyedComponentStopsWithoutTouchingIt) {
  auto* sprite = object->AddComponent<SpriteRenderer>();
  Counts counts;
  Tween fade = tween::Fade(*sprite, 0, 1);
  Count(fade, counts);
  world.StepFrames(2);
  // Only the component is destroyed and the object stays, so the tween has to notice the loss of
  // the sprite itself.
  GameObject::Destroy(sprite);
  world.StepFrames(3);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(counts.kill, 1);
  EXPECT_EQ(counts.complete, 0);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  struct Case {
    float scale;
    int64_t scaledEnd;  // -1: still running after 30 frames
    int scaledUpdates;  // paused, it only starts (at progress 0)
  };
  // Made on frame 2, so the ends count from there.
  for (Case c : {Case{1, 8, 6}, Case{0, -1, 1}, Case{0.5f, 14, 12}, Case{2, 5, 3}}) {
    SCOPED_TRACE(c.scale);
    World fresh;
    Transform& t = GameObject::Create("t")->transform();
    // Two frames at normal speed before the tweens are made, so six frames of play end on 8. At
    // half speed it is 2 + 12 = 14 and at double speed 2 + 3 = 5.
    fresh.StepFrames(2);
    int64_t scaledEnd = -1, unscaledEnd = -1;
    int scaledUpdates = 0;
    tween::Move(t, {1, 0, 0}, 0.1f).OnUpdate([&] { ++scaledUpdates; }).OnComplete([&] {
      scaledEnd = Time::frameCount();
    });
    // SetUpdate(true) puts the call on unscaled time, so it ends on frame 8 in each case, even
    // while scaled time stands still.
    tween::DelayedCall(0.1f, [&] { unscaledEnd = Time::frameCount(); }).SetUpdate(true);
    // Set after both tweens exist, so the scale has to act on tweens that are already running.
    Time::SetTimeScale(c.scale);
    fresh.StepFrames(30);
    Time::SetTimeScale(1);
    EXPECT_EQ(scaledEnd, c.scaledEnd);
    EXPECT_EQ(scaledUpdates, c.scaledUpdates);
    EXPECT_EQ(unscaledEnd, 8);
    if (c.scale == 0) {
      EXPECT_EQ(t.localPosition.x, 0.0f);  // paused scaled time moves nothing
    }
  }
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheValueIsWhenTheDelayEnds) {
  Counts counts;
  Tween tween = MoveX(10, 0.1f).SetDelay(0.1f);
  Count(tween, counts);
  // Half of the six-frame delay. The value is then changed from outside, as other code might do
  // while the tween waits.
  world.StepFrames(3);
  transform.localPosition.x = 5;
  world.StepFrames(2);
  EXPECT_EQ(x(), 5.0f);  // untouched during the delay
  EXPECT_EQ(counts.start, 0);
  // Frame 6 ends the delay, and the start value is read now: 5, not the 0 from when the tween was
  // made.
  world.Step();
  EXPECT_EQ(counts.start, 1);
  world.StepFrames(3);
  // Halfway from 5 to 10. Had the start been read at creation, this would be 5.
  EXPECT_NEAR(x(), 7.5f, 1e-5f);
  world.StepFrames(3);
  EXPECT_EQ(x(), 10.0f);
  EXPECT_EQ(counts.complete, 1);
}

TEST_F(TweenTest, PathSharesTimeByLengthAndEndsOnTheLastPoint) {
  // Legs of 10 and 30 units: a quarter of the time reaches the corner, half is a third up.
  GameObject* parent = GameObject::Create("parent");
  // A shifted and scaled parent makes local and world positions differ, so a path followed in
  // local space would miss the expected points.
  parent->transform().localPosition = {100, 0, 0};
  parent->transform().localScale = {2, 2, 1};
  transform.SetParent(&parent->transform(), false);
  // World position 0 under this parent is local x = -50.
  transform.SetPosition({0, 0, 0});
  tween::Path(transform, {{10, 0, 0}, {10, 30, 0}}, 1).SetEase(Ease::Linear);
  struct Sample {
    int frame;
    Vector3 at;
  };
  int frame = 0;
  for (Sample s :
       {Sample{15, {10, 0, 0}}, Sample{30, {10, 10, 0}}, Sample{45, {10, 20, 0}}, Sample{60, {10, 30, 0}}}) {
    // The samples give absolute frames, so only the difference is stepped. At frame 30 half of the
    // 40 units are done: 10 to the corner and 10 up.
    world.StepFrames(s.frame - frame);
    frame = s.frame;
    Vector3 at = transform.position();
    EXPECT_NEAR(at.x, s.at.x, 1e-4f) << s.frame;
    EXPECT_NEAR(at.y, s.at.y, 1e-4f) << s.frame;
  }
}

TEST_F(TweenTest, PunchesSwingAroundTheStartAndReturnExactlyToIt) {
  struct Case {
    bool scale;
    float elasticity;
    bool swingsBack;  // goes past the start, against the punch
  };
  for (Case c : {Case{true, 1, true}, Case{true, 0, false}, Case{false, 0.5f, true}, Case{false, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.scale) + " " + std::to_string(c.elasticity));
    World fresh;
    Transform& t = GameObject::Create("t")->transform();
    t.localScale = {2, 2, 1};
    t.localPosition = {3, -1, 0};
    // A copy taken before the tween, the base for each offset and for the exact comparison at the
    // end.
    Vector3 start = c.scale ? t.localScale : t.localPosition;
    Vector3 punch{0.5f, 0.25f, 0};
    Tween tween = c.scale ? tween::PunchScale(t, punch, 1, 5, c.elasticity)
                          : tween::PunchPosition(t, punch, 1, 5, c.elasticity);
    tween.SetEase(Ease::Linear);
    float lowest = 0, highest = 0;
    // Covers the whole second, so the extremes are those of the full punch and the value is back
    // at the start afterwards.
    for (int frame = 0; frame < 60; ++frame) {
      fresh.Step();
      float offset = (c.scale ? t.localScale : t.localPosition).x - start.x;
      lowest = std::min(lowest, offset);
      highest = std::max(highest, offset);
    }
    EXPECT_EQ(c.scale ? t.localScale : t.localPosition, start);
    // The x part of the punch is 0.5, so the swing has to come close to full strength without
    // passing it.
    EXPECT_GT(highest, 0.4f);
    EXPECT_LE(highest, 0.5f);
    EXPECT_EQ(lowest < -0.01f, c.swingsBack);
    // The swing back is limited by the elasticity: at 0.5 it may reach -0.25, and at 0 it may not
    // go below the start at all.
    EXPECT_GE(lowest, -0.5f * c.elasticity);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, EveryValueKindReachesItsEndValue) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().localPosition = {1, 0, 0};
  parent->transform().localScale = {2, 2, 2};
  // With `false` the child keeps its local values, so its world x becomes the parent's 1, which is
  // the start value in the first row.
  transform.SetParent(&parent->transform(), false);
  auto* sprite = object->AddComponent<SpriteRenderer>();
  auto* image = object->AddComponent<Image>();
  auto* text = object->AddComponent<Text>();
  float plain = 4;
  // `make` is a function so that each tween is created only when its row runs, from the state the
  // rows before it have left.
  struct Case {
    const char* name;
    std::function<Tween()> make;
    std::function<float()> read;
    float from, to;
  };
  // The order of the rows matters. "scale vector" starts at 3 because "scale" ended there, and
  // moving a row changes the start values of later ones. The rotation is read back as -90, not
  // wrapped to 270.
  const Case cases[] = {
      {"move (world)",
       [&] {
         return tween::Move(transform, {5, 0, 0}, 0.1f);
       },
       [&] { return transform.position().x; }, 1, 5},
      {"local move",
       [&] {
         return tween::LocalMove(transform, {2, 3, 0}, 0.1f);
       },
       [&] { return transform.localPosition.y; }, 0, 3},
      {"scale", [&] { return tween::Scale(transform, 3, 0.1f); }, [&] { return transform.localScale.z; }, 1,
       3},
      {"scale vector",
       [&] {
         return tween::Scale(transform, {1, 0.5f, 1}, 0.1f);
       },
       [&] { return transform.localScale.y; }, 3, 0.5f},
      {"rotate", [&] { return tween::RotateZ(transform, -90, 0.1f); }, [&] { return transform.localEulerZ; },
       0, -90},
      {"fade sprite", [&] { return tween::Fade(*sprite, 0.2f, 0.1f); }, [&] { return sprite->color.a; }, 1,
       0.2f},
      {"fade image", [&] { return tween::Fade(*image, 0, 0.1f); }, [&] { return image->color.a; }, 1, 0},
      {"fade text", [&] { return tween::Fade(*text, 0.6f, 0.1f); }, [&] { return text->color.a; }, 1, 0.6f},
      {"color", [&] { return tween::Color(*sprite, Color::FromHex(0x336699), 0.1f); },
       [&] { return sprite->color.g; }, 1, 0.4f},
      {"fill", [&] { return tween::FillAmount(*image, 0.3f, 0.1f); }, [&] { return image->fillAmount; }, 1,
       0.3f},
      {"generic",
       [&] {
         return tween::To(
             object, [&] { return plain; }, [&](float v) { plain = v; }, -4, 0.1f);
       },
       [&] { return plain; }, 4, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(c.read(), c.from);
    Tween tween = c.make().SetEase(Ease::Linear);
    world.StepFrames(3);
    // Three of six frames at linear ease is the middle: for "scale vector" (3 + 0.5) / 2 = 1.75.
    EXPECT_NEAR(c.read(), (c.from + c.to) / 2, 1e-5f);
    world.StepFrames(3);
    EXPECT_FLOAT_EQ(c.read(), c.to);
    EXPECT_FALSE(tween.IsActive());
  }
  // Moving in world space under a parent of scale 2 at x = 1 ends at local x = 2.
  EXPECT_FLOAT_EQ(transform.localPosition.x, 2);
  // 0x33, 0x66 and 0x99 over 255 are 0.2, 0.4 and 0.6. The fade row had left alpha at 0.2, and the
  // color tween brought it back to 1.
  EXPECT_EQ(sprite->color, (Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(TweenTest, DelayedCallsRunOnceOnTime) {
  std::vector<std::string> log;
  tween::DelayedCall(0.1f, [&] { log.push_back(FrameTag("later")); });
  tween::DelayedCall(0, [&] { log.push_back(FrameTag("next")); });
  Tween forced = tween::DelayedCall(5, [&] { log.push_back(FrameTag("forced")); });
  world.Step();
  // Completing runs the callback at once, outside any step, while the frame count is still 1. Left
  // alone it would be due on frame 300.
  forced.Complete();
  world.StepFrames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"next@1", "forced@1", "later@6"}));
}

// Plays one tween from a routine and notes the frame it went on after it.
class Player : public Component {
 public:
  Tween tween;
  // Stays -1 until the routine has gone on after the wait.
  int64_t resumedAt = -1;
  void Play(Tween played) {
    // Stored first, because StartCoroutine runs Wait at once up to its co_await, and that already
    // reads `tween`.
    tween = played;
    StartCoroutine(Wait());
  }

 private:
  Routine Wait() {
    co_await tween.WaitForCompletion();
    resumedAt = Time::frameCount();
  }
};

TEST_F(TweenTest, RoutinesAwaitTheEndOfATween) {
  struct Case {
    int64_t killOnFrame;  // 0: runs to its end on frame 6
    int64_t resumedAt;    // routines resume before tweens, so one frame after the end
  };
  // The second row is killed after frame 2 and resumes on frame 3, so a kill ends the wait just as
  // completion does.
  for (Case c : {Case{0, 7}, Case{2, 3}}) {
    World fresh;
    GameObject* host = GameObject::Create("host");
    auto* player = host->AddComponent<Player>();
    player->Play(tween::Scale(host->transform(), 2, 0.1f));
    for (int64_t frame = 1; frame <= 10; ++frame) {
      fresh.Step();
      // Frames start at 1, so a value of 0 never matches and that tween is left to finish.
      if (frame == c.killOnFrame) player->tween.Kill();
    }
    EXPECT_EQ(player->resumedAt, c.resumedAt) << c.killOnFrame;
  }
  // The fixture's world is still known after the inner worlds of the loop have been destroyed.
  EXPECT_TRUE(World::Exists());
}

TEST(TweenTeardown, TheWorldKillsItsTweensAndHandlesOutliveIt) {
  // This and `kills` are declared outside the block, as the kill callback writes to `kills` while
  // the world is being torn down.
  Tween survivor;
  int kills = 0;
  {
    World world;
    GameObject* object = GameObject::Create("o");
    survivor = tween::Move(object->transform(), {1, 0, 0}, 10).OnKill([&] { ++kills; });
    // A tween that holds its own handle must not keep itself alive after the world.
    Tween self = tween::Scale(object->transform(), 2, 10);
    self.OnUpdate([self] {});
    // Two frames of a ten-second tween, so both are still running when the block ends and only the
    // teardown can end them.
    world.StepFrames(2);
    EXPECT_EQ(world.tweens().activeCount(), 2u);
  }
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(survivor.IsActive());
  survivor.OnComplete([] {}).SetLoops(3);  // setters on an ended tween do nothing
  survivor.Kill(true);
  // Asking for completion after the end does not turn a killed tween into a completed one.
  EXPECT_FALSE(survivor.IsComplete());
  // A handle that never had a tween can be asked as well and reports inactive.
  EXPECT_FALSE(Tween().IsActive());
}

}  // namespace
