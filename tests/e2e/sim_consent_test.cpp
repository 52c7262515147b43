// Consent in crumblix-sim session against a real crumblix-devserver: which privacy rules the
// geo endpoints say apply, the consent platform's and the in-house dialogs answered by taps,
// what leaves the game before and without consent, and choices that outlive a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim_play.h"
#include "support/devserver_process.h"

namespace e2e {
namespace {

using nlohmann::json;

const std::string kGdprPath = "/brightloop/location/gdprState";
const std::string kCaliforniaPath = "/ip-handler";
const std::string kTextsPath = "/gdpr_consent_games_2/gdpr_game_data_tumblewick.json";
const std::string kDump = R"({"op":"dump"})";

// The argument is the inside of the "paths" object without its braces: one result of Answer, or
// several joined by commas.
test_support::DevserverProcess Server(const std::string& paths) {
  return test_support::DevserverProcess(
      CRUMBLIX_DEVSERVER_BINARY,
      test_support::DevserverOptions().WithScript(R"({"paths": {)" + paths + "}}"));
}

// The answer is pasted in as it stands and must already be JSON: "/ip-handler" with {"status":
// 500} becomes the member "/ip-handler": {"status": 500}. Neither part is escaped.
std::string Answer(const std::string& path, const std::string& answer) {
  return "\"" + path + "\": " + answer;
}

size_t RequestsTo(const test_support::DevserverProcess& server, const std::string& path) {
  size_t count = 0;
  // The comparison adds 1 or 0. A request without a path reads as an empty string and so does not
  // match.
  for (const json& request : server.Requests()) count += request.value("path", "") == path;
  return count;
}

// A copy of the game's resources (links) whose settings bundle has `consentSettings` as its
// consent section.
std::string ResourcesWith(const ScratchFolder& scratch, const json& consentSettings) {
  namespace fs = std::filesystem;
  // Configs is made as a real folder and left out of the linking below. If it were a link, writing
  // the changed bundle would overwrite the game's own file.
  fs::path root = scratch / "resources";
  fs::create_directories(root / "Configs");
  for (const auto& entry : fs::directory_iterator(kResources))
    if (entry.path().filename() != "Configs")
      fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  std::ifstream in(fs::path(kResources) / "Configs" / "ConfigScriptableContainer.json");
  json bundle = json::parse(in);
  // Settings are replaced key by key, so those the caller doesn't name keep the value they have in
  // the game's bundle.
  for (const auto& [key, value] : consentSettings.items()) bundle["userConsentSettings"][key] = value;
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // caller hands the folder to the game.
  std::ofstream(root / "Configs" / "ConfigScriptableContainer.json") << bundle.dump(2);
  return root.string();
}

// The frame at which the consent platform was asked to show its first layer; -1 if never.
int FirstLayerFrame(const json& state) {
  for (const json& event : EventsOf(state, "service"))
    if (event.value("call", "") == "showFirstLayer") return event["frame"];
  return -1;
}

// The calls keep the order in which the state lists them. Tests rely on this when they take the
// first call or compare the frames of neighbouring ones.
std::vector<json> ServiceCalls(const json& state, const std::string& service, const std::string& call) {
  std::vector<json> calls;
  for (const json& event : EventsOf(state, "service"))
    if (event.value("service", "") == service && event.value("call", "") == call) calls.push_back(event);
  return calls;
}

// Both endpoints have a scripted answer in each case, even where one must not be asked. A request
// count of 0 therefore shows that the game kept quiet, and not that the server had nothing to say.
TEST(SimConsent, TheGeoEndpointsDecideWhichRulesApply) {
  struct Case {
    const char* name;
    std::string gdpr, california;  // devserver answers
    json settings;                 // consent settings of the bundle
    // Exact numbers of requests, retries included. A 500 is tried 5 times in each of 3 passes,
    // which makes 15; a 400 or 404 ends a pass after one attempt, which makes 3.
    size_t gdprRequests, californiaRequests;
    bool isGdpr, isCcpa;
  };
  const std::string ok = R"({"body": {"useGdpr": true}})";
  const std::string no = R"({"body": {"useGdpr": false}})";
  const std::string californian = R"({"body": {"isCalifornia": true}})";
  const std::string elsewhere = R"({"body": {"isCalifornia": false}})";
  const json none = json::object();
  const Case cases[] = {
      {"GDPR applies: California is not asked", ok, californian, none, 1, 0, true, false},
      {"GDPR applies, California asked by setting",
       ok,
       californian,
       {{"isForceCaliforniaRequest", true}},
       1,
       1,
       true,
       true},
      {"no GDPR: California asked", no, californian, none, 1, 1, false, true},
      {"no GDPR, not in California", no, elsewhere, none, 1, 1, false, false},
      {"server error: 3 passes of 5 attempts, then GDPR applies and California is asked",
       R"({"status": 500})", elsewhere, none, 15, 1, true, false},
      {"400 ends each pass at once", R"({"status": 400})", elsewhere, none, 3, 1, true, false},
      {"404 ends each pass at once", R"({"status": 404})", elsewhere, none, 3, 1, true, false},
      {"GDPR answer without its field fails at once", R"({"body": {}})", elsewhere, none, 1, 1, true, false},
      {"California answer without its field is retried, then it applies", no, R"({"body": {}})", none, 1, 3,
       false, true},
      {"California never answers: it applies", no, R"({"status": 500})", none, 1, 15, false, true},
      {"forced GDPR off asks nothing",
       ok,
       californian,
       {{"isForceGdprSet", true}, {"isForceGdprValue", false}},
       0,
       0,
       false,
       false},
      {"forced GDPR on asks nothing",
       no,
       californian,
       {{"isForceGdprSet", true}, {"isForceGdprValue", true}},
       0,
       0,
       true,
       false},
      {"forced GDPR with the California request",
       no,
       californian,
       {{"isForceGdprSet", true}, {"isForceGdprValue", false}, {"isForceCaliforniaRequest", true}},
       0,
       1,
       false,
       true},
      {"forced GDPR and forced California ask nothing",
       no,
       elsewhere,
       {{"isForceGdprSet", true},
        {"isForceGdprValue", false},
        {"isForceCaliforniaRequest", true},
        {"isForceCaliforniaSet", true},
        {"isForceCaliforniaValue", true}},
       0,
       0,
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case starts with an empty request list, so the counts below belong to
    // this case alone.
    auto server = Server(Answer(kGdprPath, c.gdpr) + ", " + Answer(kCaliforniaPath, c.california));
    ScratchFolder scratch("sim-consent-geo");
    std::vector<std::string> arguments = {"--backend", server.url(), "--consent", "ask"};
    // Without settings of its own a case runs on the shipped resources, and no copy is made.
    if (!c.settings.empty()) {
      arguments.push_back("--resources");
      arguments.push_back(ResourcesWith(scratch, c.settings));
    }
    ProgramResult run = RunSession(scratch, {kDump}, arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json consent = FinalState(run.out)["consent"];
    EXPECT_EQ(consent["gdpr"], c.isGdpr);
    EXPECT_EQ(consent["ccpa"], c.isCcpa);
    EXPECT_EQ(RequestsTo(server, kGdprPath), c.gdprRequests);
    EXPECT_EQ(RequestsTo(server, kCaliforniaPath), c.californiaRequests);
  }
}

// In game time: passes 1 s apart, attempts 0.5 s apart inside a pass.
TEST(SimConsent, FailedPassesTakeTheirGameTime) {
  // Returns the frame of the first layer for one scripted GDPR answer. The exit code is checked
  // with EXPECT because gtest's ASSERT macros return without a value and don't compile in a lambda
  // that returns one.
  auto frameWith = [](const std::string& gdpr) {
    auto server = Server(Answer(kGdprPath, gdpr));
    ScratchFolder scratch("sim-consent-timing");
    ProgramResult run = RunSession(scratch, {kDump}, {"--backend", server.url(), "--consent", "ask"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return FirstLayerFrame(FinalState(run.out));
  };
  // The baseline: an answer at the first attempt, with no waits. Subtracting it takes the ordinary
  // start-up frames out of the two comparisons below.
  int answered = frameWith(R"({"body": {"useGdpr": true}})");
  // A 404 ends each pass after one attempt, which leaves only the waits between passes: 2 s at 60
  // frames a second is 120 frames, and with 5 frames of slack at least 115.
  int refused = frameWith(R"({"status": 404})");
  // Five attempts have four waits between them, so three passes hold twelve, or 6 s. With the 2 s
  // between passes that is 8 s or 480 frames, and at least 475 with the slack.
  int failing = frameWith(R"({"status": 500})");
  // Rules out the -1 of a first layer that was not shown, which would make both differences too
  // large and let the checks pass.
  ASSERT_GT(answered, 0);
  // Two waits of 1 s between three passes.
  EXPECT_GE(refused - answered, 2 * 60 - 5);
  // Twelve waits of 0.5 s inside the passes besides those.
  EXPECT_GE(failing - answered, 8 * 60 - 5);
}

TEST(SimConsent, NothingPersonalLeavesBeforeConsentAndTheChoiceSurvivesARestart) {
  // One server serves both runs of this test, so its request list goes on growing: one fetch of
  // the remote values after the first run, three at the end.
  auto server = Server(Answer(kGdprPath, R"({"body": {"useGdpr": true}})"));
  // Both runs use this folder too. The second one has to find the data of the first, in which no
  // choice was saved.
  ScratchFolder scratch("sim-consent-platform");
  // A first run that ends while the platform's first layer waits over the splash: nothing but
  // the geo question and the remote values went out, and neither carries an identifier.
  ProgramResult waiting = RunSession(scratch, {kDump}, {"--backend", server.url(), "--consent", "ask"});
  ASSERT_EQ(waiting.exitCode, 0) << waiting.err;
  std::vector<json> waitingStates = StateLines(waiting.out);
  ASSERT_EQ(waitingStates.size(), 2u) << "the dump and the state at the end";
  EXPECT_EQ(waitingStates[0]["scene"], "splash");
  EXPECT_EQ(waitingStates[0]["consent"]["dialog"], "ConsentPlatformFirstLayer");
  EXPECT_EQ(waitingStates[0]["consent"]["set"], false);
  std::vector<json> before = server.Requests();
  for (const json& request : before) {
    EXPECT_TRUE(request["path"] == kGdprPath || request["path"] == "/remote-config/v1/fetch")
        << request.dump();
    // An identifier would travel in the query, so an empty one on each request shows that none was
    // sent that way.
    EXPECT_EQ(request.value("query", ""), "") << request.dump();
  }
  EXPECT_EQ(RequestsTo(server, "/remote-config/v1/fetch"), 1u);

  // The next run, on the same data, is answered and restarted.
  ProgramResult run =
      RunSession(scratch,
                 {R"({"op":"tap","object":"MoreButton"})", R"({"op":"tap","object":"Processor2Switch"})",
                  R"({"op":"tap","object":"Processor8Switch"})", R"({"op":"tap","object":"SaveButton"})",
                  kDump, R"({"op":"restart"})", kDump},
                 {"--backend", server.url(), "--consent", "ask"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> states = StateLines(run.out);
  // One state from the dump after saving, one from the dump after the restart, and the one at the
  // end of the run.
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(RequestsTo(server, "/remote-config/v1/fetch"), 3u) << "one each run";

  // Only the partner company (second of the ruleset) and the analytics processor (eighth)
  // allowed: advertising is off, analytics and the partner on; the game goes on by itself.
  json chosen = states[0]["consent"];
  EXPECT_EQ(states[0]["scene"], "MapScene");
  EXPECT_EQ(chosen["set"], true);
  EXPECT_EQ(chosen["processors"]["AppLovin Max SDK"], false);
  EXPECT_EQ(chosen["processors"]["TallyRun GmbH"], true);
  EXPECT_EQ(chosen["processors"]["Usercentrics Consent Management Platform"], true) << "essential";
  EXPECT_EQ(chosen["ads"], false);
  EXPECT_EQ(chosen["analytics"], true);
  EXPECT_EQ(chosen["tallyrun"], true);
  EXPECT_EQ(chosen["urlParameters"], "c_adv=false");
  // The last state still lists the events from before the restart. The mediation flag and the
  // first layer compared below are the first of their kind in the whole run.
  json final = states.back();
  std::vector<json> flags = ServiceCalls(final, "mediation", "setHasUserConsent");
  ASSERT_FALSE(flags.empty());
  EXPECT_GT(flags.front()["frame"].get<int>(), FirstLayerFrame(final))
      << "the mediation flags wait for consent";
  // The flag follows the refused advertising, not the mere fact that the player has answered.
  EXPECT_EQ(flags.front()["value"], false);

  // After the restart the stored choice stands: no first layer, the same answers.
  EXPECT_EQ(final["consent"]["dialog"], nullptr);
  EXPECT_EQ(final["consent"]["processors"], chosen["processors"]);
  EXPECT_EQ(final["consent"]["ads"], false);
  // The first layer was rightly shown before the restart, so only events of life 2, the launch
  // after it, are counted.
  size_t shown = 0;
  for (const json& event : ServiceCalls(final, "consentPlatform", "showFirstLayer"))
    shown += event["life"] == 2;
  EXPECT_EQ(shown, 0u);
}

TEST(SimConsent, TheRemoteValuesAreFetchedWhileConsentIsStillOpen) {
  auto server = Server(Answer(kGdprPath, R"({"body": {"useGdpr": true}})"));
  ScratchFolder scratch("sim-consent-open");
  // Five seconds of game time pass with the dialog left unanswered, so the fetch below can't be
  // owed to a choice made in the meantime.
  ProgramResult run = RunSession(scratch, {R"({"op":"wait","seconds":5})", kDump},
                                 {"--backend", server.url(), "--consent", "ask"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json state = FinalState(run.out);
  EXPECT_EQ(state["consent"]["set"], false);
  EXPECT_EQ(state["scene"], "splash") << "the game waits behind the dialog";
  EXPECT_EQ(RequestsTo(server, "/remote-config/v1/fetch"), 1u);
  for (const json& request : server.Requests()) EXPECT_EQ(request.value("query", ""), "") << request.dump();
  EXPECT_TRUE(EventsOf(state, "service").size() == 2u) << "only the platform's start and its first layer";
}

TEST(SimConsent, TheFirstLaunchShortcutToLevelOneWaitsForConsent) {
  auto server = Server(Answer(kGdprPath, R"({"body": {"useGdpr": true}})"));
  ScratchFolder scratch("sim-consent-autostart");
  std::string services = scratch / "services.json";
  // Switches on the shortcut into level one. Without this value the game would go on to the map,
  // as in the other tests, and the wait for consent would not be put to the test.
  std::ofstream(services) << R"({"remoteConfig": {"values": {"level_1_autostart": true}}})";
  ProgramResult run = RunSession(scratch, {kDump, R"({"op":"tap","object":"DenyAllButton"})", kDump},
                                 {"--backend", server.url(), "--services", services, "--consent", "ask"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> states = StateLines(run.out);
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0]["scene"], "splash");
  EXPECT_EQ(states[0]["consent"]["dialog"], "ConsentPlatformFirstLayer");
  // After the tap on DenyAllButton the game goes to PlayScene and not to MapScene: a refusal
  // counts as an answer too, and the shortcut was held back, not dropped.
  EXPECT_EQ(states[1]["scene"], "PlayScene");
  EXPECT_EQ(states[1]["consent"]["set"], true);
  EXPECT_EQ(states[1]["consent"]["ads"], false);
  EXPECT_EQ(states[1]["consent"]["analytics"], false);
}

TEST(SimConsent, NoRegimeAllowsEverythingWithoutStartingThePlatform) {
  // Both answers have to say no. With California left unanswered its rules would apply, as the
  // table of geo cases shows.
  auto server = Server(Answer(kGdprPath, R"({"body": {"useGdpr": false}})") + ", " +
                       Answer(kCaliforniaPath, R"({"body": {"isCalifornia": false}})"));
  ScratchFolder scratch("sim-consent-none");
  ProgramResult run = RunSession(scratch, {kDump}, {"--backend", server.url(), "--consent", "ask"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json state = FinalState(run.out);
  EXPECT_EQ(state["scene"], "MapScene");
  for (const char* answer : {"set", "ads", "facebook", "amazon", "tallyrun", "ate"})
    EXPECT_EQ(state["consent"][answer], true) << answer;
  EXPECT_EQ(state["consent"]["doNotSell"], false);
  // Everything is allowed by the game itself here: the platform gets no initialize call, so the
  // answers above can't come from it.
  EXPECT_TRUE(ServiceCalls(state, "consentPlatform", "initialize").empty());
}

TEST(SimConsent, APlatformThatNeverAnswersIsRetriedAfterItsTimeOutWithoutEnd) {
  auto server = Server(Answer(kGdprPath, R"({"body": {"useGdpr": true}})"));
  ScratchFolder scratch("sim-consent-stall");
  std::string services = scratch / "services.json";
  std::ofstream(services) << R"({"consentPlatform": {"neverAnswers": true}})";
  ProgramResult run = RunSession(scratch, {kDump}, {"--backend", server.url(), "--services", services});
  // The game waits on the splash for consent, so the session's guard calls the run hung.
  json state = FinalState(run.out);
  EXPECT_EQ(state["status"], "hung");
  EXPECT_EQ(state["scene"], "splash");
  EXPECT_EQ(state["consent"]["set"], false);
  std::vector<json> starts = ServiceCalls(state, "consentPlatform", "initialize");
  // Stops the test before the loop if there are too few attempts. With none or one the loop would
  // compare nothing and pass.
  ASSERT_GT(starts.size(), 10u);
  // Each attempt times out after 10 s and the next begins 1 s later.
  for (size_t k = 1; k < starts.size(); ++k)
    EXPECT_EQ(starts[k]["frame"].get<int>() - starts[k - 1]["frame"].get<int>(), 11 * 60) << k;
}

TEST(SimConsent, APlatformFailingTwiceStartsOnTheThirdAttempt) {
  auto server = Server(Answer(kGdprPath, R"({"body": {"useGdpr": true}})"));
  ScratchFolder scratch("sim-consent-fail");
  std::string services = scratch / "services.json";
  std::ofstream(services) << R"({"consentPlatform": {"initFailures": 2}})";
  ProgramResult run = RunSession(scratch, {kDump}, {"--backend", server.url(), "--services", services});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json state = FinalState(run.out);
  // Two scripted failures and the attempt that succeeds make three calls, and a fourth would mean
  // that the game went on after its success.
  EXPECT_EQ(ServiceCalls(state, "consentPlatform", "initialize").size(), 3u);
  EXPECT_EQ(state["consent"]["set"], true) << "the session accepted all by itself";
  EXPECT_EQ(state["scene"], "MapScene");
}

TEST(SimConsent, TheInHouseDialogKeepsItsAnswerAndSendsItsEventOnlyWithAnalyticsConsent) {
  // The server is shared by the cases and its requests add up over them, so the count of text
  // requests at the end is only checked as a lower bound.
  auto server = Server(Answer(kGdprPath, R"({"body": {"useGdpr": true}})"));
  struct Case {
    const char* name;
    // Both switches start in the off position: the case without taps accepts the dialog as it
    // comes up and ends with both consents refused.
    std::vector<std::string> taps;
    bool ads, analytics;
  };
  const Case cases[] = {
      {"both refused", {}, false, false},
      {"ads only", {R"({"op":"tap","object":"AdsToggleSwitch"})"}, true, false},
      {"both allowed",
       {R"({"op":"tap","object":"AdsToggleSwitch"})", R"({"op":"tap","object":"AnalyticsToggleSwitch"})"},
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder scratch("sim-consent-inhouse");
    // Changing the provider setting brings up the in-house dialog, GDPRPanel, in place of the
    // platform's first layer.
    std::string resources = ResourcesWith(scratch, {{"provider", "TallyrunGdprConsent"}});
    // The order fixes the indexes used below: state 0 shows the open dialog, 1 follows the
    // accepted answer, 2 follows the restart and 3 is the end of the run.
    std::vector<std::string> script = {kDump};
    script.insert(script.end(), c.taps.begin(), c.taps.end());
    for (const char* line :
         {R"({"op":"tap","object":"AcceptButton"})", kDump.c_str(), R"({"op":"restart"})", kDump.c_str()})
      script.push_back(line);
    ProgramResult run = RunSession(scratch, script,
                                   {"--backend", server.url(), "--consent", "ask", "--resources", resources});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<json> states = StateLines(run.out);
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0]["consent"]["dialog"], "GDPRPanel");
    for (const json& state : {states[1], states[2]}) {
      EXPECT_EQ(state["scene"], "MapScene");
      EXPECT_EQ(state["consent"]["set"], true);
      EXPECT_EQ(state["consent"]["ads"], c.ads);
      EXPECT_EQ(state["consent"]["analytics"], c.analytics);
      EXPECT_EQ(state["consent"]["dialog"], nullptr) << "the saved answer is not asked again";
    }
    // Both consents appear here, where the platform's test expects c_adv alone. The case with ads
    // only gives "c_adv=true&c_anlt=false".
    EXPECT_EQ(states[1]["consent"]["urlParameters"], std::string("c_adv=") + (c.ads ? "true" : "false") +
                                                         "&c_anlt=" + (c.analytics ? "true" : "false"));
    // The event goes out at each start of a player who answered, with analytics consent only.
    std::vector<json> events = ServiceCalls(states.back(), "analytics", "logEvent");
    // The run has two starts, the first launch and the restart, so consent to analytics gives two
    // events and a refusal gives none.
    EXPECT_EQ(events.size(), c.analytics ? 2u : 0u);
    for (const json& event : events) {
      EXPECT_EQ(event["name"], "gdpr_user_consent_stats");
      EXPECT_EQ(event["parameters"]["advertisingConsent"], c.ads ? "True" : "False");
      // This can be a fixed value because the loop has events to visit only when analytics was
      // allowed. The answers are sent as the words True and False, not as JSON booleans.
      EXPECT_EQ(event["parameters"]["analyticsConsent"], "True");
      EXPECT_EQ(event["parameters"]["pageViewed"], 1);
    }
    EXPECT_EQ(RequestsTo(server, kTextsPath) >= 1, true) << "the dialog texts come from the server";
  }
}

}  // namespace
}  // namespace e2e
