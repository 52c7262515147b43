// The native pop-ups come one at a time, spaced, each answered once.
#include "native_popups/mobile_native_popups_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "native_popups/simulated_native_popups.h"

namespace native_popups {
namespace {

// Runs the controller against simulated pop-ups and a simulated store page. The test shares
// ownership of both, so it can press buttons and read what was shown while the controller uses
// them.
class NativePopupsTest : public ::testing::Test {
 protected:
  NativePopupsTest() {
    // This member is static and outlives each test's world, so it is put back before a new world
    // starts.
    MobileNativePopupsController::_destroyedTime = -1;
    MobileNativePopupsController::SetServices(popups_, store_);
    world_.emplace();
    world_->Step();
  }
  ~NativePopupsTest() override {
    // The world goes first, while the services are still set, so nothing in it is torn down after
    // they have been taken away. Left to the members' own destruction, the world would outlast
    // this body.
    world_.reset();
    MobileNativePopupsController::SetServices(nullptr, nullptr);
  }
  MobileNativePopupsController& controller() { return *MobileNativePopupsController::instance(); }
  void Frames(int frames) { world_->StepFrames(frames); }

  std::shared_ptr<SimulatedNativePopups> popups_ = std::make_shared<SimulatedNativePopups>();
  std::shared_ptr<SimulatedStorePage> store_ = std::make_shared<SimulatedStorePage>();
  std::optional<engine::World> world_;
  std::vector<std::string> calls_;
};

TEST_F(NativePopupsTest, TwoMessagesInOneFrameShowOneAfterTheOtherWithTheSpacing) {
  // Builds callbacks that write down their name. The name is captured by value because the
  // callback runs long after this call has returned.
  auto note = [this](std::string what) { return [this, what] { calls_.push_back(what); }; };
  controller().ShowMessage("First", "one", "OK", note("first ok"), note("first dismissed"));
  controller().ShowMessage("Second", "two", "Fine", note("second ok"), note("second dismissed"));
  ASSERT_NE(popups_->open(), nullptr);
  EXPECT_EQ(popups_->open()->title, "First");
  // The open pop-up no longer counts as queued, so only the second one is left in line.
  EXPECT_EQ(controller().queued(), 1u);
  EXPECT_TRUE(MobileNativePopupsController::isShowingNow);

  Frames(120);
  EXPECT_EQ(popups_->open()->title, "First") << "the second waits while the first is open";
  ASSERT_TRUE(popups_->Press(0));
  EXPECT_EQ(calls_, std::vector<std::string>{"first ok"});
  int frames = 0;
  // Counts the frames until the second pop-up opens. The limit of 120 makes a pop-up that never
  // comes fail the test instead of hanging it. At 60 frames a second the 0.3 s spacing is 18
  // frames, and the upper bound of 48 frames is 0.8 s.
  while (!popups_->open() && frames < 120) {
    Frames(1);
    ++frames;
  }
  ASSERT_NE(popups_->open(), nullptr);
  EXPECT_EQ(popups_->open()->title, "Second");
  EXPECT_GE(frames, 18) << "at least 0.3 s after the first closed";
  EXPECT_LE(frames, 18 + 30) << "and not much more than 0.4 s later";

  ASSERT_TRUE(popups_->Dismiss());
  // Dismissing calls only the dismiss action: "second ok" must not appear, and the first pop-up's
  // answer is not repeated.
  EXPECT_EQ(calls_, (std::vector<std::string>{"first ok", "second dismissed"}));
  Frames(60);
  EXPECT_FALSE(MobileNativePopupsController::isShowingNow);
  EXPECT_EQ(popups_->shown(), 2u);
}

TEST_F(NativePopupsTest, EachKindOffersItsButtonsInOrderAndCallsThePressedOnesAction) {
  struct Case {
    // The controller and the call list are passed in when a case runs, so the table only describes
    // what to show.
    std::function<void(MobileNativePopupsController&, std::vector<std::string>&)> show;
    std::vector<std::string> buttons;
    int press;
    std::string called;
  };
  auto note = [](std::vector<std::string>& calls, std::string what) {
    return [&calls, what] { calls.push_back(what); };
  };
  const Case cases[] = {
      {[&](auto& c, auto& calls) { c.ShowMessage("t", "m", "OK", note(calls, "ok"), {}); }, {"OK"}, 0, "ok"},
      {[&](auto& c, auto& calls) {
         c.ShowDialog("t", "m", "Yes", "No", note(calls, "yes"), note(calls, "no"), {});
       },
       {"Yes", "No"},
       1,
       "no"},
      {[&](auto& c, auto& calls) {
         c.ShowCustom("t", "m", {{"A", note(calls, "a")}, {"B", note(calls, "b")}, {"C", {}}}, {});
       },
       {"A", "B", "C"},
       1,
       "b"},
      {[&](auto& c, auto& calls) {
         c.ShowRate("t", "m", "Rate", "No thanks", "Later", note(calls, "rate"), note(calls, "no"),
                    note(calls, "later"));
       },
       {"Rate", "No thanks", "Later"},
       0,
       "rate"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.called);
    calls_.clear();
    each.show(controller(), calls_);
    ASSERT_NE(popups_->open(), nullptr);
    EXPECT_EQ(popups_->open()->buttons, each.buttons);
    // The number of buttons is one past the last valid index. The press must be refused and leave
    // the pop-up open, as the next line still answers it.
    EXPECT_FALSE(popups_->Press(static_cast<int>(each.buttons.size()))) << "no such button";
    ASSERT_TRUE(popups_->Press(each.press));
    EXPECT_EQ(calls_, std::vector<std::string>{each.called});
    // Waits a second so that the spacing after this pop-up is over. The next case expects its own
    // pop-up to be open immediately after the call.
    Frames(60);
  }
  // Only the last case presses the rate button, so one opening over the whole loop shows that the
  // other kinds leave the store page alone.
  EXPECT_EQ(store_->opened(), 1u) << "rating opened the store page";
  EXPECT_EQ(store_->lastUrl(), MobileNativePopupsController::playStoreUrl());
}

TEST_F(NativePopupsTest, ScriptedAnswersComeInOrderAndBadEntriesAreReported) {
  std::vector<std::string> problems;
  // The third answer has a button that is not a number, so it is reported and dropped. Two answers
  // remain for three dialogs, and the third dialog falls to "otherwise", which presses the first
  // button.
  auto section = nlohmann::json::parse(
      R"({"answers": [{"button": 1, "afterSeconds": 0.5}, {"dismiss": true}, {"button": "x"}],
          "otherwise": "first"})");
  popups_ = std::make_shared<SimulatedNativePopups>(SimulatedNativePopups::FromSection(section, &problems));
  // The controller still holds the pop-ups given by the fixture, so the replacement has to be
  // handed over again.
  MobileNativePopupsController::SetServices(popups_, store_);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("button"), std::string::npos);

  auto note = [this](std::string what) { return [this, what] { calls_.push_back(what); }; };
  for (const char* name : {"1", "2", "3"})
    controller().ShowDialog(name, "", "A", "B", note(std::string(name) + "A"), note(std::string(name) + "B"),
                            note(std::string(name) + " dismissed"));
  // Twenty frames are a third of a second, short of the 30 frames that the first answer waits.
  Frames(20);
  EXPECT_TRUE(calls_.empty()) << "the first answer comes after half a second";
  Frames(200);
  // Button 1 is the second one, which gives "1B". The scripted dismissal gives "2 dismissed", and
  // the fallback to the first button gives "3A".
  EXPECT_EQ(calls_, (std::vector<std::string>{"1B", "2 dismissed", "3A"}));
}

}  // namespace
}  // namespace native_popups
