// Ads in crumblix-sim session against a real crumblix-devserver: the order of the service
// start-up chain, where the ad-unit identifiers come from, and rewarded videos answered by the
// simulated mediation service from its own thread.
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

// The backend is asked here first; the file at kFallbackPath comes into play when this request
// fails or its reply is not JSON.
const std::string kAdUnitsPath = "/brightloop/users/adUnitIdsByGoogleAdId";
const std::string kFallbackPath = "/public-brightloop/conf/default_ad_unit_ids_com.crumblix.game.json";
// Each dump adds one state to the output. The run ends with one more, which is why the tests
// expect one state more than they have dumps.
const std::string kDump = R"({"op":"dump"})";
// Long enough for the start-up chain to finish: the first test finds the ads initialized and a
// rewarded video loaded after it.
const std::string kWait = R"({"op":"wait","seconds":20})";

// `paths` is the inside of the JSON object, without its braces, so several entries are joined with
// commas and an empty string scripts no path at all.
test_support::DevserverProcess Server(const std::string& paths) {
  return test_support::DevserverProcess(
      CRUMBLIX_DEVSERVER_BINARY,
      test_support::DevserverOptions().WithScript(R"({"paths": {)" + paths + "}}"));
}

// Adds the backend's address and, when `services` is not empty, a services file to the general
// e2e::RunSession. An empty `services` leaves the option out altogether.
ProgramResult RunSession(const ScratchFolder& scratch, const std::vector<std::string>& script,
                         const test_support::DevserverProcess& server, const std::string& services = "") {
  std::vector<std::string> arguments = {"--backend", server.url()};
  if (!services.empty()) {
    std::string servicesFile = scratch / "services.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // sim reads it.
    std::ofstream(servicesFile) << services;
    arguments.push_back("--services");
    arguments.push_back(servicesFile);
  }
  // The qualified name picks the function declared directly in e2e, not this one in the unnamed
  // namespace.
  return e2e::RunSession(scratch, script, arguments);
}

// The trace's service calls as "service.call", in order.
std::vector<std::string> Calls(const json& state) {
  // Every service event gives exactly one entry, with an empty text for a missing key, so an index
  // into this list also fits the list from EventsOf. The start-up test relies on that.
  std::vector<std::string> calls;
  for (const json& event : EventsOf(state, "service"))
    calls.push_back(event.value("service", "") + "." + event.value("call", ""));
  return calls;
}

// Gives -1 when the call is absent. A plain "less than" check would accept that as "earlier", so
// callers first assert that the index is at least 0.
ptrdiff_t IndexOf(const std::vector<std::string>& calls, const std::string& call, size_t from = 0) {
  for (size_t i = from; i < calls.size(); ++i)
    if (calls[i] == call) return static_cast<ptrdiff_t>(i);
  return -1;
}

// Compares the path alone; the query string is a separate field of the request.
std::vector<json> RequestsTo(const test_support::DevserverProcess& server, const std::string& path) {
  std::vector<json> found;
  for (const json& request : server.Requests())
    if (request.value("path", "") == path) found.push_back(request);
  return found;
}

