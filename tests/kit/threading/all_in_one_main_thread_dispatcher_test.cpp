/*
 * Checks that actions queued from any thread run later on the main thread, when world_.Step() lets
 * the dispatcher drain its queue. The queue does not belong to the dispatcher object, so posts
 * wait while none exists. The tests cover order, nested posts, a throwing action and posted
 * routines. The fixture makes the dispatcher first, so worker threads only ever add to the queue.
 */
#include "kit/threading/all_in_one_main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/game_object.h"
#include "kit/kit_test.h"

namespace {

using AdNetworks::AllInOneMainThreadDispatcher;

class DispatcherTest : public kit_test::KitTest {
 protected:
  DispatcherTest() { AllInOneMainThreadDispatcher::Instance(); }  // made on the main thread first
};

TEST_F(DispatcherTest, InstanceIsOneKeptObject) {
  AllInOneMainThreadDispatcher* dispatcher = AllInOneMainThreadDispatcher::instance();
  ASSERT_NE(dispatcher, nullptr);
  EXPECT_EQ(dispatcher->gameObject()->name, "AllInOneMainThreadDispatcher");
  EXPECT_EQ(dispatcher->gameObject()->sceneHandle(), 0);
  EXPECT_EQ(AllInOneMainThreadDispatcher::Instance(), dispatcher);
}

TEST_F(DispatcherTest, PostsFromOtherThreadsAllRunOnTheMainThreadInTheNextFrame) {
  constexpr int kThreads = 4;
  constexpr int kPostsEach = 50;
  const std::thread::id mainThread = std::this_thread::get_id();
  // No lock is needed: the workers only queue the lambdas, and the lambdas fill both vectors
  // during the drain.
  std::vector<std::vector<int>> seen(kThreads);  // touched by the main thread only
  std::vector<std::thread::id> ranOn;
  {
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
      // t is copied because the loop changes it while the threads run. The vectors are captured by
      // reference, which holds because every action runs before the test ends.
      posters.emplace_back([&, t] {
        for (int i = 0; i < kPostsEach; ++i) {
          AllInOneMainThreadDispatcher::Enqueue([&, t, i] {
            ranOn.push_back(std::this_thread::get_id());
            seen[t].push_back(i);
          });
        }
      });
    }
    // Joining before the step guarantees that all 4 * 50 = 200 posts are queued, so a single drain
    // must run them all.
    for (auto& poster : posters) poster.join();
  }
  EXPECT_TRUE(ranOn.empty()) << "nothing runs before the next frame";

  world_.Step();
  ASSERT_EQ(ranOn.size(), static_cast<size_t>(kThreads * kPostsEach));
  for (std::thread::id id : ranOn) EXPECT_EQ(id, mainThread);
  // Order is checked within each thread only, because the threads may interleave in any way.
  for (const auto& posts : seen) {
    ASSERT_EQ(posts.size(), static_cast<size_t>(kPostsEach));
    for (int i = 0; i < kPostsEach; ++i) EXPECT_EQ(posts[i], i) << "each thread's posts keep their order";
  }
}

TEST_F(DispatcherTest, PostFromADrainedActionRunsInTheSameDrain) {
  std::vector<std::string> ran;
  AllInOneMainThreadDispatcher::Enqueue([&] {
    ran.push_back("outer");
    // Posting from inside an action must not deadlock on the queue, and the drain has to pick up
    // what was added while it ran.
    AllInOneMainThreadDispatcher::Enqueue([&] { ran.push_back("inner"); });
  });
  world_.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(DispatcherTest, ThrowingActionEndsTheDrainAndTheRestWaitForTheNextFrame) {
  std::vector<std::string> ran;
  AllInOneMainThreadDispatcher::Enqueue([&] { ran.push_back("first"); });
  AllInOneMainThreadDispatcher::Enqueue([]() { throw std::runtime_error("boom"); });
  AllInOneMainThreadDispatcher::Enqueue([&] { ran.push_back("third"); });
  // The first step runs "first", then the throw ends the drain and is logged. The second step
  // starts after the failed action, so "third" runs, and the last step finds nothing left.
  world_.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(log_.Contains("boom"));
  world_.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
  world_.Step();
  EXPECT_EQ(ran.size(), 2u) << "the failed action is dropped, not retried";
}

// The routine keeps a reference to `ran` across its wait, so the vector has to outlive it.
engine::Routine TwoFrames(std::vector<std::string>& ran) {
  ran.push_back("start");
  co_await engine::NextFrame{};
  ran.push_back("end");
}

TEST_F(DispatcherTest, PostedRoutineRunsOnTheDispatcher) {
  std::vector<std::string> ran;
  AllInOneMainThreadDispatcher::Enqueue(TwoFrames(ran));
  // The drain starts the routine, which runs up to its wait. The next step resumes it.
  world_.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"start"}));
  world_.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"start", "end"}));
}

TEST_F(DispatcherTest, DestroyedDispatcherStopsDrainingUntilANewOneIsMade) {
  int runs = 0;
  engine::GameObject::Destroy(AllInOneMainThreadDispatcher::Instance()->gameObject());
  world_.Step();
  // The old dispatcher is gone after the step above, yet the post is accepted and kept. It runs
  // once a new dispatcher gets its first frame.
  AllInOneMainThreadDispatcher::Enqueue([&] { ++runs; });
  world_.Step();
  EXPECT_EQ(runs, 0);
  AllInOneMainThreadDispatcher::Instance();
  world_.Step();
  EXPECT_EQ(runs, 1);
}

}  // namespace
