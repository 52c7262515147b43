// The controller: reading values, the order of what waits for the update, in-app defaults, and
// fetches that do not succeed at first.
#include "remote/firebase_remote_config_controller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "remote/remote_test.h"

namespace {

using remote_test::Offline;
using remote_test::Online;

// Exercises the controller through whole runs against the simulated service: typed reads, local
// overrides, callbacks waiting for the update, in-app defaults and repeated fetches. A test
// usually scripts the service, starts a run and steps until the controller reports its update; the
// outcome is then read from GetValue and from the controller's own log lines. Overrides are static
// state, so they can be set before a run begins.
class ControllerTest : public remote_test::RemoteTest {};

// Compares only the start of each line, so a varying tail does not matter. The size check comes
// first because the loop indexes both lists by the same number; when it fails it leaves this
// helper, not the calling test.
void ExpectLinesStartingWith(const std::vector<std::string>& lines, const std::vector<std::string>& starts) {
  ASSERT_EQ(lines.size(), starts.size()) << ::testing::PrintToString(lines);
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(lines[i].starts_with(starts[i])) << lines[i];
}

// One text per form a number or switch may take; "absent" is left out on purpose, as the last row
// of the table needs a key without a value.
constexpr const char* kValues = R"({"remoteConfig": {"values": {
    "text": "abc", "whole": "42", "negative": "-1", "comma": "0,5", "exponent": "1e2", "word": "many",
    "switch": "true", "spaced": " 7 "}}})";