// The consent flags are sent twice in this chain: once before the pre-bid service and again
// between it and the mediation service's start. The first half of the test checks that order, the
// second half what the backend was asked and which identifiers came of it.
TEST(SimAds, TheStartUpChainRunsInOrderAndTellsTheServiceTheAdsConsent) {
  auto server = Server("");
  ScratchFolder scratch("sim-ads-chain");
  ProgramResult run = RunSession(scratch, {kWait, kDump}, server);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json state = FinalState(run.out);
  std::vector<std::string> calls = Calls(state);

  const ptrdiff_t consent = IndexOf(calls, "mediation.setHasUserConsent");
  const ptrdiff_t preBid = IndexOf(calls, "preBid.initialize");
  const ptrdiff_t start = IndexOf(calls, "mediation.initializeSdk");
  const ptrdiff_t social = IndexOf(calls, "social.init");
  ASSERT_GE(consent, 0) << "consent tells the mediation service its flags";
  EXPECT_LT(consent, preBid) << "consent before the pre-bid service";
  EXPECT_LT(preBid, start) << "pre-bid before the mediation service";
  EXPECT_LT(start, social) << "the social SDK last";
  // Searching from the pre-bid call on skips the earlier consent call. Had pre-bid been missing,
  // its -1 would become a huge start index, nothing would be found and the next assertion would
  // stop the test.
  const ptrdiff_t chainConsent = IndexOf(calls, "mediation.setHasUserConsent", static_cast<size_t>(preBid));
  ASSERT_GE(chainConsent, 0);
  EXPECT_LT(chainConsent, start);
  // The position in `calls` is used on the events themselves, to read the value that was sent.
  EXPECT_EQ(EventsOf(state, "service")[static_cast<size_t>(chainConsent)]["value"], state["consent"]["ads"])
      << "the service is started with the player's ads consent";

  std::vector<json> requests = RequestsTo(server, kAdUnitsPath);
  // One request is enough when the backend answers; a repeat would fail here.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0]["authorizationMatched"]);
  EXPECT_NE(requests[0]["query"].get<std::string>().find("packageId=com.crumblix.game"), std::string::npos);
  EXPECT_EQ(state["ads"]["initialized"], true);
  EXPECT_EQ(state["ads"]["rewarded"]["identifier"], "devserver-rewarded");
  EXPECT_EQ(state["ads"]["rewarded"]["status"], "loaded");
}

// Each case scripts the backend path and, where it matters, the static file, then asks for a
// rewarded video to see whether the resulting identifier can be used.
TEST(SimAds, AdUnitIdentifiersFallBackToTheStaticFileThenToTheAuthoredOnes) {
  struct Case {
    const char* name;
    std::string paths;
    std::string rewarded, interstitial;
    bool fileAsked;
  };
  const std::string fails = R"({"status": 500})";
  const std::string file =
      R"({"body": {"banner_ad_unit_id": "file-banner", "interstitial_ad_unit_id": "file-inter",
                               "rewarded_ad_unit_id": "file-rewarded"}})";
  // The fallback replaces a failed answer as a whole and does not fill gaps in a good one. In the
  // last case the reply is valid but lacks the rewarded key, so the rewarded identifier stays
  // empty, the interstitial one is "i" and the static file is not asked for.
  const Case cases[] = {
      {"backend fails: the static file",
       "\"" + kAdUnitsPath + "\": " + fails + ", \"" + kFallbackPath + "\": " + file, "file-rewarded",
       "file-inter", true},
      {"both fail: the authored identifiers",
       "\"" + kAdUnitsPath + "\": " + fails + ", \"" + kFallbackPath + "\": " + fails,
       "sim-rewarded-authored", "sim-inter-authored", true},
      {"not JSON: as a failure",
       "\"" + kAdUnitsPath + "\": {\"body\": \"<html>\"}, \"" + kFallbackPath + "\": " + file,
       "file-rewarded", "file-inter", true},
      {"a reply without the rewarded key leaves that unit without identifier",
       "\"" + kAdUnitsPath + R"(": {"body": {"banner_ad_unit_id": "b", "interstitial_ad_unit_id": "i"}})", "",
       "i", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case keeps one case's requests out of the next one's count.
    auto server = Server(c.paths);
    ScratchFolder scratch("sim-ads-fallback");
    ProgramResult run = RunSession(
        scratch, {kWait, R"({"op":"ads","show":"rewarded"})", R"({"op":"wait","seconds":8})", kDump}, server);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json ads = FinalState(run.out)["ads"];
    EXPECT_EQ(ads["rewarded"]["identifier"], c.rewarded);
    EXPECT_EQ(ads["interstitial"]["identifier"], c.interstitial);
    std::vector<json> fileRequests = RequestsTo(server, kFallbackPath);
    // Checks both directions: the file is asked for when it is needed and left alone when it is
    // not.
    EXPECT_EQ(!fileRequests.empty(), c.fileAsked);
    for (const json& request : fileRequests) EXPECT_FALSE(request["authorization"]) << "the file is public";
    // The request is answered once either way: true with an identifier, false when the unit has
    // none.
    const json expectedAnswers = c.rewarded.empty() ? json::array({false}) : json::array({true});
    EXPECT_EQ(ads["rewardedAnswers"], expectedAnswers);
  }
}

