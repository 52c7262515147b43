// crumblix-devserver driven through its binary with a plain HTTP client.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include "backend/kit_credentials.h"
#include "support/devserver_process.h"
#include "support/scratch_folder.h"

namespace {

using test_support::DevserverOptions;
using test_support::DevserverProcess;
using test_support::DevserverStartError;

const std::string kBinary = CRUMBLIX_DEVSERVER_BINARY;
constexpr const char* kUser = "tester";
constexpr const char* kPassword = "secret-pw-4711";
// Holds the same user and password as kUser and kPassword. Change them together, or the requests
// built with BasicAuth(kUser, kPassword) stop matching the script.
const std::string kAuthScript = R"({"auth": {"user": "tester", "password": "secret-pw-4711"}})";

std::string Base64(const std::string& text) {
  // Base64 turns every started group of three bytes into four characters, so 21 bytes give 4 *
  // ((21 + 2) / 3) = 28.
  std::string encoded(4 * ((text.size() + 2) / 3), '\0');
  // EVP_EncodeBlock also writes a terminating NUL, which its returned length leaves out. With the
  // exact size computed above, that NUL falls on the string's own terminator.
  int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  encoded.resize(static_cast<size_t>(length));
  return encoded;
}

// The user name and password are joined by a colon before encoding, as the Basic scheme wants.
httplib::Headers BasicAuth(const std::string& user, const std::string& password) {
  return {{"Authorization", "Basic " + Base64(user + ":" + password)}};
}

// A client of the server that gives up quickly, so a fault fails the test instead of hanging it.
std::unique_ptr<httplib::Client> ClientOf(const DevserverProcess& server) {
  auto client = std::make_unique<httplib::Client>(server.url());
  client->set_connection_timeout(std::chrono::seconds(5));
  client->set_read_timeout(std::chrono::seconds(5));
  return client;
}

// Polls the log until `count` requests are in it (they are logged before any answer leaves,
// but a stalled answer never arrives to tell).
std::vector<nlohmann::json> AwaitRequests(const DevserverProcess& server, size_t count) {
  // Gives up after 500 waits of 10 ms, about five seconds, and then returns whatever has been
  // logged. Callers must therefore check the size themselves.
  for (int attempt = 0; attempt < 500 && server.Requests().size() < count; ++attempt)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return server.Requests();
}

// The one body expected from all the ad unit paths, whether they ask for credentials or not. It is
// compared as a whole, so an extra key in an answer fails the test too.
const nlohmann::json kAdUnitIds = {{"banner_ad_unit_id", "devserver-banner"},
                                   {"interstitial_ad_unit_id", "devserver-interstitial"},
                                   {"rewarded_ad_unit_id", "devserver-rewarded"}};

// Consent texts are prose; what the game relies on is their names and that each has text.
void ExpectConsentTexts(const nlohmann::json& body) {
  // A failed ASSERT leaves only this helper. The calling test goes on with its next request.
  ASSERT_TRUE(body.contains("data") && body["data"].is_array()) << body;
  std::vector<std::string> names;
  for (const auto& entry : body["data"]) {
    names.push_back(entry.at("name").get<std::string>());
    EXPECT_FALSE(entry.at("text").get<std::string>().empty()) << entry;
  }
  // Compares the names as a list, so their order counts as well as their presence.
  EXPECT_EQ(names,
            (std::vector<std::string>{"main_text", "analytics_text", "ads_text", "links_to_partners"}));
  // Index 3 is links_to_partners, the last of the names checked above. A line break in its text
  // shows that it lists more than one line.
  EXPECT_NE(body["data"][3]["text"].get<std::string>().find('\n'), std::string::npos)
      << "one partner per line";
}

TEST(DevserverTest, AnswersEveryBackendPathWithItsDefaultAndAsksForCredentialsWhereTheBackendDoes) {
  struct Case {
    std::string path;
    bool authRequired;
    int status;
    nlohmann::json body;  // null: the consent texts
  };
  // The 404 rows are near misses of real paths: a different file ending, an extra segment, the
  // bare root. They show that a path has to match in full. The row with nothing after "ids_" shows
  // that the platform part of the name may be empty.
  const std::vector<Case> cases = {
      {"/get/adUnitIds", true, 200, kAdUnitIds},
      {"/brightloop/users/adUnitIdsByGoogleAdId", true, 200, kAdUnitIds},
      {"/public-brightloop/conf/default_ad_unit_ids_android.json", false, 200, kAdUnitIds},
      {"/public-brightloop/conf/default_ad_unit_ids_.json", false, 200, kAdUnitIds},
      {"/get/shouldShowEarlyInterstitial", true, 200, {{"show", true}}},
      {"/brightloop/location/gdprState", true, 200, {{"useGdpr", true}}},
      {"/ip-handler", false, 200, {{"isCalifornia", false}}},
      {"/public-brightloop/docs/gdpr_consent.json", false, 200, nullptr},
      {"/gdpr_consent_games_2/gdpr_game_data_tumblewick.json", false, 200, nullptr},
      {"/c/s", false, 200, {{"isValidUser", true}}},
      {"/remote-config/v1/fetch", false, 200, {{"entries", nlohmann::json::object()}}},
      {"/public-brightloop/conf/default_ad_unit_ids_android.txt", false, 404, {{"error", "not found"}}},
      {"/get/adUnitIds/extra", false, 404, {{"error", "not found"}}},
      {"/", false, 404, {{"error", "not found"}}},
  };
  // The script sets credentials and no paths, so the answers below are the built-in defaults.
  DevserverProcess server(kBinary, DevserverOptions().WithScript(kAuthScript));
  auto client = ClientOf(server);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The game both reads and posts; every method gets the same answer.
    for (const std::string method : {"GET", "POST"}) {
      SCOPED_TRACE(method);
      // Credentials go to the open paths as well, which shows that sending them there does no
      // harm. Whether a path requires them is tested by the anonymous request after this loop.
      auto result = method == "GET"
                        ? client->Get(c.path, BasicAuth(kUser, kPassword))
                        : client->Post(c.path, BasicAuth(kUser, kPassword), "{}", "application/json");
      ASSERT_TRUE(result) << httplib::to_string(result.error());
      EXPECT_EQ(result->status, c.status);
      EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
      nlohmann::json body = nlohmann::json::parse(result->body);
      // A null body in the table marks the consent documents, whose wording is not compared
      // literally.
      if (c.body.is_null()) {
        ExpectConsentTexts(body);
      } else {
        EXPECT_EQ(body, c.body);
      }
    }
    auto anonymous = client->Get(c.path);
    ASSERT_TRUE(anonymous);
    // Without credentials a protected path turns to 401, while an open one keeps the status it had
    // with them.
    EXPECT_EQ(anonymous->status, c.authRequired ? 401 : c.status);
    if (c.authRequired) {
      EXPECT_TRUE(nlohmann::json::parse(anonymous->body).contains("error"));
    }
  }
}

