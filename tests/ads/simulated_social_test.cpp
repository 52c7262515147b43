/*
 * Checks the simulated social SDK in two steps: a script is read from JSON with its mistakes
 * collected, and then a script drives login answers. The second test builds its script directly,
 * so it does not depend on the JSON reader. Login answers come through callbacks, and the engine
 * world has to be stepped before they are read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/simulated_partner_sdks.h"
#include "ads/simulated_social_script.h"
#include "engine/world.h"

namespace {

using AdNetworks::SimulatedSocialScript;
using Outcome = SimulatedSocialScript::Outcome;

TEST(SimulatedSocialScriptTest, ReadsItsFieldsAndNamesEachMistake) {
  struct Case {
    const char* section;
    size_t problems;
  };
  // The count is per mistake, not per section: the last row expects two, one for initFails not
  // being a boolean and one for the unknown colour.
  const Case cases[] = {
      {R"({})", 0},
      {R"({"userId": "42", "loginSeconds": 0, "logins": ["ok", "cancel", "fail"], "shares": ["fail"]})", 0},
      {R"({"userId": ""})", 1},
      {R"({"userId": 7})", 1},
      {R"({"loginSeconds": -1})", 1},
      {R"({"logins": ["ok", "maybe"]})", 1},
      {R"({"logins": "ok"})", 1},
      {R"({"initFails": "yes", "colour": 1})", 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    SimulatedSocialScript::Read(nlohmann::json::parse(c.section), &problems);
    EXPECT_EQ(problems.size(), c.problems) << c.section;
  }
  SimulatedSocialScript script = SimulatedSocialScript::Read(
      nlohmann::json::parse(R"({"userId": "42", "logins": ["cancel", "fail"], "initFails": true})"), nullptr);
  EXPECT_EQ(script.userId, "42");
  EXPECT_EQ(script.logins, (std::deque<Outcome>{Outcome::Cancel, Outcome::Fail}));
  EXPECT_TRUE(script.initFails);
}

TEST(SimulatedSocialSdkTest, EachLoginEndsOnceAsScriptedThenSucceeds) {
  engine::World world;
  SimulatedSocialScript script;
  script.userId = "42";
  script.loginSeconds = 0;
  script.logins = {Outcome::Cancel, Outcome::Fail};
  AdNetworks::SimulatedSocialSdk sdk(script);
  std::vector<AdNetworks::SocialLoginResult> answers;
  // Three logins are asked before any frame runs, against two scripted outcomes, so the third
  // finds the list used up and succeeds.
  for (int k = 0; k < 3; ++k)
    sdk.LogInWithReadPermissions(
        {}, [&answers](const AdNetworks::SocialLoginResult& r) { answers.push_back(r); });
  for (int frame = 0; frame < 5; ++frame) world.Step();
  // The exact count after five frames also rules out a login that answers twice.
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_TRUE(answers[0].cancelled);
  EXPECT_FALSE(answers[0].accessToken);
  EXPECT_FALSE(answers[1].error.empty());
  ASSERT_TRUE(answers[2].accessToken);
  EXPECT_EQ(answers[2].accessToken->userId, "42");
  EXPECT_TRUE(sdk.IsLoggedIn());
}

}  // namespace
