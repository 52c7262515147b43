// The mediation service's debugger: opened after start and by holding five fingers on the
// screen, only with the mediation-debug setting.
#include <gtest/gtest.h>

#include "ads_test.h"
#include "engine/input.h"

namespace {

class MediationDebuggerTest : public ads_test::AdsTest {
 protected:
  ~MediationDebuggerTest() override { engine::Input::Reset(); }
};

TEST_F(MediationDebuggerTest, FiveFingersAtTwoLooksOpenTheDebuggerOnlyWithTheSetting) {
  struct Case {
    const char* name;
    bool debug;
    int afterStart, afterFiveFingers, afterFourFingers;
  };
  for (const Case& c : {Case{"debug", true, 1, 2, 2}, Case{"no debug", false, 0, 0, 0}}) {
    SCOPED_TRACE(c.name);
    AdsCollaborators collaborators;
    collaborators.settings.IsMediationDebug = c.debug;
    StartLoaded({}, collaborators);
    EXPECT_EQ(service_->mediationDebuggerShows(), c.afterStart) << "opened once the service started";
    // Looks once a second: the first with five fingers arms, the next opens (held 2.5 s: two
    // or three looks, one opening).
    engine::Input::SetFingersTouching(5);
    StepSeconds(2.5);
    EXPECT_EQ(service_->mediationDebuggerShows(), c.afterFiveFingers);
    engine::Input::SetFingersTouching(4);
    StepSeconds(4);
    EXPECT_EQ(service_->mediationDebuggerShows(), c.afterFourFingers) << "four fingers are not the gesture";
    engine::Input::SetFingersTouching(0);
    StopManager();
  }
}

}  // namespace