// Each scripted entry overrides only what it names. For example, {"auth": false} lifts the
// credentials from /get/shouldShowEarlyInterstitial but leaves its default body, and {"status":
// 500} on /ip-handler gives a JSON error body without the script supplying one.
TEST(DevserverTest, ScriptedAnswersReplaceTheDefaults) {
  DevserverProcess server(kBinary, DevserverOptions().WithScript(R"({
    "auth": {"user": "tester", "password": "secret-pw-4711"},
    "paths": {
      "/ip-handler": {"status": 500},
      "/remote-config/v1/fetch": {"status": 429, "headers": {"Retry-After": "30"}, "body": ""},
      "/remote-config/v1/values": {"body": {"entries": {"speed": "2"}}},
      "/x": {"body": "plain text", "delay": 0.05},
      "/get/shouldShowEarlyInterstitial": {"auth": false},
      "/new/private": {"auth": true, "body": {"ok": 1}},
      "/typed": {"body": "<p>hi</p>", "headers": {"content-type": "text/html"}}
    }})"));
  struct Case {
    std::string path;
    bool withCredentials;
    int status;
    std::string body;  // empty: any JSON object with "error"
    std::string contentType;
    std::pair<std::string, std::string> header;  // one more header expected, if named
  };
  // The content types follow the kind of scripted body: a JSON string is sent as text/plain, an
  // object as application/json, and a scripted content-type header beats both, even when written
  // in lower case.
  const std::vector<Case> cases = {
      {"/ip-handler", false, 500, "", "application/json", {}},
      {"/remote-config/v1/fetch", false, 429, "", "text/plain", {"Retry-After", "30"}},
      {"/remote-config/v1/values", false, 200, R"({"entries":{"speed":"2"}})", "application/json", {}},
      {"/x", false, 200, "plain text", "text/plain", {}},
      {"/get/shouldShowEarlyInterstitial", false, 200, R"({"show":true})", "application/json", {}},
      {"/new/private", false, 401, "", "application/json", {}},
      {"/new/private", true, 200, R"({"ok":1})", "application/json", {}},
      {"/typed", false, 200, "<p>hi</p>", "text/html", {}},
  };
  auto client = ClientOf(server);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The script's credentials are sent just for the row that asks for them. /new/private is
    // requested both ways, to see the 401 and the 200 of one entry.
    auto result = client->Get(c.path, c.withCredentials ? BasicAuth(kUser, kPassword) : httplib::Headers{});
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, c.status);
    EXPECT_EQ(result->get_header_value("Content-Type"), c.contentType);
    // This row also has an empty expected body, so it must be caught before the next branch. Its
    // script asks for an empty string, and parsing that as JSON would throw.
    if (c.path == "/remote-config/v1/fetch") {
      EXPECT_EQ(result->body, "");
    } else if (c.body.empty()) {
      EXPECT_TRUE(nlohmann::json::parse(result->body).contains("error")) << result->body;
    } else {
      EXPECT_EQ(result->body, c.body);
    }
    // An empty header name means that the row expects no further header.
    if (!c.header.first.empty()) {
      EXPECT_EQ(result->get_header_value(c.header.first), c.header.second);
    }
  }
}