TEST(SimAds, RewardedOutcomesComeOnceEach) {
  auto server = Server("");
  ScratchFolder scratch("sim-ads-rewarded");
  const std::string rewarded = R"({"op":"ads","show":"rewarded"})";
  const std::string watch = R"({"op":"wait","seconds":12})";
  // The three outcomes in the services file are used in order, one for each request. The 12
  // seconds after each request let that video end before the next is asked for.
  ProgramResult run =
      RunSession(scratch, {kWait, rewarded, watch, rewarded, watch, rewarded, watch, kDump}, server,
                 R"({"ads": {"rewarded": {"shows": ["closed", "watched", "displayFailed"]}}})");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json ads = FinalState(run.out)["ads"];
  EXPECT_EQ(ads["rewardedAnswers"], json::array({false, true, false}))
      << "closed early: no reward; watched: the reward once; display failed: false once";
  // The failed display counts as a show too, hence 3 and not 2.
  EXPECT_EQ(ads["rewarded"]["shows"], 3);
}

// The interstitial on resume is asked two frames after a return; a second return one frame
// after the first (a quick app switch) adds no request of its own.
TEST(SimAds, EachReturnToTheGameAsksForOneInterstitial) {
  auto server = Server("");
  ScratchFolder scratch("sim-ads-resume");
  const std::string away = R"({"op":"away","seconds":30})";
  const std::string awayTwice = R"({"op":"away","seconds":30,"times":2})";
  // The first two absences add one request each. The last step returns twice, yet the count goes
  // from 2 to 3 and not to 4.
  ProgramResult run = RunSession(scratch, {kWait, away, kDump, away, kDump, awayTwice, kDump}, server);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> states = StateLines(run.out);
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[0]["ads"]["resumeRequests"], 1);
  EXPECT_EQ(states[1]["ads"]["resumeRequests"], 2);
  EXPECT_EQ(states[2]["ads"]["resumeRequests"], 3);
}

TEST(SimAds, TheBackendsEarlyInterstitialShowsOnceBeforeTheIntervalsWouldAllowOne) {
  struct Case {
    const char* name;
    std::string answer;
    int shows;
  };
  const Case cases[] = {
      {"asked for", R"({"body": {"show": true}})", 1},
      {"not asked for", R"({"body": {"show": false}})", 0},
      {"not JSON", R"({"body": "yes"})", 0},
  };
  // The dumps fall at 50 s and 110 s, one on each side of the 60 s first delay. In the cases
  // without an early interstitial the count is still 0 at 110 s, so passing the delay does not
  // show an ad by itself.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto server = Server("\"/get/shouldShowEarlyInterstitial\": " + c.answer);
    ScratchFolder scratch("sim-ads-early");
    ProgramResult run = RunSession(
        scratch, {R"({"op":"wait","seconds":50})", kDump, R"({"op":"wait","seconds":60})", kDump}, server);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<json> states = StateLines(run.out);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]["ads"]["earlyShown"], c.shows == 1);
    EXPECT_EQ(states[0]["ads"]["interstitial"]["shows"], c.shows) << "before the first delay of 60 s";
    EXPECT_EQ(states[1]["ads"]["interstitial"]["shows"], c.shows) << "shown once only";
    // The backend is asked once in every case, even when its answer is no use.
    EXPECT_EQ(RequestsTo(server, "/get/shouldShowEarlyInterstitial").size(), 1u);
  }
}

// Waits to a moment of game time and dumps the state there.
std::vector<std::string> DumpAt(double seconds) {
  // `until` names a point in time, where `seconds` in the other scripts is a duration, so an ad
  // shown between two dumps does not shift the later ones.
  return {json{{"op", "wait"}, {"until", seconds}}.dump(), kDump};
}

