/*
 * Pins down how NimboWebRequest tries, waits, retries and reports, mostly by pointing it at a
 * local devserver with scripted answers and stepping simulated frames until a callback runs. An
 * Outcome counts the callbacks and keeps the simulated time of the last one, while the server's
 * log tells how many attempts went out. Exact timing checks are possible because frames wait for
 * transfers, so only pauses and frames add up. The callbacks point at the Outcome, which must stay
 * in place until the request has ended or its owner is destroyed.
 */
#include "backend/nimbo_web_request.h"

#include <gtest/gtest.h>

#include "backend/backend_test.h"
#include "backend/kit_credentials.h"
#include "engine/game_object.h"
#include "kit/nimbo_logger_settings.h"

namespace {

using backend_test::BackendTest;
using backend_test::Outcome;

class NimboWebRequestTest : public BackendTest {};

TEST_F(NimboWebRequestTest, SuccessCallsTheSuccessCallbackOnceWithTheBody) {
  auto& server = StartServer(R"({"paths": {"/x": {"body": "hello"}}})");
  Outcome outcome;
  double start = engine::Time::unscaledTime();
  NimboWebRequest(server.url() + "/x", false, outcome.OnSuccess(), outcome.OnFail());
  EXPECT_EQ(outcome.successes, 0) << "never within the call";
  ASSERT_TRUE(StepUntil([&] { return outcome.ended(); }));
  // Two more seconds would bring out a second callback or a repeated request.
  StepFor(2);
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.failures, 0);
  EXPECT_EQ(outcome.body, "hello");
  EXPECT_EQ(RequestsTo("/x"), 1u);
  // The answer lands in the frame after the one that asked, however long the transfer took.
  EXPECT_NEAR(outcome.endedAt - start, 1.0 / 60, 1e-4);
}

TEST_F(NimboWebRequestTest, AHugeAnswerIsLoggedCutWhereSensitiveLinesAreWritten) {
  NimboLoggerSettings& logger = NimboLoggerSettings::i();
  // The logger settings are shared by the process, so the flag is put back once the request has
  // ended.
  const bool sensitive = logger.IsLogSensitiveData;
  logger.IsLogSensitiveData = true;
  const std::string huge(200000, 'u');
  // Only requests for ad-unit identifiers log.
  auto& server = StartServer(R"({"paths": {"/test/adUnitIds": {"body": ")" + huge + R"("}}})");
  Outcome outcome;
  NimboWebRequest(server.url() + "/test/adUnitIds", false, outcome.OnSuccess(), outcome.OnFail());
  ASSERT_TRUE(StepUntil([&] { return outcome.ended(); }));
  logger.IsLogSensitiveData = sensitive;
  EXPECT_EQ(outcome.body, huge) << "handed over whole";
  EXPECT_TRUE(log_.Contains("Data retrieved OK: 200 - uuu"));
  // The cut line still gives the full size, although 200000 characters of body have to shrink to a
  // line of under 2000.
  EXPECT_TRUE(log_.Contains("(200000 bytes)"));
  for (const auto& line : log_.lines()) EXPECT_LT(line.text.size(), 2000u);
}

TEST_F(NimboWebRequestTest, ServerErrorsAreRetriedHalfASecondApartThenFailOnce) {
  auto& server = StartServer(R"({"paths": {"/x": {"status": 500}}})");
  Outcome outcome;
  double start = engine::Time::unscaledTime();
  NimboWebRequest(server.url() + "/x", false, outcome.OnSuccess(), outcome.OnFail());
  ASSERT_TRUE(StepUntil([&] { return outcome.ended(); }));
  StepFor(3);
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.successes, 0);
  // Without an attempt count the request makes five, the first and four retries, which takes about
  // 2.083 simulated seconds with the pauses.
  EXPECT_EQ(RequestsTo("/x"), 5u);
  // Four pauses of 0.5 s, and a frame for each of the five answers to land.
  EXPECT_NEAR(outcome.endedAt - start, 4 * 0.5 + 5.0 / 60, 0.02);
}

