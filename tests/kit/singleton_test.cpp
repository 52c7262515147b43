/*
 * Checks that a singleton which is a plain object receives engine events through a helper
 * component, mono, that passes them on. Relayed writes each callback to its journal, so the tests
 * can compare the exact order. Creation, world steps and application events add entries until
 * Dispose cuts the relay.
 */
#include "kit/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routine.h"
#include "kit/kit_test.h"

namespace {

class Relayed : public NimboKit::Singleton<Relayed> {
 public:
  std::vector<std::string> journal;

 protected:
  void Awake() override { journal.push_back("Awake"); }
  // The suffix records that mono was already set when this call came, so overrides may use it
  // here.
  void AwakeSingleton() override { journal.push_back(mono ? "AwakeSingleton+mono" : "AwakeSingleton"); }
  void Start() override { journal.push_back("Start"); }
  void Update() override { journal.push_back("Update"); }
  void FixedUpdate() override { journal.push_back("FixedUpdate"); }
  void OnApplicationFocus(bool focused) override { journal.push_back(focused ? "Focus:on" : "Focus:off"); }
  void OnApplicationPause(bool paused) override { journal.push_back(paused ? "Pause:on" : "Pause:off"); }
  void OnApplicationQuit() override { journal.push_back("Quit"); }
};

engine::Routine NoteNextFrame(std::vector<std::string>& journal) {
  co_await engine::NextFrame{};
  journal.push_back("routine");
}

class SingletonTest : public kit_test::KitTest {
 protected:
  // The instance is static and would otherwise bring its journal and its helper from one test into
  // the next.
  SingletonTest() { Relayed::DestroyInstance(); }
  ~SingletonTest() override { Relayed::DestroyInstance(); }
};

TEST_F(SingletonTest, RelaysEngineEventsUntilDisposed) {
  Relayed& relayed = Relayed::instance();
  EXPECT_EQ(&Relayed::instance(), &relayed);
  // All three calls happen inside the first instance(), before any world step.
  EXPECT_EQ(relayed.journal, (std::vector<std::string>{"Awake", "AwakeSingleton+mono", "Start"}));

  relayed.journal.clear();
  world_.Step();
  world_.SendApplicationPause(true);
  world_.SendApplicationFocus(false);
  world_.SendApplicationQuit();
  EXPECT_EQ(relayed.journal,
            (std::vector<std::string>{"FixedUpdate", "Update", "Pause:on", "Focus:off", "Quit"}));

  relayed.journal.clear();
  // The routine stops at its first wait, so it is still pending when Dispose is called and
  // finishes in the step after it. The journal is read after Dispose too, so Dispose ends the
  // relay without deleting the object.
  EXPECT_TRUE(relayed.StartCoroutine(NoteNextFrame(relayed.journal)));
  relayed.Dispose();
  world_.Step();
  world_.SendApplicationPause(false);
  EXPECT_EQ(relayed.journal, (std::vector<std::string>{"routine"})) << "only the routine runs after Dispose";
}

}  // namespace
