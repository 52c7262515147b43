/*
 * Tests a component that relays engine events to subscribers, each of whom hands over five
 * callbacks in the order update, fixed update, pause, focus and quit. Every subscription takes an
 * entry in each list, even for an empty callback, and unsubscribing empties the entries without
 * removing them. A list is tidied only after a pass over it, which is why the counts of two lists
 * can differ.
 */
#include "kit/routines/mono_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "kit/kit_test.h"

namespace {

using MonoEventsTest = kit_test::KitTest;

TEST_F(MonoEventsTest, InstanceIsMadeOnceNamedWithItsIdAndKept) {
  MonoEvents* events = MonoEvents::instance();
  ASSERT_NE(events, nullptr);
  engine::GameObject* object = events->gameObject();
  EXPECT_EQ(object->name, "MonoEvents_" + std::to_string(object->GetInstanceID()));
  EXPECT_EQ(object->sceneHandle(), 0);
  EXPECT_EQ(MonoEvents::instance(), events);
}

TEST_F(MonoEventsTest, ComponentPlacedInTheSceneIsUsed) {
  // Placed before the first call to instance(), which then finds this component and makes none of
  // its own.
  MonoEvents* placed = engine::GameObject::Create("events")->AddComponent<MonoEvents>();
  EXPECT_EQ(MonoEvents::instance(), placed);
}

TEST_F(MonoEventsTest, CallbackSubscribedDuringAPassRunsInThatPassAndEmptiedEntriesAreDroppedAfterIt) {
  MonoEvents* events = MonoEvents::instance();
  std::vector<std::string> calls;
  MonoEvents::Subscription late = 0;
  MonoEvents::Subscription first = events->Sub(
      [&] {
        calls.push_back("first");
        // The id is still 0 in the first pass, so the callback subscribes once; without this test
        // every pass would add another entry.
        if (!late) late = events->Sub([&] { calls.push_back("late"); }, {}, {}, {}, {});
      },
      {}, {}, {}, {});
  MonoEvents::Subscription doomed = events->Sub([&] { calls.push_back("doomed"); }, {}, {}, {}, {});
  events->Sub(
      [&] {
        calls.push_back("third");
        events->Unsub(doomed);  // already ran in this pass
      },
      {}, {}, {}, {});

  // Called directly, not through a world step, so the other lists have no pass yet. Of the 4
  // update entries one is emptied meanwhile, which leaves 3.
  events->Update();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "doomed", "third", "late"}));
  EXPECT_EQ(events->counts().update, 3u) << "the unsubscribed entry is gone after the pass";
  EXPECT_EQ(events->counts().pause, 4u) << "lists that had no pass keep their empty entries";
  events->FixedUpdate();
  EXPECT_EQ(events->counts().fixedUpdate, 0u) << "empty callbacks are dropped after their pass";

  calls.clear();
  events->Unsub(first);
  events->Update();
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
}

TEST_F(MonoEventsTest, UnsubscribingALaterEntryDuringThePassSkipsIt) {
  MonoEvents* events = MonoEvents::instance();
  std::vector<std::string> calls;
  MonoEvents::Subscription second = 0;
  // The id is captured by reference because it is assigned only by the next subscription.
  events->Sub([&] { events->Unsub(second); }, {}, {}, {}, {});
  second = events->Sub([&] { calls.push_back("second"); }, {}, {}, {}, {});
  events->Update();
  EXPECT_TRUE(calls.empty());
  // Only the first subscriber's entry is left, as the emptied second one is dropped once the pass
  // ends.
  EXPECT_EQ(events->counts().update, 1u);
}

TEST_F(MonoEventsTest, BoolEventsPassTheirValueAndEngineEventsReachTheLists) {
  MonoEvents* events = MonoEvents::instance();
  std::vector<std::string> calls;
  events->Sub([&] { calls.push_back("update"); }, [&] { calls.push_back("fixed"); },
              [&](bool paused) { calls.push_back(paused ? "paused" : "resumed"); },
              [&](bool focused) { calls.push_back(focused ? "focused" : "unfocused"); },
              [&] { calls.push_back("quit"); });
  // One frame runs the fixed update ahead of the update, hence the first two entries expected
  // below.
  world_.Step();
  world_.SendApplicationPause(true);
  world_.SendApplicationPause(false);
  world_.SendApplicationFocus(true);
  world_.SendApplicationQuit();
  EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "update", "paused", "resumed", "focused", "quit"}));
}

}  // namespace