TEST_F(ControllerTest, GetValueReadsEachTypeAndGivesTheCallersDefaultForAnAbsentKey) {
  StartRun(kValues, Online());
  ASSERT_TRUE(StepUntil(FirebaseRemoteConfigController::IsUpdated));
  // The expected readings of one text as six types. A key that exists but cannot be read as the
  // type gives zero or false, not the caller's default: "many" read as int is 0, although the call
  // passes -5.
  const struct {
    const char* key;
    std::string text;
    int whole;
    float real;
    bool flag;
    int64_t longWhole;
    double longReal;
  } cases[] = {
      {"text", "abc", 0, 0, false, 0, 0},
      {"whole", "42", 42, 42, false, 42, 42},
      {"negative", "-1", -1, -1, false, -1, -1},
      // The float reading takes a decimal comma; the service's own double reading does not.
      {"comma", "0,5", 0, 0.5f, false, 0, 0},
      {"exponent", "1e2", 0, 100, false, 0, 100},
      {"word", "many", 0, 0, false, 0, 0},
      {"switch", "true", 0, 0, true, 0, 0},
      {"spaced", " 7 ", 7, 7, false, 7, 7},
      {"absent", "default", -5, 2.5f, true, -6, 3.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(FirebaseRemoteConfigController::GetValue<std::string>(c.key, "default"), c.text);
    // The defaults passed here are non-zero and true, so a fallback to the default can be told
    // from an unreadable text, which gives 0 or false.
    EXPECT_EQ(FirebaseRemoteConfigController::GetValue<int>(c.key, -5), c.whole);
    EXPECT_EQ(FirebaseRemoteConfigController::GetValue<float>(c.key, 2.5f), c.real);
    EXPECT_EQ(FirebaseRemoteConfigController::GetValue<bool>(c.key, true), c.flag);
    EXPECT_EQ(FirebaseRemoteConfigController::GetValue<int64_t>(c.key, -6), c.longWhole);
    EXPECT_EQ(FirebaseRemoteConfigController::GetValue<double>(c.key, 3.5), c.longReal);
  }
}

TEST_F(ControllerTest, ALocalOverrideWinsOverTheFetchedValueAndIsCheckedAgainstTheKeysType) {
  // The rows run in order against the same static overrides. Two keys come twice: first with a
  // text that is taken, then with one that is refused. An empty text is taken for max_placement
  // but refused for level_1_more_moves, which wants true or false.
  const struct {
    const char* key;
    const char* text;
    std::vector<const char*> refusalMentions;  // empty: taken
  } cases[] = {
      {"first_inter_delay", "-1", {}},
      {"hint_delay", "0,5", {}},
      {"early_interstitial_delay", "-3", {}},
      {"max_placement", "", {}},
      {"rotate_levels", "1", {}},
      {"wind", "3", {"wind", "rotate_levels", "hint_delay"}},
      {"early_interstitial_delay", "2.5", {"early_interstitial_delay", "a whole number", "2.5"}},
      {"hint_delay", "soon", {"hint_delay", "a number"}},
      {"level_1_more_moves", "", {"level_1_more_moves", "true or false"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.text);
    std::optional<std::string> refused = FirebaseRemoteConfigController::SetLocalOverride(c.key, c.text);
    EXPECT_EQ(refused.has_value(), !c.refusalMentions.empty()) << refused.value_or("");
    // A refusal must name the key and what was expected; for the key "wind", which is not known,
    // it must also mention existing keys.
    for (const char* word : c.refusalMentions) EXPECT_NE(refused.value_or("").find(word), std::string::npos);
  }

  StartRun(R"({"remoteConfig": {"values": {"first_inter_delay": "20", "rotate_levels": "false"}}})",
           Online());
  ASSERT_TRUE(StepUntil(FirebaseRemoteConfigController::IsUpdated));
  // The service delivers 20, yet the override -1 is read; likewise "1" reads as true over the
  // fetched "false".
  EXPECT_EQ(FirebaseRemoteConfigController::GetValue<float>("first_inter_delay", 0), -1);
  EXPECT_TRUE(FirebaseRemoteConfigController::GetValue<bool>("rotate_levels", false));
  // The refused "soon" and "2.5" have not disturbed the overrides taken earlier: "0,5" still reads
  // as 0.5 and "-3" as -3.
  EXPECT_EQ(FirebaseRemoteConfigController::GetValue<float>("hint_delay", 5), 0.5f);
  EXPECT_EQ(FirebaseRemoteConfigController::GetValue<int>("early_interstitial_delay", 30), -3);
}

TEST_F(ControllerTest, WaitingActionsRunAfterTheSubscribersOnceAndLaterOnesAtOnce) {
  FirebaseRemoteConfigController& controller = StartRun(kValues, Online());
  std::vector<std::string> ran;
  controller.onUpdated.Add([&] { ran.push_back("subscriber"); });
  controller.ExecuteWhenInited([&] { ran.push_back("first"); });
  // An empty function is accepted and must be passed over, since calling an empty std::function
  // throws.
  controller.ExecuteWhenInited({});
  controller.ExecuteWhenInited([&] { ran.push_back("second"); });

  // Stops at the first entry, so the next check also requires subscriber and waiting actions to
  // run within the same step.
  ASSERT_TRUE(StepUntil([&] { return !ran.empty(); }));
  EXPECT_EQ(ran, (std::vector<std::string>{"subscriber", "first", "second"}));
  EXPECT_TRUE(FirebaseRemoteConfigController::IsUpdated());

  controller.ExecuteWhenInited([&] { ran.push_back("after"); });
  EXPECT_EQ(ran.back(), "after") << "once updated, an action runs at once";
  StepFor(2);
  // Three entries from the update and one from the late action make 4; a second announcement
  // during these 2 s would add more.
  EXPECT_EQ(ran.size(), 4u) << "the subscribers are told once";
  // The time is the fixture's starting clock, 1,700,000,000 Unix seconds, which is 22:13:20.
  ExpectLinesStartingWith(
      ControllerLines(),
      {"Initialize Firebase", "RemoteConfig configured and ready!", "Fetch completed successfully!",
       "Data loaded! (last fetch time 2023-11-14 22:13:20", "Firebase Remote config updated"});
}

// Counts what the controller hands over as in-app defaults.
class CountingService : public SimulatedRemoteConfigService {
 public:
  using SimulatedRemoteConfigService::SimulatedRemoteConfigService;
  // Stores a copy before passing the call on, so each entry shows the defaults as they stood at
  // that call and the simulated service still works as usual.
  RemoteConfigTask SetDefaultsAsync(const RemoteDefaults& given) override {
    sent.push_back(given);
    return SimulatedRemoteConfigService::SetDefaultsAsync(given);
  }
  std::vector<RemoteDefaults> sent;
};

TEST_F(ControllerTest, AddDefaultSendsTheDefaultsOnlyForANewKeyWhenAsked) {
  NewRun();
  // Built here rather than by StartRun, which makes its own service; the test keeps a shared
  // pointer to read what was sent.
  auto service = std::make_shared<CountingService>(NimboKit::ServicesScript());
  StartRemoteConfig(service, Offline());
  FirebaseRemoteConfigController& controller = *FirebaseRemoteConfigController::instance();

  // Only the first call sends: the second repeats "a", and the third adds "b" without asking for
  // it to be applied.
  controller.AddDefault("a", "1", true);
  controller.AddDefault("a", "2", true);
  controller.AddDefault("b", false, false);
  ASSERT_EQ(service->sent.size(), 1u) << "an existing key sends nothing, a new one without isApply neither";
  EXPECT_EQ(service->sent[0], (RemoteDefaults{{"a", std::string("1")}}));

  controller.AddDefault("c", "x", true);
  ASSERT_EQ(service->sent.size(), 2u);
  // The whole set goes out again, not just the new key, so "b" reaches the service now although
  // its own call sent nothing.
  EXPECT_EQ(service->sent[1],
            (RemoteDefaults{{"a", std::string("1")}, {"b", false}, {"c", std::string("x")}}));
  world_->Step();
  // The first value given for "a" stands; the later "2" was dropped.
  EXPECT_EQ(FirebaseRemoteConfigController::GetValue<std::string>("a", ""), "1");
  EXPECT_FALSE(FirebaseRemoteConfigController::GetValue<bool>("b", true));
}

TEST_F(ControllerTest, AFetchThatDoesNotSucceedIsTriedAgainAfterABackOff) {
  // Both windows follow from the delays. A throttle of 30 s from 22:13:20 ends at 22:13:50, so the
  // update falls between 29 and 32 s. Two failures wait 5 s and then 10 s, so the third fetch
  // comes at about 15 s, between 14 and 17.
  const struct {
    const char* name;
    const char* section;
    std::vector<std::string> lines;  // the starts of the controller's lines about fetches, in order
    double notBefore;                // game seconds after start without an update
    double updatedBy;
  } cases[] = {
      {"throttled until 30 s after the first fetch",
       R"({"throttleSeconds": 30, "values": {"k": "v"}})",
       {"Fetch encountered an error.", "Fetch throttled until 2023-11-14 22:13:50",
        "Fetch completed successfully!"},
       29,
       32},
      {"two failures, retried after 5 s and 10 s",
       R"({"fetchFailures": 2, "values": {"k": "v"}})",
       {"Fetch encountered an error.", "Fetch failed for unknown reason", "Fetch encountered an error.",
        "Fetch failed for unknown reason", "Fetch completed successfully!"},
       14,
       17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture lasts for the whole test, so without this the second case would also count the
    // first one's lines.
    log_.Clear();
    StartRun(std::string(R"({"remoteConfig": )") + c.section + "}", Online());
    EXPECT_FALSE(StepUntil(FirebaseRemoteConfigController::IsUpdated, c.notBefore));
    // Time runs on from the check above, so only the rest of the window is given: 32 - 29 = 3 s
    // for the throttled case.
    EXPECT_TRUE(StepUntil(FirebaseRemoteConfigController::IsUpdated, c.updatedBy - c.notBefore));
    std::vector<std::string> fetchLines;
    for (const std::string& line : ControllerLines())
      if (line.starts_with("Fetch")) fetchLines.push_back(line);
    ExpectLinesStartingWith(fetchLines, c.lines);
    EXPECT_EQ(FirebaseRemoteConfigController::GetValue<std::string>("k", ""), "v");
  }
}

}  // namespace