TEST(DevserverTest, ASequenceAdvancesPerPathAndRepeatsItsLastAnswer) {
  DevserverProcess server(
      kBinary, DevserverOptions().WithScript(R"({"auth": {"user": "tester", "password": "secret-pw-4711"},
    "paths": {
      "/brightloop/location/gdprState": {"sequence": [{"status": 500}, {"status": 200, "body": {"useGdpr": false}}]},
      "/ip-handler": {"sequence": [{"status": 503}, {"status": 200}]}
    }})"));
  auto client = ClientOf(server);
  // Returns -1 when the transfer itself fails, a value that no expected status can equal.
  auto status = [&](const std::string& path) {
    auto result = client->Get(path, BasicAuth(kUser, kPassword));
    return result ? result->status : -1;
  };
  EXPECT_EQ(status("/brightloop/location/gdprState"), 500);
  // One request has already been made to gdprState. With a count shared between paths this one
  // would take the second step and see 200 instead of 503.
  EXPECT_EQ(status("/ip-handler"), 503) << "another path keeps its own count";
  // The second request reaches the last step of the sequence. The two after it must get the same
  // 200 again, not start over with 500.
  auto second = client->Get("/brightloop/location/gdprState", BasicAuth(kUser, kPassword));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->status, 200);
  EXPECT_EQ(nlohmann::json::parse(second->body), (nlohmann::json{{"useGdpr", false}}));
  EXPECT_EQ(status("/brightloop/location/gdprState"), 200);
  EXPECT_EQ(status("/brightloop/location/gdprState"), 200);
  // This is the second request to the path, so it takes the step {"status": 200}, which names no
  // body.
  auto defaultBody = client->Get("/ip-handler");
  ASSERT_TRUE(defaultBody);
  EXPECT_EQ(defaultBody->body, R"({"isCalifornia":false})") << "a 200 without a body is the path's default";
}

TEST(DevserverTest, ConcurrentRequestsEachTakeTheirOwnStepOfASequence) {
  constexpr int kSteps = 8;
  nlohmann::json sequence = nlohmann::json::array();
  // Every step carries its own index in the body, so a client can tell which step it was given.
  for (int i = 0; i < kSteps; ++i) sequence.push_back({{"body", {{"step", i}}}});
  nlohmann::json script = {{"paths", {{"/counted", {{"sequence", sequence}}}}}};
  DevserverProcess server(kBinary, DevserverOptions().WithScript(script.dump()));

  // Starts at -1, so a client whose request fails leaves a value that no step has.
  std::vector<int> steps(kSteps, -1);
  std::vector<std::thread> clients;
  for (int i = 0; i < kSteps; ++i) {
    // Each thread has its own client and writes only its own element, so the vector needs no lock.
    // The index is captured by value because the loop goes on changing it.
    clients.emplace_back([&, i] {
      auto result = ClientOf(server)->Get("/counted");
      if (result) steps[static_cast<size_t>(i)] = nlohmann::json::parse(result->body)["step"].get<int>();
    });
  }
  // All threads must have finished before the results are read, and before the server they refer
  // to goes away.
  for (auto& client : clients) client.join();
  std::set<int> distinct(steps.begin(), steps.end());
  EXPECT_EQ(distinct.size(), static_cast<size_t>(kSteps)) << "each step is served exactly once";
  // The count alone would miss one failed request, since seven steps and one -1 also make eight
  // distinct values. In that case the smallest value is -1 and this check fails.
  EXPECT_EQ(*distinct.begin(), 0);
  // Request nine comes after the sequence has run out, so it repeats the last step, number 7.
  auto after = ClientOf(server)->Get("/counted");
  ASSERT_TRUE(after);
  EXPECT_EQ(nlohmann::json::parse(after->body)["step"], kSteps - 1);
}