// The authored interstitial allows its first ad 60 s after start and later ones 90 s after the
// end of the last ad, a rewarded video included; every watched ad here lasts 35 s. The backend
// asks for no early interstitial, which would start the clock over.
TEST(SimAds, IntervalsCountFromTheEndOfTheLastAdInGameTime) {
  // A moment of game time and whether an interstitial may be shown then.
  struct Check {
    double at;
    bool allowed;
  };
  struct Case {
    const char* name;
    bool rewardedAt115;  // a rewarded video from 115 s to 150 s
    std::string remote;  // the remote configuration section
    std::vector<Check> checks;
  };
  // The first ad is asked for at 60 s and ends at 95 s, so the next is due at 185 s: refused at
  // 184.5, allowed at 185.5. A rewarded video from 115 s to 150 s moves that to 240 s. With the
  // remote delay of 45 s it would be due at 140 s, but 141 s is still refused because the update
  // has not come yet; at 160 s it has, and 65 s have passed since the ad.
  const Case cases[] = {
      {"interstitial only", false, "{}", {{184.5, false}, {185.5, true}}},
      {"a rewarded video moves the next one", true, "{}", {{185.5, false}, {239.5, false}, {240.5, true}}},
      {"a remote delay of 45 s counts only after the update",
       false,
       R"({"values": {"inter_delay": 45}, "throttleSeconds": 150})",
       {{141, false}, {160, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto server = Server(R"("/get/shouldShowEarlyInterstitial": {"body": {"show": false}})");
    ScratchFolder scratch("sim-ads-intervals");
    // The script must run in order of time: dumps at 59 s and 60 s, the interstitial, a dump at
    // 115 s, the optional video, then the case's checks.
    std::vector<std::string> script = DumpAt(59);
    for (const std::string& line : DumpAt(60)) script.push_back(line);
    script.push_back(R"({"op":"ads","show":"interstitial"})");
    for (const std::string& line : DumpAt(115)) script.push_back(line);
    if (c.rewardedAt115) script.push_back(R"({"op":"ads","show":"rewarded"})");
    for (const Check& check : c.checks)
      for (const std::string& line : DumpAt(check.at)) script.push_back(line);
    ProgramResult run = RunSession(scratch, script, server,
                                   R"({"ads": {"showSeconds": 35}, "remoteConfig": )" + c.remote + "}");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<json> states = StateLines(run.out);
    // Three fixed dumps, one for each check, and the state at the end of the run. The checks
    // therefore start at states[3].
    ASSERT_EQ(states.size(), 3 + c.checks.size() + 1);
    EXPECT_EQ(states[0]["ads"]["intervals"]["interstitialAllowed"], false) << "refused at 59 s";
    EXPECT_EQ(states[1]["ads"]["intervals"]["interstitialAllowed"], true) << "allowed at 60 s";
    const json& afterFirst = states[2]["ads"];
    EXPECT_EQ(afterFirst["interstitial"]["shows"], 1);
    EXPECT_NEAR(afterFirst["intervals"]["lastAdEnded"].get<double>(), 95, 0.1) << "closed at 95 s";
    for (size_t i = 0; i < c.checks.size(); ++i) {
      const json& intervals = states[3 + i]["ads"]["intervals"];
      // Confirms that the dump was taken at the intended moment, since the checks lie only half a
      // second from the limit.
      EXPECT_NEAR(intervals["seconds"].get<double>(), c.checks[i].at, 0.02);
      EXPECT_EQ(intervals["interstitialAllowed"], c.checks[i].allowed) << "at " << c.checks[i].at << " s";
    }
    if (c.rewardedAt115) {
      EXPECT_EQ(states.back()["ads"]["rewardedAnswers"], json::array({true}));
      EXPECT_NEAR(states.back()["ads"]["intervals"]["lastAdEnded"].get<double>(), 150, 0.1);
    }
    // This holds for the remote case alone, whose two checks at 141 s and 160 s are states[3] and
    // states[4].
    if (!c.remote.empty() && c.remote != "{}") {
      EXPECT_EQ(states[3]["ads"]["intervals"]["remoteUpdated"], false) << "46 s after the ad, still 90 s";
      EXPECT_EQ(states[4]["ads"]["intervals"]["remoteUpdated"], true);
    }
  }
}

// A return after more than 30 minutes away asks the backend again, but the early interstitial
// stays once per run: both returns below show the same number of interstitials (the one on resume).
TEST(SimAds, ALongAbsenceRefreshesTheEarlyAnswerWithoutASecondEarlyInterstitial) {
  struct Case {
    const char* name;
    int minutesAway;
    size_t requests;
  };
  // The two absences lie a minute on either side of the 30-minute limit, so they differ in the
  // number of backend requests: 1 and 2.
  const Case cases[] = {{"29 minutes", 29, 1}, {"31 minutes", 31, 2}};
  // Collected over both cases and compared at the end: a second early interstitial would make the
  // longer absence show one more.
  std::vector<int> shows;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto server = Server(R"("/get/shouldShowEarlyInterstitial": {"body": {"show": true}})");
    ScratchFolder scratch("sim-ads-early-refocus");
    const std::string away = json{{"op", "away"}, {"seconds", c.minutesAway * 60}}.dump();
    ProgramResult run = RunSession(scratch, {R"({"op":"wait","seconds":50})", away, kWait, kDump}, server);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json ads = FinalState(run.out)["ads"];
    EXPECT_EQ(ads["earlyShown"], true);
    EXPECT_EQ(RequestsTo(server, "/get/shouldShowEarlyInterstitial").size(), c.requests);
    shows.push_back(ads["interstitial"]["shows"].get<int>());
  }
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[0], shows[1]) << "no second early interstitial";
}

// A copy of the game's resources (links) whose level 1 cannot be won in its two moves.
std::string ResourcesWithALosingLevel(const ScratchFolder& scratch) {
  namespace fs = std::filesystem;
  fs::path root = scratch / "resources";
  fs::create_directories(root / "Levels");
  // Levels is left out here and made as a real folder above. If it were a link, writing the
  // changed level would go through it into the shipped resources.
  for (const auto& entry : fs::directory_iterator(kResources))
    if (entry.path().filename() != "Levels")
      fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  // 1.json gets no link for the same reason: opening a link for writing would overwrite the
  // shipped file.
  for (const auto& entry : fs::directory_iterator(fs::path(kResources) / "Levels"))
    if (entry.path().filename() != "1.json")
      fs::create_symlink(entry.path(), root / "Levels" / entry.path().filename());
  std::ifstream in(fs::path(kResources) / "Levels" / "1.json");
  json level = json::parse(in);
  // The level file keeps its properties as an object of texts, so the numbers are written as
  // strings.
  level["properties"]["moves"] = "2";
  level["properties"]["target_1"] = "2,300,5";
  std::ofstream(root / "Levels" / "1.json") << level.dump();
  return root.string();
}

TEST(SimAds, ALostLevelGoesOnWithFiveMovesOnlyAfterAWatchedVideo) {
  struct Case {
    const char* outcome;
    int movesAfter;
    size_t popupsAfter;
  };
  // Both runs play the same script and differ in the video's outcome alone. Watched, the popup
  // goes and the board has 5 moves; closed early, the board stays at 0 moves with the popup still
  // open.
  for (const Case& c : {Case{"watched", 5, 0}, Case{"closed", 0, 1}}) {
    SCOPED_TRACE(c.outcome);
    auto server = Server("");
    ScratchFolder scratch("sim-ads-lose");
    std::vector<std::string> all = {"session",
                                    "--script",
                                    scratch / "session.jsonl",
                                    "--data-dir",
                                    scratch / "data",
                                    "--backend",
                                    server.url(),
                                    "--resources",
                                    ResourcesWithALosingLevel(scratch),
                                    "--set",
                                    "remote.continue_per_round=2",
                                    "--services",
                                    scratch / "services.json"};
    // Puts the outcome into the list of shows, for example ["watched"]. The argument list above
    // only names this file and the script, so both have to be written before RunProgram starts the
    // sim.
    std::ofstream(scratch / "services.json")
        << R"({"ads": {"rewarded": {"shows": [")" << c.outcome << R"("]}}})";
    // The script has one JSON object to a line, which is why each command is followed by its own
    // line break. The first dump comes after autoplay has used up the moves, the second 8 seconds
    // after the video was asked for.
    std::ofstream(scratch / "session.jsonl") << R"({"op":"wait","seconds":20})"
                                                "\n"
                                             << R"({"op":"tap","object":"Level1"})"
                                                "\n"
                                             << R"({"op":"tap","object":"PlayButton"})"
                                                "\n"
                                             << R"({"op":"autoplay"})"
                                                "\n"
                                             << kDump << "\n"
                                             << R"({"op":"tap","object":"VideoButton"})"
                                                "\n"
                                             << R"({"op":"wait","seconds":8})"
                                                "\n"
                                             << kDump << "\n";
    ProgramResult run = RunProgram(kSim, all);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<json> states = StateLines(run.out);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]["popups"], json::array({"LosePopup(Clone)"}));
    // The level's own two moves are spent by now, so a 5 here comes entirely from the video.
    EXPECT_EQ(states[1]["board"]["moveLeft"], c.movesAfter);
    EXPECT_EQ(states[1]["popups"].size(), c.popupsAfter);
    // A video closed early was shown all the same, so the count is 1 in both cases.
    EXPECT_EQ(states[1]["ads"]["rewarded"]["shows"], 1);
  }
}

