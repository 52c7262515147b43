// The initializer asks the service until its dependencies are there, then tells both threads.
#include "remote/firebase_initializer.h"

#include <gtest/gtest.h>

#include <thread>

#include "remote/remote_test.h"

namespace {

using remote_test::Offline;

// Drives the initializer against a simulated service whose first two dependency checks fail, then
// looks at who was told. Handlers are added before the first step, so readiness cannot pass them
// by, and simulated time is stepped until the third check succeeds.
class InitializerTest : public remote_test::RemoteTest {};

TEST_F(InitializerTest, UnavailableDependenciesAreCheckedAgainEveryThreeSeconds) {
  StartRun(R"({"remoteConfig": {"dependencyFailures": 2}})", Offline());
  FirebaseInitializer& initializer = *FirebaseInitializer::instance();
  const std::thread::id mainThread = std::this_thread::get_id();
  int onMain = 0;
  // Atomic because the handler below writes both from the service's thread while the test thread
  // reads them.
  std::atomic<int> onServiceThread = 0;
  std::atomic<bool> serviceThreadWasMain = false;
  initializer.onFirebaseInitialized.Add([&] {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    ++onMain;
  });
  initializer.onFirebaseInitializedFirebaseThread().Add([&] {
    serviceThreadWasMain = std::this_thread::get_id() == mainThread;
    ++onServiceThread;
  });
  bool ranWhenReady = false;
  initializer.ExecuteOnReady([&] { ranWhenReady = true; });

  // Two failures with 3 s after each put the successful check at about 6 s: not ready at 5.9 s,
  // ready within the second that follows.
  EXPECT_FALSE(StepUntil([&] { return initializer.IsReady(); }, 5.9));
  EXPECT_EQ(initializer.dependencyStatus(), DependencyStatus::UnavailableOther);
  EXPECT_TRUE(StepUntil([&] { return initializer.IsReady(); }, 1));
  StepFor(1);

  EXPECT_EQ(CountLines("Could not resolve all Firebase dependencies: UnavailableOther"), 2u);
  EXPECT_EQ(CountLines("Retry in 3 seconds..."), 2u);
  EXPECT_EQ(initializer.dependencyStatus(), DependencyStatus::Available);
  EXPECT_TRUE(ranWhenReady);
  EXPECT_EQ(onMain, 1);
  EXPECT_EQ(onServiceThread, 1);
  EXPECT_FALSE(serviceThreadWasMain) << "the service answers on a thread of its own";
}

}  // namespace