TEST(DevserverTest, TheLogSaysWhetherCredentialsCameAndMatchedButNeverWhatTheyWere) {
  const std::string wrongPassword = "not-the-password-0815";
  struct Case {
    std::string name;
    httplib::Headers headers;
    bool authorization;
    bool matched;
  };
  // The columns separate two facts: whether an Authorization header came at all, and whether it
  // matched. The scheme's case makes no difference, but the right pair under Bearer, or sent
  // without Base64, must not match.
  const std::vector<Case> cases = {
      {"none", {}, false, false},
      {"right", BasicAuth(kUser, kPassword), true, true},
      {"lower-case scheme",
       {{"Authorization", "basic " + Base64(std::string(kUser) + ":" + kPassword)}},
       true,
       true},
      {"wrong password", BasicAuth(kUser, wrongPassword), true, false},
      {"wrong user", BasicAuth("someone", kPassword), true, false},
      {"not Basic",
       {{"Authorization", "Bearer " + Base64(std::string(kUser) + ":" + kPassword)}},
       true,
       false},
      {"not Base64", {{"Authorization", "Basic " + std::string(kUser) + ":" + kPassword}}, true, false},
  };
  DevserverProcess server(kBinary, DevserverOptions().WithScript(kAuthScript));
  auto client = ClientOf(server);
  for (const auto& c : cases) {
    // A copy, because the table row is const and each request gets one more header, which the log
    // is expected to show.
    httplib::Headers headers = c.headers;
    headers.emplace("vd", "true");
    ASSERT_TRUE(client->Get("/get/adUnitIds?platform=android&v=2", headers)) << c.name;
  }

  std::vector<nlohmann::json> requests = server.Requests();
  // The requests went out one after another on one client, so line i of the log belongs to case i.
  ASSERT_EQ(requests.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const auto& line = requests[i];
    EXPECT_EQ(line["method"], "GET");
    EXPECT_EQ(line["path"], "/get/adUnitIds");
    // The query is logged apart from the path and without its question mark.
    EXPECT_EQ(line["query"], "platform=android&v=2");
    EXPECT_EQ(line["authorization"], cases[i].authorization);
    EXPECT_EQ(line["authorizationMatched"], cases[i].matched);
    // The comparison is exact: neither Authorization nor the headers that httplib adds by itself
    // may appear here. The credentials show up only as the two flags above.
    EXPECT_EQ(line["headers"], (nlohmann::json{{"vd", "true"}}));
    EXPECT_EQ(line["status"], cases[i].matched ? 200 : 401);
    EXPECT_TRUE(line["time"].get<std::string>().ends_with("Z")) << line["time"];
  }

  // Reads the raw file instead of the parsed lines, so a secret is found in whatever field it
  // might stand.
  std::ifstream file(server.logFile());
  std::stringstream log;
  log << file.rdbuf();
  // The searches cover the right password, the wrong one and the encoded pair. The row without
  // Base64 sent the password in plain form, so the first search covers that row too.
  for (const std::string& secret :
       {std::string(kPassword), wrongPassword, Base64(std::string(kUser) + ":" + kPassword)})
    EXPECT_EQ(log.str().find(secret), std::string::npos) << "the log holds a secret";
  // The same lines are offered over HTTP.
  auto overHttp = client->Get("/devserver/requests");
  ASSERT_TRUE(overHttp);
  // The list was fetched before this request was made, so equality also means that asking for the
  // log does not add a line to it.
  EXPECT_EQ(nlohmann::json::parse(overHttp->body), nlohmann::json(requests));
}

