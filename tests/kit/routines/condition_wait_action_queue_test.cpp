/*
 * Drives a queue that runs an action at once when its condition holds, and otherwise keeps it for
 * a single waiting routine that checks the condition again. The fixture's condition reads a flag
 * and counts its calls, so a test decides when the queue becomes ready and can tell whether
 * anything is still polling. World steps then let the routine run the kept actions in order.
 */
#include "kit/routines/condition_wait_action_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time.h"
#include "kit/kit_test.h"
#include "kit/routines/coroutines.h"

namespace {

class ConditionWaitActionQueueTest : public kit_test::KitTest {
 protected:
  ConditionWaitActionQueueTest() { Coroutines::Helper(); }  // the host exists before counting routines
  bool ready_ = false;
  int checks_ = 0;
  // The flag and the counter are declared above the queue, so they are initialised before its
  // condition can read them and outlive it.
  ConditionWaitActionQueue queue_{[this] {
    ++checks_;
    return ready_;
  }};
  std::vector<std::string> ran_;
};

TEST_F(ConditionWaitActionQueueTest, ActionRunsBeforeInvokeReturnsWhenTheConditionHolds) {
  ready_ = true;
  queue_.InvokeOnReady([&] { ran_.push_back("now"); });
  queue_.InvokeOnReady(nullptr);
  EXPECT_EQ(ran_, (std::vector<std::string>{"now"}));
  EXPECT_FALSE(queue_.isWaitQueue());
}

TEST_F(ConditionWaitActionQueueTest, ActionsGivenMeanwhileRunInOrderInTheFirstFrameTheConditionHolds) {
  // Taken after the fixture has made the host, so the difference below is the queue's own routine.
  size_t live = world_.routines().liveCount();
  queue_.InvokeOnReady([&] { ran_.push_back("a"); });
  queue_.InvokeOnReady(nullptr);
  queue_.InvokeOnReady([&] { ran_.push_back("b"); });
  world_.Step();
  queue_.InvokeOnReady([&] { ran_.push_back("c"); });
  EXPECT_EQ(world_.routines().liveCount(), live + 1) << "one waiting routine for the queue";
  EXPECT_TRUE(queue_.isWaitQueue());
  world_.StepFrames(3);
  EXPECT_TRUE(ran_.empty());

  ready_ = true;
  // The number of the frame that the next Step will run.
  int64_t readyFrame = engine::Time::frameCount() + 1;
  int64_t ranAt = -1;
  queue_.InvokeOnReady([&] {  // the condition holds now, so this runs at once
    ran_.push_back("direct");
  });
  world_.Step();
  ranAt = engine::Time::frameCount();
  EXPECT_EQ(ranAt, readyFrame);
  EXPECT_EQ(ran_, (std::vector<std::string>{"direct", "a", "b", "c"}));
  EXPECT_FALSE(queue_.isWaitQueue());
  EXPECT_EQ(queue_.queuedCount(), 0u);
  // Were the routine still polling, the three frames below would raise this count.
  int checksAfter = checks_;
  world_.StepFrames(3);
  EXPECT_EQ(checks_, checksAfter) << "the waiting routine is over";
}

TEST_F(ConditionWaitActionQueueTest, WaitingRoutineChecksInTheFrameItStarts) {
  int before = checks_;
  queue_.InvokeOnReady([] {});
  EXPECT_EQ(checks_, before + 2) << "once by InvokeOnReady, once by the routine as it starts";
}

TEST_F(ConditionWaitActionQueueTest, ThrowingActionIsLoggedAndTheOnesBehindItStillRun) {
  queue_.InvokeOnReady([&] { ran_.push_back("a"); });
  queue_.InvokeOnReady([] { throw std::runtime_error("boom"); });
  queue_.InvokeOnReady([&] { ran_.push_back("c"); });
  ready_ = true;
  world_.Step();
  EXPECT_EQ(ran_, (std::vector<std::string>{"a", "c"}));
  EXPECT_TRUE(log_.Contains("boom"));
  EXPECT_FALSE(queue_.isWaitQueue());
}

TEST_F(ConditionWaitActionQueueTest, RoutineEndsQuietlyWhenTheQueueIsGone) {
  size_t live = world_.routines().liveCount();
  // This condition never holds, so the routine is still waiting when its queue is destroyed.
  auto owned = std::make_unique<ConditionWaitActionQueue>([] { return false; });
  owned->InvokeOnReady([] {});
  owned.reset();
  world_.StepFrames(2);
  EXPECT_EQ(world_.routines().liveCount(), live);
}

}  // namespace
