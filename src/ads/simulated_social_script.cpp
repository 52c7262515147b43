/*
 * Turns the JSON of the "social" section into the script that the simulated SDK plays back.
 * Reading starts from the defaults and visits the fields present, so a field that is absent or
 * refused keeps its default. Problems are collected under the section's name and reading goes on,
 * so one pass can report several.
 */
#include "ads/simulated_social_script.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "kit/services_script.h"

namespace AdNetworks {

namespace {

void SocialProblem(std::vector<std::string>* problems, const std::string& text) {
  NimboKit::AddSectionProblem(problems, SimulatedSocialScript::kSection, text);
}

// Comparing JSON with a text is simply false for numbers, null and other types, so these end as
// nullopt without an exception.
std::optional<SimulatedSocialScript::Outcome> OutcomeOf(const nlohmann::json& value) {
  if (value == "ok") return SimulatedSocialScript::Outcome::Ok;
  if (value == "cancel") return SimulatedSocialScript::Outcome::Cancel;
  if (value == "fail") return SimulatedSocialScript::Outcome::Fail;
  return std::nullopt;
}

void ReadOutcomes(const nlohmann::json& value, const std::string& name,
                  std::deque<SimulatedSocialScript::Outcome>& into, std::vector<std::string>* problems) {
  if (!value.is_array()) {
    SocialProblem(problems, "\"" + name + "\" must be a list");
    return;
  }
  for (const nlohmann::json& entry : value) {
    if (auto outcome = OutcomeOf(entry)) {
      into.push_back(*outcome);
    } else {
      // A bad entry is skipped and the later ones move up: "ok", "later", "fail" gives Ok, Fail.
      SocialProblem(problems,
                    "\"" + name + "\" holds an entry that is not one of \"ok\", \"cancel\", \"fail\"");
    }
  }
}

}  // namespace

SimulatedSocialScript SimulatedSocialScript::Read(const nlohmann::json& section,
                                                  std::vector<std::string>* problems) {
  SimulatedSocialScript script;
  // A section that is not an object, null included, gives the defaults and adds no problem.
  if (!section.is_object()) return script;
  for (const auto& [key, value] : section.items()) {
    if (key == "initFails") {
      if (value.is_boolean()) {
        script.initFails = value.get<bool>();
      } else {
        SocialProblem(problems, "\"initFails\" must be true or false");
      }
    } else if (key == "userId") {
      // The type is tested first because get<std::string>() throws on any other type. The length
      // counts bytes, not characters.
      if (value.is_string() && !value.get<std::string>().empty() &&
          value.get<std::string>().size() <= kMaxUserIdBytes) {
        script.userId = value.get<std::string>();
      } else {
        SocialProblem(problems,
                      "\"userId\" must be a text of 1 to " + std::to_string(kMaxUserIdBytes) + " bytes");
      }
    } else if (key == "loginSeconds") {
      if (value.is_number() && value.get<double>() >= 0 && value.get<double>() <= 3600) {
        script.loginSeconds = value.get<double>();
      } else {
        SocialProblem(problems, "\"loginSeconds\" must be a number of seconds from 0 to 3600");
      }
    } else if (key == "logins") {
      ReadOutcomes(value, key, script.logins, problems);
    } else if (key == "shares") {
      ReadOutcomes(value, key, script.shares, problems);
    } else {
      SocialProblem(problems, "unknown field");
    }
  }
  return script;
}

}  // namespace AdNetworks
