/*
 * Checks how a JSON section becomes a script of simulated identifiers: good entries override the
 * defaults, bad ones are reported through the problem list, and overlong values are shortened.
 */
#include "identity/simulated_identifiers_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace identity {
namespace {

using nlohmann::json;

TEST(IdentifiersSection, ReadsValuesFailuresAndDelaysAndKeepsDefaultsElsewhere) {
  std::vector<std::string> problems;
  SimulatedIdentifiersScript script = IdentifiersFromSection(
      json::parse(R"({"gaid": {"value": "g-1", "delay": 1.5}, "contentValue": {"fail": "not installed"}})"),
      &problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(script.gaid.value, "g-1");
  EXPECT_EQ(script.gaid.delaySeconds, 1.5);
  EXPECT_FALSE(script.contentValue.value.has_value());
  EXPECT_EQ(script.contentValue.error, "not installed");
  // A source the section does not mention keeps the value of a default-built script.
  EXPECT_EQ(script.appSetId.value, SimulatedIdentifiersScript{}.appSetId.value);
}

// Each input gives exactly one problem. "value" and "fail" exclude each other, one of them is
// required, and a delay must be a number that is not negative.
TEST(IdentifiersSection, ABadEntryIsReportedAndItsSourceKeepsItsDefault) {
  const char* cases[] = {
      R"({"gaid": "g-1"})",
      R"({"gaid": {}})",
      R"({"gaid": {"value": "g", "fail": "x"}})",
      R"({"gaid": {"value": 7}})",
      R"({"gaid": {"value": "g", "delay": -1}})",
      R"({"gaid": {"value": "g", "delay": "soon"}})",
      R"({"idfa": {"value": "g"}})",
  };
  for (const char* text : cases) {
    std::vector<std::string> problems;
    SimulatedIdentifiersScript script = IdentifiersFromSection(json::parse(text), &problems);
    EXPECT_EQ(problems.size(), 1u) << text;
    EXPECT_EQ(script.gaid.value, SimulatedIdentifiersScript{}.gaid.value) << text;
  }
}

TEST(IdentifiersSection, ALongValueIsCutToTheIdentifierBound) {
  std::vector<std::string> problems;
  // Nested pairs that start with a string become JSON objects, so this is {"gaid": {"value":
  // "aaa..."}}.
  json section = {{"gaid", {{"value", std::string(5000, 'a')}}}};
  SimulatedIdentifiersScript script = IdentifiersFromSection(section, &problems);
  // An overlong value is shortened, not dropped; the length below is read through the optional, so
  // it must be filled.
  ASSERT_TRUE(script.gaid.value.has_value());
  EXPECT_EQ(script.gaid.value->size(), kMaxIdentifierLength);
}

}  // namespace
}  // namespace identity
