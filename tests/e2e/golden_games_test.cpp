// Golden games: short scripted games on shipped levels whose whole final state and event trace
// were recorded once. Any change to the rules of the board (matching, gravity, refill, breakers,
// obstacles, boosters, objectives) shows as a difference in at least one of them. After a
// deliberate rule change, `scripts/update-golden` records the new games.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;

const std::string kGolden = kFixtures + "/golden";

// The sim under test: the build's own, or another one (a build with a rule changed on purpose,
// to see which games notice it).
std::string GoldenSim() {
  const char* other = std::getenv("CRUMBLIX_GOLDEN_SIM");
  return other && *other ? other : kSim;
}

json ReadJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) return json();
  return json::parse(in, nullptr, false);
}

struct Difference {
  std::string pointer;
  std::string expected, actual;
};

std::string Shown(const json* value) {
  if (!value) return "(missing)";
  std::string text = value->dump();
  constexpr size_t kLongest = 300;
  return text.size() > kLongest ? text.substr(0, kLongest) + "..." : text;
}

std::optional<Difference> FirstDifference(const json& expected, const json& actual,
                                          const json::json_pointer& at);

std::optional<Difference> FirstDifferenceOfKey(const json& expected, const json& actual,
                                               const json::json_pointer& at, const std::string& key) {
  auto want = expected.find(key);
  auto got = actual.find(key);
  if (want == expected.end() && got == actual.end()) return std::nullopt;
  if (want == expected.end() || got == actual.end()) {
    return Difference{(at / key).to_string(), Shown(want == expected.end() ? nullptr : &*want),
                      Shown(got == actual.end() ? nullptr : &*got)};
  }
  return FirstDifference(*want, *got, at / key);
}

// The first place, in document order, where the two differ, except that a state's events come
// before its other fields: the trace is in time order, so its first difference is where the
// games parted, and the final board only shows the consequences.
std::optional<Difference> FirstDifference(const json& expected, const json& actual,
                                          const json::json_pointer& at) {
  if (expected.type() != actual.type()) return Difference{at.to_string(), Shown(&expected), Shown(&actual)};
  if (expected.is_object()) {
    if (auto found = FirstDifferenceOfKey(expected, actual, at, "events")) return found;
    std::vector<std::string> keys;
    for (const auto& [key, value] : expected.items()) keys.push_back(key);
    for (const auto& [key, value] : actual.items())
      if (!expected.contains(key)) keys.push_back(key);
    for (const std::string& key : keys) {
      if (key == "events") continue;
      if (auto found = FirstDifferenceOfKey(expected, actual, at, key)) return found;
    }
    return std::nullopt;
  }
  if (expected.is_array()) {
    size_t common = std::min(expected.size(), actual.size());
    for (size_t k = 0; k < common; ++k)
      if (auto found = FirstDifference(expected[k], actual[k], at / k)) return found;
    if (expected.size() == actual.size()) return std::nullopt;
    return Difference{(at / common).to_string(),
                      Shown(common < expected.size() ? &expected[common] : nullptr),
                      Shown(common < actual.size() ? &actual[common] : nullptr)};
  }
  if (expected != actual) return Difference{at.to_string(), Shown(&expected), Shown(&actual)};
  return std::nullopt;
}

// Where the difference is inside an event, the whole event on both sides tells what happened
// instead.
std::string EventContext(const Difference& difference, const json& expected, const json& actual) {
  const std::string prefix = "/events/";
  if (!difference.pointer.starts_with(prefix)) return "";
  std::string index = difference.pointer.substr(prefix.size());
  index = index.substr(0, index.find('/'));
  json::json_pointer event(prefix + index);
  std::ostringstream out;
  out << "\n  event " << index
      << " expected: " << (expected.contains(event) ? Shown(&expected[event]) : "(none)") << "\n  event "
      << index << " actual:   " << (actual.contains(event) ? Shown(&actual[event]) : "(none)");
  return out.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST(GoldenGames, EveryRecordedGamePlaysTheSameWay) {
  const std::string sim = GoldenSim();
  json cases = ReadJson(kGolden + "/cases.json");
  ASSERT_TRUE(cases.is_array() && !cases.empty()) << kGolden << "/cases.json is missing or not a list";
  for (const json& c : cases) {
    const std::string name = c.at("name");
    SCOPED_TRACE(name);
    json expected = ReadJson(kGolden + "/expected/" + name + ".json");
    ASSERT_TRUE(expected.is_object()) << name << ": no expected state; run scripts/update-golden";

    // A data folder of its own: stored progress and stock from one game must not reach the next.
    ScratchFolder scratch("crumblix-golden-" + name);
    const std::string data = scratch / "data";
    for (const json& setting : c.value("progress", json::array())) {
      ProgramResult set =
          RunProgram(sim, {"--data-dir", data, "progress", "--set", setting.get<std::string>()});
      ASSERT_EQ(set.exitCode, 0) << name << ": " << set.err;
    }
    const std::string script = scratch / "script.jsonl";
    {
      std::ofstream out(script);
      for (const json& line : c.at("script")) out << line.get<std::string>() << '\n';
    }
    std::vector<std::string> arguments{"play"};
    for (const json& argument : c.at("args"))
      arguments.push_back(Replaced(argument.get<std::string>(), "{fixtures}", kFixtures));
    arguments.insert(arguments.end(), {"--data-dir", data, "--trace", "--script", script});

    ProgramResult run = RunProgram(sim, arguments);
    ASSERT_EQ(run.exitCode, 0) << name << ": " << run.err;
    json actual = FinalState(run.out);
    if (auto difference = FirstDifference(expected, actual, json::json_pointer())) {
      ADD_FAILURE() << name << " differs first at " << difference->pointer
                    << "\n  expected: " << difference->expected << "\n  actual:   " << difference->actual
                    << EventContext(*difference, expected, actual);
    }
  }
}

// The comparison itself, on small documents: it must name the first difference, not any.
TEST(GoldenGames, TheFirstDifferenceIsNamedByItsPath) {
  struct Case {
    const char* name;
    json expected, actual;
    std::optional<std::string> pointer;
    std::string expectedShown, actualShown;
  } cases[] = {
      {"equal", {{"a", 1}, {"events", {1, 2}}}, {{"a", 1}, {"events", {1, 2}}}, std::nullopt, "", ""},
      {"events before the board",
       {{"cells", {1}}, {"events", {{{"kind", "A"}}, {{"kind", "B"}}}}},
       {{"cells", {2}}, {"events", {{{"kind", "A"}}, {{"kind", "C"}}}}},
       "/events/1/kind",
       "\"B\"",
       "\"C\""},
      {"a shorter trace", {{"events", {1, 2, 3}}}, {{"events", {1, 2}}}, "/events/2", "3", "(missing)"},
      {"a field more", {{"a", 1}}, {{"a", 1}, {"b", 2}}, "/b", "(missing)", "2"},
      {"another type", {{"a", 1}}, {{"a", "1"}}, "/a", "1", "\"1\""},
      {"a key with a slash", {{"a/b", 1}}, {{"a/b", 2}}, "/a~1b", "1", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto difference = FirstDifference(c.expected, c.actual, json::json_pointer());
    ASSERT_EQ(difference.has_value(), c.pointer.has_value());
    if (!difference) continue;
    EXPECT_EQ(difference->pointer, *c.pointer);
    EXPECT_EQ(difference->expected, c.expectedShown);
    EXPECT_EQ(difference->actual, c.actualShown);
  }
}

}  // namespace
}  // namespace e2e