TEST(DevserverTest, DefaultCredentialsAreTheGamesOwnAndWithoutAnyEveryAuthenticatedPathIsRefused) {
  std::ifstream bundleFile(std::string(CRUMBLIX_TEST_RESOURCES) + "/Configs/ConfigScriptableContainer.json");
  std::stringstream bundle;
  bundle << bundleFile.rdbuf();
  std::string error;
  // The expected credentials are taken from the bundle at run time, so the test keeps working when
  // the bundle's values change.
  auto gameCredentials = backend::KitCredentialsFromBundle(bundle.str(), &error);
  ASSERT_TRUE(gameCredentials) << error;
  httplib::Headers gameAuth = BasicAuth(gameCredentials->user, gameCredentials->password);

  {
    // Started with neither a script nor arguments, so the credentials it accepts can only be its
    // defaults. The block ends this server before the next one starts.
    DevserverProcess server(kBinary);
    auto result = ClientOf(server)->Get("/get/adUnitIds", gameAuth);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
  }
  // A folder without the settings bundle leaves the server with no credentials to compare against.
  crumblix_test::ScratchFolder emptyResources;
  DevserverProcess server(kBinary,
                          DevserverOptions().WithArguments({"--resources", emptyResources.path().string()}));
  auto client = ClientOf(server);
  auto refused = client->Get("/get/adUnitIds", gameAuth);
  ASSERT_TRUE(refused);
  // Having no credentials must close the protected paths, not open them. The very pair accepted
  // above is refused here, while an open path still answers.
  EXPECT_EQ(refused->status, 401);
  auto open = client->Get("/ip-handler");
  ASSERT_TRUE(open);
  EXPECT_EQ(open->status, 200);
  EXPECT_NE(server.ErrorOutput().find("no credentials"), std::string::npos) << server.ErrorOutput();
}

TEST(DevserverTest, DroppedAndStalledAnswersAreTransferErrors) {
  struct Case {
    std::string path;
    std::chrono::milliseconds clientReadTimeout;
    std::string logged;
  };
  // The read time-outs decide who ends each exchange. The 0.3 second stall is over well within the
  // client's five seconds, so the server ends it. The endless stall is cut off by the client after
  // 300 ms.
  const std::vector<Case> cases = {
      {"/c/s", std::chrono::seconds(5), "dropped"},
      // Headers come, the body never does: the stall ends with the connection closed...
      {"/short-stall", std::chrono::seconds(5), "stalled"},
      // ...or the client's read time-out ends it first.
      {"/long-stall", std::chrono::milliseconds(300), "stalled"},
  };
  DevserverProcess server(kBinary, DevserverOptions().WithScript(R"({"paths": {
      "/c/s": {"drop": true},
      "/short-stall": {"stall": 0.3, "body": {"never": "sent"}},
      "/long-stall": {"stall": true}}})"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto client = ClientOf(server);
    client->set_read_timeout(c.clientReadTimeout);
    auto result = client->Get(c.path);
    // httplib's result is false when no complete response arrived, whatever the reason, so dropped
    // and stalled answers look alike here. The log tells them apart.
    EXPECT_FALSE(result) << "answered " << result->status << ": " << result->body;
  }
  std::vector<nlohmann::json> requests = server.Requests();
  ASSERT_EQ(requests.size(), cases.size());
  // For these answers the log's status field holds a word in place of the HTTP number.
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(requests[i]["status"], cases[i].logged);
  // The server is still there for the next request.
  auto after = ClientOf(server)->Get("/ip-handler");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->status, 200);
}

