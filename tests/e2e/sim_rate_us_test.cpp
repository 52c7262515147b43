// The review prompt and the sound switches through the whole game headless: wins ask for a
// review once the remote conditions hold; a review the store failed to show leaves the player
// to be asked again, one it launched is never asked for again, across restarts too.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;

ProgramResult RunSession(const ScratchFolder& scratch, const std::vector<std::string>& script,
                         const std::string& services) {
  std::string servicesFile = scratch / "services.json";
  std::ofstream(servicesFile) << services;
  return e2e::RunSession(scratch, script, {"--services", servicesFile, "--seed", "2", "--verbose"});
}

// Plays the level whose popup is open and goes back to the map, where the review is checked.
void WinOneLevel(std::vector<std::string>& script) {
  script.push_back(R"({"op":"tap","object":"PlayButton"})");
  script.push_back(R"({"op":"autoplay"})");
  script.push_back(R"({"op":"tap","object":"ContinueButton"})");
  script.push_back(R"({"op":"wait","seconds":3})");
  script.push_back(R"({"op":"dump"})");
}

TEST(SimRateUs, TheReviewIsAskedForUntilTheStoreLaunchedItAndNeverAfter) {
  const std::string services = R"({
    "remoteConfig": {"values": {"rate_review_delay": "0", "rate_review_matches_required": "1",
                                "rate_review_show_percentage": "100"}},
    "inAppReview": {"outcomes": ["failed", "shown", "shown"]}})";
  std::vector<std::string> script = {R"({"op":"tap","object":"Level1"})"};
  WinOneLevel(script);  // the request fails: not rated
  WinOneLevel(script);  // launched: rated
  script.push_back(R"({"op":"restart","after":10})");
  WinOneLevel(script);  // a new run: never asked again
  ScratchFolder scratch("sim-rate-us");
  ProgramResult run = RunSession(scratch, script, services);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> states = StateLines(run.out);
  ASSERT_EQ(states.size(), 4u) << run.out.substr(0, 2000);

  struct Expected {
    bool alreadyRated;
    int reviewsShown;  // in this run of the game
  };
  const Expected expected[] = {{false, 0}, {true, 1}, {true, 0}};
  for (size_t at = 0; at < 3; ++at) {
    SCOPED_TRACE(at);
    const json& rateUs = states[at]["rateUs"];
    ASSERT_TRUE(rateUs.is_object()) << states[at].dump();
    EXPECT_EQ(rateUs["alreadyRated"], expected[at].alreadyRated);
    EXPECT_EQ(rateUs["reviewsShown"], expected[at].reviewsShown);
    EXPECT_EQ(rateUs["storePagesOpened"], 0) << "a check never opens the store page";
  }
  EXPECT_NE(run.err.find("inapprew ERR"), std::string::npos) << "the failed request is logged";
}

TEST(SimRateUs, TheMapSettingsSwitchTheSoundAndMusicForGood) {
  const std::vector<std::string> script = {R"({"op":"tap","object":"MapSettingsButton"})",
                                           R"({"op":"tap","object":"SoundButton"})",
                                           R"({"op":"tap","object":"MusicButton"})",
                                           R"({"op":"dump"})",
                                           R"({"op":"restart","after":0})",
                                           R"({"op":"dump"})",
                                           R"({"op":"tap","object":"MapSettingsButton"})",
                                           R"({"op":"tap","object":"MusicButton"})",
                                           R"({"op":"native","button":0})"};
  ScratchFolder scratch("sim-map-settings");
  ProgramResult run = RunSession(scratch, script, "{}");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> states = StateLines(run.out);
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0]["popups"], json::array({"MapSettingsPopup(Clone)"}));
  for (size_t at = 0; at < 2; ++at) {
    SCOPED_TRACE(at);
    const json& sound = states[at]["sound"];
    EXPECT_EQ(sound["sound_on"], 0);
    EXPECT_EQ(sound["music_on"], 0);
    EXPECT_EQ(sound["listenerVolume"], 0) << "the sound switch mutes the effects";
    EXPECT_EQ(sound["music"]["volume"], 0);
  }
  const json& last = states[2]["sound"];
  EXPECT_EQ(last["music_on"], 1);
  EXPECT_EQ(last["music"]["volume"], 1) << "music comes back with the sound still off";
  EXPECT_EQ(last["listenerVolume"], 0);
  std::vector<json> refused = EventsOf(states[2], "refused");
  ASSERT_EQ(refused.size(), 1u) << "no native pop-up was open to answer";
  EXPECT_EQ(states[2]["nativePopups"]["open"], nullptr);
}

}  // namespace
}  // namespace e2e