TEST_F(NimboWebRequestTest, BadRequestAndNotFoundAreNotRetried) {
  for (int status : {400, 404}) {
    SCOPED_TRACE(status);
    // StartServer replaces the previous server, so the request count starts from zero for each
    // status.
    auto& server = StartServer(R"({"paths": {"/x": {"status": )" + std::to_string(status) + "}}}");
    Outcome outcome;
    NimboWebRequest(server.url() + "/x", false, outcome.OnSuccess(), outcome.OnFail());
    ASSERT_TRUE(StepUntil([&] { return outcome.ended(); }));
    StepFor(2);
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(RequestsTo("/x"), 1u);
  }
}

TEST_F(NimboWebRequestTest, OneAttemptAllowedFailsWithoutAPause) {
  auto& server = StartServer(R"({"paths": {"/x": {"status": 503}}})");
  Outcome outcome;
  double start = engine::Time::unscaledTime();
  // The last argument is the number of attempts. No pause follows the final one, so the failure
  // lands after a single frame, about 0.017 s, instead of after half a second or more.
  NimboWebRequest(server.url() + "/x", false, outcome.OnSuccess(), outcome.OnFail(), 1);
  ASSERT_TRUE(StepUntil([&] { return outcome.ended(); }));
  EXPECT_NEAR(outcome.endedAt - start, 1.0 / 60, 1e-4);
  EXPECT_EQ(RequestsTo("/x"), 1u);
}

TEST_F(NimboWebRequestTest, BasicAuthenticationOnlyWithBothCredentials) {
  backend::BasicCredentials kit = backend::KitCredentials();
  ASSERT_TRUE(kit.usable()) << "the bundle holds the kit's credentials";
  auto& server = StartServer(R"({"paths": {"/x": {"auth": false}}})");
  struct Case {
    const char* name;
    std::function<void(Outcome&)> send;
    bool header;
    bool matched;
  };
  std::string url = server.url() + "/x";
  // One overload takes a flag that turns the kit's credentials on; the other takes a user and a
  // password directly.
  const Case cases[] = {
      {"kit credentials", [&](Outcome& o) { NimboWebRequest(url, true, o.OnSuccess(), o.OnFail()); }, true,
       true},
      {"no authentication", [&](Outcome& o) { NimboWebRequest(url, false, o.OnSuccess(), o.OnFail()); },
       false, false},
      {"empty password",
       [&](Outcome& o) { NimboWebRequest(url, o.OnSuccess(), o.OnFail(), 5, true, nullptr, kit.user, ""); },
       false, false},
      {"wrong password",
       [&](Outcome& o) {
         NimboWebRequest(url, o.OnSuccess(), o.OnFail(), 5, true, nullptr, kit.user, "nope");
       },
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one server, so each counts from the requests already logged.
    size_t before = server.Requests().size();
    Outcome outcome;
    c.send(outcome);
    ASSERT_TRUE(StepUntil([&] { return outcome.ended(); }));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), before + 1);
    // An empty password keeps the header from being sent at all, while a wrong one is sent and
    // fails to match.
    EXPECT_EQ(requests.back().value("authorization", false), c.header);
    EXPECT_EQ(requests.back().value("authorizationMatched", false), c.matched);
  }
}

TEST_F(NimboWebRequestTest, AStalledAttemptFailsAfterTheStallTimeOut) {
  auto& server = StartServer(R"({"paths": {"/x": {"stall": 30}}})");
  Outcome outcome;
  // The server stalls for 30 s, far beyond the 0.3 s stall time-out that BackendTest sets, so the
  // client gives up on both attempts.
  NimboWebRequest(server.url() + "/x", false, outcome.OnSuccess(), outcome.OnFail(), 2);
  ASSERT_TRUE(StepUntil([&] { return outcome.ended(); }));
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(RequestsTo("/x"), 2u);
}