TEST(DevserverTest, TlsClientsTrustTheAuthorityItWroteAndNoOther) {
  // Two servers are started so that there are two authorities. The second one only supplies an
  // authority file that the first server's certificate must not verify against.
  DevserverProcess server(kBinary, DevserverOptions().WithTls());
  DevserverProcess other(kBinary, DevserverOptions().WithTls());
  EXPECT_EQ(server.url(), "https://127.0.0.1:" + std::to_string(server.port()));
  struct Case {
    std::string host;
    std::filesystem::path authority;
    bool accepted;
  };
  // Both host names lead to the same server, so its certificate has to be valid for the name and
  // for the address. The last row changes nothing but the trusted authority.
  const std::vector<Case> cases = {
      {"127.0.0.1", server.caFile(), true},
      {"localhost", server.caFile(), true},
      {"127.0.0.1", other.caFile(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host + " trusting " + c.authority.string());
    httplib::SSLClient client(c.host, server.port());
    client.set_ca_cert_path(c.authority.c_str());
    // Without verification the client would accept any certificate, and the row with the other
    // authority would wrongly connect.
    client.enable_server_certificate_verification(true);
    client.set_connection_timeout(std::chrono::seconds(5));
    client.set_read_timeout(std::chrono::seconds(5));
    auto result = client.Get("/ip-handler");
    EXPECT_EQ(static_cast<bool>(result), c.accepted) << httplib::to_string(result.error());
    if (result) {
      EXPECT_EQ(result->body, R"({"isCalifornia":false})");
    }
  }
  // The port speaks TLS only, so an unencrypted request must fail as a transfer, not come back
  // with an HTTP status.
  auto plain = httplib::Client("127.0.0.1", server.port()).Get("/ip-handler");
  EXPECT_FALSE(plain) << "plain HTTP to the HTTPS port";
}

TEST(DevserverTest, BadScriptsAreReportedWithExitCodeTwo) {
  struct Case {
    std::string script;
    std::string mentioned;  // a word of the message naming the problem
  };
  // Unknown keys are errors too: the misspelt "stauts" and the top-level "path" must be named, not
  // ignored. Sequence entries are counted from zero, so the number 3 in second place is reported
  // as sequence[1].
  const std::vector<Case> cases = {
      {"{\"paths\": ", "JSON"},
      {"[1, 2]", "object"},
      {R"({"paths": {"/a": {"status": "500"}}})", "status"},
      {R"({"paths": {"/a": {"status": 99}}})", "status"},
      {R"({"paths": {"/a": {"stauts": 200}}})", "stauts"},
      {R"({"paths": {"/a": {"sequence": []}}})", "sequence"},
      {R"({"paths": {"/a": {"sequence": [{"status": 200}, 3]}}})", "sequence[1]"},
      {R"({"paths": {"/a": {"drop": true, "stall": 1}}})", "drop"},
      {R"({"paths": {"/a": {"delay": -1}}})", "delay"},
      {R"({"paths": {"/a": {"headers": {"X": 1}}}})", "headers"},
      {R"({"paths": {"a": {}}})", "start with /"},
      {R"({"auth": {"user": "u"}})", "password"},
      {R"({"path": {}})", "path"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    try {
      // The constructor throws when the server does not come up, so the line after it is reached
      // only if a bad script was accepted.
      DevserverProcess server(kBinary, DevserverOptions().WithScript(c.script));
      ADD_FAILURE() << "the server started";
    } catch (const DevserverStartError& error) {
      EXPECT_EQ(error.exitCode, 2);
      // The message has to name the script file as well as the problem in it.
      EXPECT_NE(error.errorOutput.find("script.json"), std::string::npos) << error.errorOutput;
      EXPECT_NE(error.errorOutput.find(c.mentioned), std::string::npos) << error.errorOutput;
    }
  }
}

TEST(DevserverTest, StopsCleanlyOnSignalsAndTheEndOfStandardInputEvenWithAnAnswerStalled) {
  struct Case {
    std::string name;
    std::function<void(DevserverProcess&)> stop;
  };
  // Three ways to ask for the end. Each must work while a request is still being held open.
  const std::vector<Case> cases = {
      {"SIGTERM", [](DevserverProcess& server) { kill(server.pid(), SIGTERM); }},
      {"SIGINT", [](DevserverProcess& server) { kill(server.pid(), SIGINT); }},
      {"standard input closed", [](DevserverProcess& server) { server.CloseStandardInput(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DevserverProcess server(kBinary,
                            DevserverOptions().WithScript(R"({"paths": {"/hold": {"stall": true}}})"));
    // Shows that the server answers, and fills the first line of the log, so the held request
    // becomes requests[1].
    ASSERT_TRUE(ClientOf(server)->Get("/ip-handler"));
    // Runs in its own thread because /hold never answers and the call blocks until the connection
    // ends.
    std::thread held([&] { EXPECT_FALSE(ClientOf(server)->Get("/hold")); });
    // Waits until the held request is logged, so the stop arrives in the middle of the stall and
    // not before it.
    ASSERT_EQ(AwaitRequests(server, 2).size(), 2u);
    c.stop(server);
    std::optional<int> exitCode = server.WaitForExit(std::chrono::seconds(10));
    // The client thread refers to the server, so it must be finished before this round's server is
    // destroyed.
    held.join();
    // An empty optional is not equal to 0, so having no exit code fails here just as a wrong one
    // does.
    EXPECT_EQ(exitCode, 0) << server.ErrorOutput();
    std::vector<nlohmann::json> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1]["status"], "stalled");
  }
}

}  // namespace