// The window's way: every ad is the full-screen stand-in, which the player closes with its
// button. The backend's early interstitial covers the lose popup first (closed once its 5 s
// countdown ran out); then only a video watched to the end of its countdown gives the five moves.
TEST(SimAds, ALostLevelGoesOnWithFiveMovesWhenThePlayerWatchesTheStandInToItsEnd) {
  struct Case {
    const char* name;
    double closeAfter;  // seconds after the video opened (its countdown is 5 s)
    int movesAfter;
    size_t popupsAfter;
  };
  for (const Case& c : {Case{"watched", 6.5, 5, 0}, Case{"closed early", 1.5, 0, 1}}) {
    SCOPED_TRACE(c.name);
    auto server = Server("");
    ScratchFolder scratch("sim-ads-lose-window");
    // No outcomes are scripted here: when the script taps CloseAdButton decides whether the video
    // counts as watched.
    std::ofstream(scratch / "services.json") << R"({"ads": {"standIns": true}})";
    // CloseAdButton is tapped twice, first for the early interstitial after 6 s and then for the
    // video. The half second before the middle dump is already part of closeAfter, so the last
    // wait is 6 s or 1 s and the video closes 6.5 s or 1.5 s after it opened, on either side of
    // its countdown.
    const std::vector<std::string> script = {R"({"op":"wait","seconds":20})",
                                             R"({"op":"tap","object":"Level1"})",
                                             R"({"op":"tap","object":"PlayButton"})",
                                             R"({"op":"autoplay"})",
                                             kDump,
                                             R"({"op":"wait","seconds":6})",
                                             R"({"op":"tap","object":"CloseAdButton"})",
                                             R"({"op":"wait","seconds":1})",
                                             R"({"op":"tap","object":"VideoButton"})",
                                             R"({"op":"wait","seconds":0.5})",
                                             kDump,
                                             json{{"op", "wait"}, {"seconds", c.closeAfter - 0.5}}.dump(),
                                             R"({"op":"tap","object":"CloseAdButton"})",
                                             R"({"op":"wait","seconds":3})",
                                             kDump};
    std::ofstream lines(scratch / "session.jsonl");
    for (const std::string& line : script) lines << line << "\n";
    // Closing writes out what is still buffered; without it the sim could read a script that is
    // cut short.
    lines.close();
    ProgramResult run =
        RunProgram(kSim, {"session", "--script", scratch / "session.jsonl", "--data-dir", scratch / "data",
                          "--backend", server.url(), "--resources", ResourcesWithALosingLevel(scratch),
                          "--set", "remote.continue_per_round=2", "--services", scratch / "services.json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<json> states = StateLines(run.out);
    // Three dumps and the final state: before the early interstitial is closed, while the video
    // runs, and after it was closed.
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0]["popups"], json::array({"LosePopup(Clone)"}));
    EXPECT_EQ(states[0]["ads"]["standIn"], true) << "the early interstitial over the lose popup";
    EXPECT_EQ(states[1]["ads"]["standIn"], true) << "the video is on screen";
    EXPECT_EQ(states[1]["ads"]["rewarded"]["status"], "showing");
    EXPECT_EQ(states[2]["ads"]["standIn"], false) << "closed by its button";
    EXPECT_EQ(states[2]["board"]["moveLeft"], c.movesAfter);
    EXPECT_EQ(states[2]["popups"].size(), c.popupsAfter);
  }
}