TEST_F(NimboWebRequestTest, WaitsForTheInternetBeforeEachAttempt) {
  auto& server = StartServer(R"({"paths": {"/x": {"sequence": [{"status": 500}, {"body": "late"}]}}})");
  engine::Network::SetScripted(false);
  Outcome outcome;
  NimboWebRequest(server.url() + "/x", false, outcome.OnSuccess(), outcome.OnFail());
  // Thirty seconds cover about six looks at the network, and none of them may send a request or
  // report a failure.
  StepFor(30);
  EXPECT_FALSE(outcome.ended());
  EXPECT_EQ(RequestsTo("/x"), 0u);

  // Up to 5 s until the next look, 0.5 s of pause and a few frames come to about 5.6 s, which the
  // limit of 6 s just allows.
  engine::Network::SetScripted(true);
  // The wait looks every 5 s; then the first attempt fails and the retry, online, succeeds.
  ASSERT_TRUE(StepUntil([&] { return outcome.ended(); }, 6));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.body, "late");
  EXPECT_EQ(RequestsTo("/x"), 2u);
}

TEST_F(NimboWebRequestTest, WithoutTheWaitAnOfflineAttemptIsMadeAnyway) {
  auto& server = StartServer(R"({"paths": {"/x": {"body": "ok"}}})");
  // Only the reported reachability is off; the devserver still answers, so the attempt goes
  // through.
  engine::Network::SetScripted(false);
  Outcome outcome;
  NimboWebRequest(server.url() + "/x", false, outcome.OnSuccess(), outcome.OnFail(), 5, false);
  ASSERT_TRUE(StepUntil([&] { return outcome.ended(); }, 1));
  EXPECT_EQ(outcome.successes, 1) << "reachability is only consulted when asked to wait";
}

TEST_F(NimboWebRequestTest, ARequestWhoseOwnerIsDestroyedCallsNeitherCallback) {
  auto& server = StartServer(R"({"paths": {"/x": {"status": 500}}})");
  struct Owner : engine::Component {};
  for (double destroyAfter : {0.0, 0.3}) {  // with the transfer in flight, and during the pause
    SCOPED_TRACE(destroyAfter);
    engine::GameObject* object = engine::GameObject::Create("Owner");
    Outcome outcome;
    NimboWebRequest(server.url() + "/x", false, outcome.OnSuccess(), outcome.OnFail(), 5, true,
                    object->AddComponent<Owner>());
    // Zero seconds steps no frame, so the first answer has not landed. By 0.3 s the first 500 has
    // landed and the 0.5 s pause is still running.
    StepFor(destroyAfter);
    engine::GameObject::Destroy(object);
    // A full run of five attempts takes about 2.1 s, so 5 s are enough for a surviving request to
    // report its failure.
    StepFor(5);
    EXPECT_FALSE(outcome.ended());
  }
}

TEST_F(NimboWebRequestTest, TlsWithTheServersAuthorityIsTrustedAndWithAnyOtherRefused) {
  // This second server gets no requests; it only supplies an authority file that does not match
  // the tested server.
  test_support::DevserverProcess other(CRUMBLIX_DEVSERVER_BINARY, test_support::DevserverOptions().WithTls());
  auto& server = StartServer(R"({"paths": {"/x": {"body": "secure"}}})", /*tls=*/true);
  std::string url = "https://localhost:" + std::to_string(server.port()) + "/x";
  struct Case {
    const char* name;
    std::string caFile;
    int successes;
  };
  const Case cases[] = {{"the system's authorities only", "", 0},
                        {"another server's authority", other.caFile().string(), 0},
                        {"the server's own authority", server.caFile().string(), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from the current options keeps the fixture's short time-outs and changes only the
    // authority file.
    engine::HttpClientOptions options = engine::Http::Options();
    options.caFile = c.caFile;
    engine::Http::Configure(options);
    Outcome outcome;
    NimboWebRequest(url, false, outcome.OnSuccess(), outcome.OnFail(), 1);
    ASSERT_TRUE(StepUntil([&] { return outcome.ended(); }));
    EXPECT_EQ(outcome.successes, c.successes);
  }
}

TEST_F(NimboWebRequestTest, PlainHttpToAnotherMachineIsRefusedWithoutSending) {
  Outcome outcome;
  NimboWebRequest("http://example.com/x", false, outcome.OnSuccess(), outcome.OnFail(), 1);
  // The refusal arrives through the failure callback, so callers handle it like any other failed
  // request.
  ASSERT_TRUE(StepUntil([&] { return outcome.ended(); }, 1));
  EXPECT_EQ(outcome.failures, 1);
}

}  // namespace
