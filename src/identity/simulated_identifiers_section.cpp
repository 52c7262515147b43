/*
 * Turns the JSON section into a script of simulated sources, starting from the defaults and
 * replacing one source at a time. ReadSource checks an entry in full before returning it, so a
 * faulty entry leaves its default untouched while the remaining entries are still read.
 */
#include "identity/simulated_identifiers_section.h"

#include <optional>
#include <utility>

#include "engine/outside_json.h"

namespace identity {

namespace {

// The message for a bad delay spells out 3600 too, so change both together.
constexpr double kLongestDelaySeconds = 3600;

std::optional<SimulatedIdentifier> ReadSource(const nlohmann::json& entry, const std::string& where,
                                              std::vector<std::string>* problems) {
  if (!entry.is_object()) {
    problems->push_back(where + " must be an object, not " + engine::DescribeJsonValue(entry));
    return std::nullopt;
  }
  SimulatedIdentifier source;
  if (auto delay = entry.find("delay"); delay != entry.end()) {
    // The type is tested first because get<double>() throws on a value that is not a number.
    if (!delay->is_number() || delay->get<double>() < 0 || delay->get<double>() > kLongestDelaySeconds) {
      problems->push_back(where + ".delay must be a number of seconds from 0 to 3600");
      return std::nullopt;
    }
    source.delaySeconds = delay->get<double>();
  }
  auto value = entry.find("value");
  auto fail = entry.find("fail");
  // Equal tests mean both keys are present or both are missing. An entry such as {"delay": 2} is
  // therefore rejected; a delay cannot be changed while keeping the default value.
  if ((value == entry.end()) == (fail == entry.end())) {
    problems->push_back(where + " needs either \"value\" or \"fail\"");
    return std::nullopt;
  }
  const nlohmann::json& text = value != entry.end() ? *value : *fail;
  if (!text.is_string()) {
    problems->push_back(where + ": expected a text, not " + engine::DescribeJsonValue(text));
    return std::nullopt;
  }
  if (value != entry.end())
    source.value = BoundedIdentifier(text.get<std::string>());
  else
    source.error = text.get<std::string>();
  return source;
}

}  // namespace

// The section must be an object, or null, which iterates as empty; key() throws on the elements of
// other JSON types.
SimulatedIdentifiersScript IdentifiersFromSection(const nlohmann::json& section,
                                                  std::vector<std::string>* problems) {
  SimulatedIdentifiersScript script;
  const std::pair<const char*, SimulatedIdentifier*> sources[] = {
      {"gaid", &script.gaid},
      {"appSetId", &script.appSetId},
      {"contentValue", &script.contentValue},
      {"installReferrer", &script.installReferrer}};
  for (auto it = section.begin(); it != section.end(); ++it) {
    bool known = false;
    for (const auto& [name, target] : sources) {
      if (it.key() != name) continue;
      known = true;
      // Replaces the source as a whole, so a "fail" entry also removes the default value.
      if (auto source = ReadSource(it.value(), std::string("identifiers.") + name, problems))
        *target = std::move(*source);
    }
    if (!known) problems->push_back("identifiers: unknown source \"" + it.key().substr(0, 40) + "\"");
  }
  return script;
}

}  // namespace identity
