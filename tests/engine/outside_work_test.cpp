/*
 * Checks how results of work done outside the frame come back into a world, and which addresses
 * the HTTP code accepts. Begin gives a ticket, Post and Finish hand in callbacks under it, and a
 * world's Step runs them, by default after waiting for open tickets. The address test is a plain
 * table and needs no world.
 */
#include "engine/outside_work.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/http.h"
#include "engine/world.h"

namespace {

TEST(OutsideWorkTest, ResultsRunInTheOrderTheirWorkBeganWhateverThreadFinishesFirst) {
  engine::World world;
  std::vector<std::string> ran;
  auto first = engine::OutsideWork::Begin();
  auto second = engine::OutsideWork::Begin();
  // The sleep makes the second work finish first in practice, but the expected order holds
  // whichever thread wins.
  std::thread late([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    engine::OutsideWork::Finish(first, [&] { ran.push_back("first"); });
  });
  engine::OutsideWork::Finish(second, [&] { ran.push_back("second"); });
  world.Step();  // a headless frame waits for both
  late.join();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(engine::OutsideWork::Pending());
}

TEST(OutsideWorkTest, ASettledFrameKeepsOnlyTheLastProgressOfEachWork) {
  engine::World world;
  std::vector<std::string> ran;
  auto ticket = engine::OutsideWork::Begin();
  // The number is captured by value, because the callbacks run in Step, after the loop has ended.
  for (int i = 1; i <= 3; ++i)
    engine::OutsideWork::Post(ticket, [&ran, i] { ran.push_back("progress " + std::to_string(i)); });
  engine::OutsideWork::Finish(ticket, [&] { ran.push_back("done"); });
  world.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"progress 3", "done"}));
}

TEST(OutsideWorkTest, AWindowFrameDoesNotWaitAndResultsOfAnEndedWorldAreDropped) {
  std::vector<std::string> ran;
  engine::OutsideWork::Ticket ticket;
  {
    // With settling off, Step returns while the ticket is still open. The block then ends the
    // world before Finish, so the next world must not run the callback.
    engine::World world(engine::WorldOptions{.stepHz = 60, .seed = 0, .settleOutsideWork = false});
    ticket = engine::OutsideWork::Begin();
    world.Step();
    EXPECT_TRUE(engine::OutsideWork::Pending()) << "the frame went on without the result";
  }
  engine::OutsideWork::Finish(ticket, [&] { ran.push_back("late"); });
  engine::World next;
  next.Step();
  EXPECT_TRUE(ran.empty());
}

TEST(HttpAddressTest, OnlyHttpsLeavesTheMachine) {
  struct Case {
    const char* url;
    bool allowed;
    bool loopback;
  };
  const Case cases[] = {
      {"https://backend.example/x", true, false},   {"http://backend.example/x", false, false},
      {"http://127.0.0.1:8080/x", true, true},      {"http://127.9.9.9/x", true, true},
      {"http://localhost/x", true, true},           {"http://[::1]:80/x", true, true},
      {"http://127.0.0.1.example/x", false, false}, {"http://128.0.0.1/x", false, false},
      {"ftp://127.0.0.1/x", false, true},           {"file:///etc/passwd", false, false},
      {"HTTPS://Backend.Example", true, false},     {"not an address", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // CheckAddress returns a value when it refuses an address, hence the negation.
    EXPECT_EQ(!engine::Http::CheckAddress(c.url).has_value(), c.allowed);
    EXPECT_EQ(engine::Http::IsLoopbackAddress(c.url), c.loopback);
  }
}

}  // namespace
