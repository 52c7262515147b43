// The simulated service: its script section, the values it keeps across runs, and how it reads
// the remote configuration host's answers.
#include "remote/simulated_remote_config_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/http.h"
#include "remote/remote_config_fetch_answer.h"
#include "remote/remote_test.h"
#include "remote/simulated_remote_config_script.h"

namespace {

using remote_test::Offline;
using remote_test::Online;

// Tests the simulated service from its script to its stored values, along with the reader of the
// host's HTTP answers. Script sections and HTTP responses are fed straight to their readers and
// compared with tables, while persistence and delays are observed through runs of the controller.
// The runs of one test share a data folder, which is how activated values pass from one to the
// next.
class ServiceTest : public remote_test::RemoteTest {};

TEST_F(ServiceTest, AScriptSectionOfTheWrongFormIsNamedAndLeftOut) {
  // Far longer than the 200 characters a problem may take, so quoting it whole would fail the
  // length check.
  const std::string longText(5000, 'x');
  // Each section holds exactly one mistake. In the last row the long text under "values" is
  // allowed, and only the same text given as fetchFailures is a problem.
  const struct {
    std::string section;
    std::vector<const char*> mentions;
  } cases[] = {
      {R"({"fetchFailures": -1})", {"fetchFailures", "whole number"}},
      {R"({"fetchFailures": "2"})", {"fetchFailures", "a text \"2\""}},
      {R"({"dependencyFailures": 1.5})", {"dependencyFailures"}},
      {R"({"delaySeconds": 1e9})", {"delaySeconds"}},
      {R"({"throttleSeconds": true})", {"throttleSeconds"}},
      {R"({"values": [1]})", {"values", "a list"}},
      {R"({"values": {"a": null}})", {"values", "\"a\"", "null"}},
      {R"({"valeus": {}})", {"valeus", "not known"}},
      {R"({"values": {"a": ")" + longText + R"("}, "fetchFailures": ")" + longText + R"("})",
       {"fetchFailures", "5000 characters"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    std::vector<std::string> problems;
    SimulatedRemoteConfigScript script =
        SimulatedRemoteConfigScript::Read(nlohmann::json::parse(c.section), &problems);
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    for (const char* word : c.mentions) EXPECT_NE(problems[0].find(word), std::string::npos) << problems[0];
    EXPECT_LT(problems[0].size(), 200u) << "a bad value is never quoted whole";
    // A refused setting keeps its zero: "fetchFailures": "2" is not converted to 2.
    EXPECT_EQ(script.fetchFailures, 0);
    EXPECT_EQ(script.delaySeconds, 0);
  }
}

TEST_F(ServiceTest, ARunStartsWithTheValuesTheLastRunActivatedAndADamagedFileIsIgnored) {
  // Written before StartRun, so the damaged file is already there when the run's service is made.
  ASSERT_TRUE(engine::files::WriteFileAtomically(data_ / "remote_config.json", "{\"values\": [oops"));
  StartRun(R"({"remoteConfig": {"values": {"score_sender": "2"}}})", Online());
  EXPECT_TRUE(std::any_of(log_.lines().begin(), log_.lines().end(), [](const auto& line) {
    return line.level == engine::LogLevel::Error &&
           line.text.find("remote_config.json is ignored") != std::string::npos;
  }));
  // Nothing has been stepped yet, so the fetched 2 cannot have arrived, and the damaged file has
  // supplied no value.
  EXPECT_EQ(FirebaseRemoteConfigController::GetValue<int>("score_sender", 0), 0);
  ASSERT_TRUE(StepUntil(FirebaseRemoteConfigController::IsUpdated));

  // With an empty script and no internet, the 2 can only come from what the previous run stored.
  StartRun("{}", Offline());
  EXPECT_EQ(FirebaseRemoteConfigController::GetValue<int>("score_sender", 0), 2)
      << "before any fetch of this run";
}

TEST_F(ServiceTest, DelaysCountGameTimeBeforeEachAnswer) {
  StartRun(R"({"remoteConfig": {"delaySeconds": 2, "values": {"k": "v"}}})", Online());
  // Dependencies, fetch, activation and defaults each answer 2 s after they are asked.
  EXPECT_FALSE(StepUntil(FirebaseRemoteConfigController::IsUpdated, 7.9));
  // Four answers of 2 s each come to 8 s, so the update is missing at 7.9 s and there by 8.4 s.
  EXPECT_TRUE(StepUntil(FirebaseRemoteConfigController::IsUpdated, 0.5));
}

// Builds a response whose result agrees with its status: 0 means no connection and carries an
// error text, 400 and above is a protocol error (429 and 500 in the table), and the rest is
// success.
engine::HttpResponse Response(long status, std::string body, engine::HttpHeaders headers = {}) {
  engine::HttpResponse response;
  response.status = status;
  response.result = status == 0     ? engine::HttpResult::ConnectionError
                    : status >= 400 ? engine::HttpResult::ProtocolError
                                    : engine::HttpResult::Success;
  response.body = std::move(body);
  response.headers = std::move(headers);
  if (status == 0) response.error = "Could not resolve host";
  return response;
}

TEST(RemoteConfigFetchAnswer, ReadsTheHostsAnswers) {
  using Kind = RemoteConfigFetchAnswer::Kind;
  // Retry-after is taken as a number of seconds; when it is missing or a date, 60 is expected. A
  // single entry that is not text fails the whole answer, and a failed answer carries no values.
  const struct {
    const char* name;
    engine::HttpResponse response;
    Kind kind;
    std::map<std::string, std::string> values;
    double retryAfter;
    const char* problemMentions;
  } cases[] = {
      {"values",
       Response(200, R"({"entries": {"a": "1", "b": "x"}})"),
       Kind::Values,
       {{"a", "1"}, {"b", "x"}},
       0,
       ""},
      {"no values", Response(200, R"({"entries": {}})"), Kind::Values, {}, 0, ""},
      {"throttled", Response(429, "", {{"retry-after", "12"}}), Kind::Throttled, {}, 12, ""},
      {"throttled without a time", Response(429, ""), Kind::Throttled, {}, 60, ""},
      {"throttled with a date",
       Response(429, "", {{"retry-after", "Wed, 21 Oct 2015 07:28:00 GMT"}}),
       Kind::Throttled,
       {},
       60,
       ""},
      {"not JSON", Response(200, "{"), Kind::Failed, {}, 0, "not valid JSON"},
      {"no entries", Response(200, R"({"values": {}})"), Kind::Failed, {}, 0, "entries"},
      {"an entry that is no text",
       Response(200, R"({"entries": {"a": 1}})"),
       Kind::Failed,
       {},
       0,
       "a number 1"},
      {"a server error", Response(500, "oops"), Kind::Failed, {}, 0, "500"},
      {"no answer", Response(0, ""), Kind::Failed, {}, 0, "Could not resolve host"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RemoteConfigFetchAnswer answer = RemoteConfigFetchAnswer::FromHttp(c.response);
    EXPECT_EQ(answer.kind, c.kind);
    EXPECT_EQ(answer.values, c.values);
    EXPECT_EQ(answer.retryAfterSeconds, c.retryAfter);
    // An empty text is found in every string, so rows with "" leave the problem unchecked.
    EXPECT_NE(answer.problem.find(c.problemMentions), std::string::npos) << answer.problem;
  }
}

}  // namespace
