/*
 * Reads the script section that steers the simulated service into a plain struct. Read starts from
 * the defaults, and a SectionReader overwrites a field only when the section holds a usable value
 * for it. Anything else is reported as a problem, and reading goes on with the next field, so one
 * mistake does not spoil the rest. A last pass over the section reports names that no reader looks
 * for.
 */
#include "remote/simulated_remote_config_script.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/outside_json.h"
#include "kit/services_script.h"

namespace {

constexpr int kMostCount = 1'000'000;
constexpr double kMostSeconds = 7 * 24 * 3600;

// Names come from outside: a long one is described, not quoted.
std::string Named(std::string_view name) {
  // Names of up to 40 characters are quoted; one of 41 becomes "of 41 characters", which still
  // reads well after "the key" or "the field".
  constexpr size_t kLongest = 40;
  if (name.size() <= kLongest) return "\"" + std::string(name) + "\"";
  return "of " + std::to_string(name.size()) + " characters";
}

// Holds a reference to the section and the caller's problem list, so it must not outlive either.
// An absent field is no problem and keeps its default.
struct SectionReader {
  const nlohmann::json& section;
  std::vector<std::string>* problems;

  void Problem(const std::string& what) const {
    NimboKit::AddSectionProblem(problems, SimulatedRemoteConfigScript::kSection, what);
  }

  void Count(const char* name, int& field) const {
    auto found = section.find(name);
    if (found == section.end()) return;
    // The type is tested before the value is taken out. 2.0 is refused because JSON keeps it as a
    // floating-point number, and the upper bound ensures that the later get<int>() fits.
    if (found->is_number_integer() && found->get<int64_t>() >= 0 && found->get<int64_t>() <= kMostCount) {
      field = found->get<int>();
    } else {
      Problem(std::string(name) + " needs a whole number from 0 to " + std::to_string(kMostCount) + ", got " +
              engine::DescribeJsonValue(*found));
    }
  }

  void Seconds(const char* name, double& field) const {
    auto found = section.find(name);
    if (found == section.end()) return;
    // Unlike Count, this takes whole and fractional numbers alike: 30 and 0.5 both pass.
    if (found->is_number() && found->get<double>() >= 0 && found->get<double>() <= kMostSeconds) {
      field = found->get<double>();
    } else {
      Problem(std::string(name) + " needs seconds from 0 to " +
              std::to_string(static_cast<int>(kMostSeconds)) + ", got " + engine::DescribeJsonValue(*found));
    }
  }

  void Values(std::optional<std::map<std::string, std::string>>& field) const {
    auto found = section.find("values");
    if (found == section.end()) return;
    if (!found->is_object()) {
      Problem("values needs an object of key -> value, got " + engine::DescribeJsonValue(*found));
      return;
    }
    // Set before the entries are read, so an empty object gives an empty map and not an absent
    // one. The service tells the two apart: an empty map is a fetch that succeeds with no values,
    // an absent one goes to HTTP.
    field.emplace();
    for (const auto& [key, value] : found->items()) {
      if (value.is_string()) {
        (*field)[key] = value.get<std::string>();
      } else if (value.is_boolean()) {
        (*field)[key] = value.get<bool>() ? "true" : "false";
      } else if (value.is_number()) {
        (*field)[key] = value.dump();
      } else {
        // Only this entry is left out; the entries around it stay in the map.
        Problem("values: the key " + Named(key) + " needs a text, a number or true/false, got " +
                engine::DescribeJsonValue(value));
      }
    }
  }
};

}  // namespace

SimulatedRemoteConfigScript SimulatedRemoteConfigScript::Read(const nlohmann::json& section,
                                                              std::vector<std::string>* problems) {
  SimulatedRemoteConfigScript script;
  // The problem is added here directly, since no reader exists yet and `problems` may be null. The
  // script returned has all its defaults.
  if (!section.is_object()) {
    if (problems)
      problems->push_back(std::string(kSection) + ": needs an object, got " +
                          engine::DescribeJsonValue(section));
    return script;
  }
  SectionReader reader{section, problems};
  reader.Values(script.values);
  reader.Seconds("throttleSeconds", script.throttleSeconds);
  reader.Count("fetchFailures", script.fetchFailures);
  reader.Count("dependencyFailures", script.dependencyFailures);
  reader.Seconds("delaySeconds", script.delaySeconds);
  for (const auto& [name, value] : section.items()) {
    // Must list the same names as the reader calls above: a field read there but left out here
    // would be both applied and reported as unknown.
    static constexpr std::string_view kKnown[] = {"values", "throttleSeconds", "fetchFailures",
                                                  "dependencyFailures", "delaySeconds"};
    if (std::find(std::begin(kKnown), std::end(kKnown), name) == std::end(kKnown))
      reader.Problem(
          "the field " + Named(name) +
          " is not known (the fields are values, throttleSeconds, fetchFailures, dependencyFailures, "
          "delaySeconds)");
  }
  return script;
}
