/*
 * Reads the scripted behaviour of the simulated platform from JSON and supplies the default
 * processor list. Read starts from the struct's defaults and overwrites only fields that pass
 * their type and range checks, so one bad field does not spoil the others. ReadProcessors treats
 * the entries of the list in the same way, one by one.
 */
#include "consent/simulated_consent_platform_script.h"

#include <nlohmann/json.hpp>

#include "engine/outside_json.h"
#include "kit/services_script.h"

namespace NimboUserConsent {

namespace {

void Problem(std::vector<std::string>* problems, const std::string& what) {
  NimboKit::AddSectionProblem(problems, SimulatedConsentPlatformScript::kSection, what);
}

// An empty result, whether from a wrong type, an empty array or entries that were all refused,
// makes the platform fall back to the built-in ruleset.
std::vector<ServiceConsent> ReadProcessors(const nlohmann::json& list, std::vector<std::string>* problems) {
  std::vector<ServiceConsent> processors;
  if (!list.is_array()) {
    Problem(problems, "\"processors\" needs an array, got " + engine::DescribeJsonValue(list));
    return processors;
  }
  for (const nlohmann::json& item : list) {
    // An entry without a text name is reported and skipped, while the others are kept in order.
    // The name is required because decisions are stored and looked up by it.
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
      Problem(problems, "each processor needs an object with a text \"name\"");
      continue;
    }
    ServiceConsent processor;
    processor.dataProcessor = item["name"].get<std::string>();
    // Both of these are optional: a field that is absent or of another type keeps the default of
    // ServiceConsent.
    if (auto it = item.find("template"); it != item.end() && it->is_string()) processor.templateId = *it;
    if (auto it = item.find("essential"); it != item.end() && it->is_boolean()) processor.isEssential = *it;
    processors.push_back(std::move(processor));
  }
  return processors;
}

}  // namespace

SimulatedConsentPlatformScript SimulatedConsentPlatformScript::Read(const nlohmann::json& section,
                                                                    std::vector<std::string>* problems) {
  SimulatedConsentPlatformScript script;
  for (const auto& [key, value] : section.items()) {
    // The range is checked on the 64-bit value before narrowing to int, so a huge number cannot
    // wrap into the accepted 0 to 1000. A value such as 2.0 is not an integer in JSON and is
    // refused.
    if (key == "initFailures" && value.is_number_integer() && value.get<int64_t>() >= 0 &&
        value.get<int64_t>() <= 1000) {
      script.initFailures = value.get<int>();
    } else if (key == "neverAnswers" && value.is_boolean()) {
      script.neverAnswers = value.get<bool>();
    } else if (key == "delaySeconds" && value.is_number() && value.get<double>() >= 0 &&
               value.get<double>() <= 3600) {
      script.delaySeconds = value.get<double>();
    } else if (key == "processors") {
      script.processors = ReadProcessors(value, problems);
    } else if (key == "initFailures" || key == "neverAnswers" || key == "delaySeconds") {
      Problem(problems, "\"" + key + "\" has the wrong form: " + engine::DescribeJsonValue(value));
    } else {
      Problem(problems, "unknown field (known: initFailures, neverAnswers, delaySeconds, processors)");
    }
  }
  return script;
}

// UserCentricsController looks up several of these by exact name, such as "Firebase" and "Facebook
// SDK"; a renamed entry is no longer found there and counts as denied.
std::vector<ServiceConsent> SimulatedConsentPlatformScript::BuiltInRuleset() {
  return {
      {"Usercentrics Consent Management Platform", "H1Vl5NidjWX", true, true},
      {"TallyRun GmbH", "", false, false},
      {"AppLovin Max SDK", "v324c3_9o", false, false},
      {"Google Ads", "S1_9Vsuj-Q", false, false},
      {"Facebook Audience Network", "ax0Nljnj2szF_r", false, false},
      {"Facebook SDK", "ocv9HNX_g", false, false},
      {"Amazon Mobile Ads", "1dArEN3cO", false, false},
      {"Firebase", "42vRvlulK96R-F", false, false},
  };
}

}  // namespace NimboUserConsent
