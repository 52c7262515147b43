/*
 * Reads the script of the simulated ads from JSON and keeps whatever is usable. Read starts from
 * the struct's defaults and overwrites a field only when its value has the right form; anything
 * else adds a problem and reading goes on with the next field. Formats and their lists are read by
 * nested helpers that follow the same rule, so one mistake does not cost the rest of the section.
 */
#include "ads/simulated_ads_script.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "kit/services_script.h"

namespace AdNetworks {

namespace {

void Problem(std::vector<std::string>* problems, const std::string& text) {
  NimboKit::AddSectionProblem(problems, SimulatedAdsScript::kSection, text);
}

// Both ends of the range are allowed. A bad value leaves the default: "loadSeconds": -1 adds a
// problem and loads still take 1 second. The type is tested first because get<double>() throws on
// a string.
void ReadSeconds(const nlohmann::json& value, const std::string& name, double& into,
                 std::vector<std::string>* problems) {
  if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 86400) {
    Problem(problems, "\"" + name + "\" must be a number of seconds from 0 to 86400");
    return;
  }
  into = value.get<double>();
}

// Comparing JSON with text is simply false for a number or an object, so an entry of another type
// gives nothing instead of throwing.
std::optional<SimulatedAdsScript::Load> LoadOutcome(const nlohmann::json& value) {
  if (value == "loaded") return SimulatedAdsScript::Load::Loaded;
  if (value == "failed") return SimulatedAdsScript::Load::Failed;
  return std::nullopt;
}

std::optional<SimulatedAdsScript::Show> ShowOutcome(const nlohmann::json& value) {
  if (value == "watched") return SimulatedAdsScript::Show::Watched;
  if (value == "closed") return SimulatedAdsScript::Show::Closed;
  if (value == "displayFailed") return SimulatedAdsScript::Show::DisplayFailed;
  return std::nullopt;
}

// A bad entry is skipped and takes no place in the queue: "loaded", "x", "failed" becomes Loaded,
// Failed, so the second load is the one that fails.
template <class Outcome, class Reader>
void ReadList(const nlohmann::json& value, const std::string& name, std::deque<Outcome>& into, Reader read,
              const char* allowed, std::vector<std::string>* problems) {
  if (!value.is_array()) {
    Problem(problems, "\"" + name + "\" must be a list");
    return;
  }
  for (const nlohmann::json& entry : value) {
    if (std::optional<Outcome> outcome = read(entry)) {
      into.push_back(*outcome);
    } else {
      Problem(problems, "\"" + name + "\" holds an entry that is not one of " + allowed);
    }
  }
}

void ReadFormat(const nlohmann::json& value, const std::string& name, SimulatedAdsScript::Format& into,
                std::vector<std::string>* problems) {
  if (!value.is_object()) {
    Problem(problems, "\"" + name + "\" must be an object");
    return;
  }
  for (const auto& [key, field] : value.items()) {
    if (key == "loads") {
      // The joined name, such as "rewarded.loads", tells the reader of the problem which list is
      // meant.
      ReadList(field, name + ".loads", into.loads, LoadOutcome, "\"loaded\", \"failed\"", problems);
    } else if (key == "shows") {
      ReadList(field, name + ".shows", into.shows, ShowOutcome, "\"watched\", \"closed\", \"displayFailed\"",
               problems);
    } else {
      Problem(problems, "unknown field in \"" + name + "\"");
    }
  }
}

}  // namespace

SimulatedAdsScript SimulatedAdsScript::Read(const nlohmann::json& section,
                                            std::vector<std::string>* problems) {
  SimulatedAdsScript script;
  // A section that is not an object, null included, gives the defaults and adds no problem.
  if (!section.is_object()) return script;
  for (const auto& [key, value] : section.items()) {
    if (key == "initSeconds") {
      ReadSeconds(value, key, script.initSeconds, problems);
    } else if (key == "loadSeconds") {
      ReadSeconds(value, key, script.loadSeconds, problems);
    } else if (key == "showSeconds") {
      ReadSeconds(value, key, script.showSeconds, problems);
    } else if (key == "closeSeconds") {
      ReadSeconds(value, key, script.closeSeconds, problems);
    } else if (key == "standIns") {
      if (value.is_boolean()) {
        script.standIns = value.get<bool>();
      } else {
        Problem(problems, "\"standIns\" must be true or false");
      }
    } else if (key == "interstitial") {
      ReadFormat(value, key, script.interstitial, problems);
    } else if (key == "rewarded") {
      ReadFormat(value, key, script.rewarded, problems);
    } else if (key == "banner") {
      ReadFormat(value, key, script.banner, problems);
    } else {
      Problem(problems, "unknown field");
    }
  }
  return script;
}

}  // namespace AdNetworks