// The player accepts consent at once while the VPN check is still undecided (its first answer
// is a server error; the second, after Try Again, lets the player in): the ads chain waits at
// its first gate all the while and starts the service only after the check passed.
TEST(SimAds, ConsentGivenBeforeTheVpnResultStillWaitsForTheVpnResult) {
  // The sequence answers the first request with status 500 and the second with a valid user, so
  // the check cannot pass before it is tried again.
  test_support::DevserverProcess server(
      CRUMBLIX_DEVSERVER_BINARY,
      test_support::DevserverOptions().WithScript(
          R"({"paths": {"/c/s": {"sequence": [{"status": 500}, {"body": {"isValidUser": true}}]}}})"));
  ScratchFolder scratch("sim-ads-vpn-wait");
  // The first dump is taken after 40 s, before the native button is pressed, and the second 20 s
  // after the press. They show the chain on both sides of the gate.
  ProgramResult run = RunSession(scratch,
                                 {R"({"op":"wait","seconds":40})", kDump, R"({"op":"native","button":0})",
                                  R"({"op":"wait","seconds":20})", kDump},
                                 server, R"({"networkInterfaces": {"names": ["lo", "wlan0", "tun0"]}})");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> states = StateLines(run.out);
  ASSERT_EQ(states.size(), 3u);
  const json& waiting = states[0];
  EXPECT_EQ(waiting["consent"]["set"], true) << "consent came first";
  EXPECT_EQ(waiting["vpn"]["isTestPassed"], false);
  EXPECT_EQ(waiting["ads"]["initialized"], false) << "40 s on, still at the VPN gate";
  const json& passed = states[1];
  EXPECT_EQ(passed["vpn"]["isTestPassed"], true);
  EXPECT_EQ(passed["ads"]["initialized"], true);
  // The trace of the whole run: the chain's later steps all come after the first dump.
  const int waitedTo = waiting["frame"].get<int>();
  // Keeps the first consent call only. The chain sends the flags again later, and that later frame
  // would break the comparison below.
  int consentFrame = -1;
  for (const json& event : EventsOf(states.back(), "service")) {
    const std::string call = event.value("service", "") + "." + event.value("call", "");
    if (call == "mediation.setHasUserConsent" && consentFrame < 0) consentFrame = event["frame"].get<int>();
    if (call == "preBid.initialize" || call == "mediation.initializeSdk") {
      // Strictly later than the dump's frame, so neither step can have run while the check was
      // undecided.
      EXPECT_GT(event["frame"].get<int>(), waitedTo) << call;
    }
  }
  // Without this, a missing consent call would leave -1 and still pass the next check.
  EXPECT_GE(consentFrame, 0);
  EXPECT_LT(consentFrame, waitedTo) << "the consent flags went out long before";
}

// The dark strip behind banners shows once the service started, banner or not (the settings
// keep it always), and the screen keeps the banner's 50 pixels clear; the companion's banner
// shows over it.
TEST(SimAds, TheDarkStripBehindTheBannerShowsAndTheScreenKeepsItsHeightClear) {
  auto server = Server("");
  ScratchFolder scratch("sim-ads-overlay");
  // The first dump comes at 8 s and the second at 28 s, when the companion's banner is on screen.
  ProgramResult run = RunSession(scratch, {R"({"op":"wait","seconds":8})", kDump, kWait, kDump}, server);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> states = StateLines(run.out);
  ASSERT_EQ(states.size(), 3u);
  // Looks at the strip alone and not at the banner's status, since the strip must not depend on a
  // banner being there.
  EXPECT_EQ(states[0]["ads"]["bannerOverlay"]["visible"], true);
  const json& later = states[1]["ads"];
  EXPECT_EQ(later["banner"]["status"], "showing") << "the companion's banner";
  EXPECT_EQ(later["bannerOverlay"]["visible"], true);
  EXPECT_EQ(later["bannerOverlay"]["bannerHeight"], 50);
}

}  // namespace
}  // namespace e2e
