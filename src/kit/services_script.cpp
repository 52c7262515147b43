/*
 * Turns outside JSON text into a checked script and holds the one the process currently uses. Load
 * checks the file's size, reads it and passes the text to Parse, which accepts it only as an
 * object of objects. LoadCurrent installs the result only after both have succeeded. Services then
 * look up their part through Section, which relies on that check and does not repeat it.
 */
#include "kit/services_script.h"

#include <system_error>

#include "engine/files.h"
#include "engine/outside_json.h"

namespace NimboKit {

namespace {

// Section names come from outside too: a long one is described, not quoted.
std::string DescribeName(std::string_view name) {
  // A 41-character name is reported as "the section of 41 characters needs an object".
  constexpr size_t kLongest = 40;
  if (name.size() <= kLongest) return "\"" + std::string(name) + "\"";
  return "of " + std::to_string(name.size()) + " characters";
}

std::string Problem(std::string_view origin, std::string_view what) {
  return "services script " + std::string(origin) + ": " + std::string(what);
}

ServicesScript& CurrentScript() {
  static ServicesScript script;
  return script;
}

}  // namespace

std::optional<ServicesScript> ServicesScript::Load(const std::filesystem::path& file, std::string* error) {
  std::string origin = file.string();
  std::error_code failure;
  // Asking for the size first keeps an oversized file out of memory.
  uintmax_t size = std::filesystem::file_size(file, failure);
  if (failure) {
    if (error) *error = Problem(origin, "cannot be read (" + failure.message() + ")");
    return std::nullopt;
  }
  if (size > kMaxBytes) {
    if (error) *error = Problem(origin, "is larger than " + std::to_string(kMaxBytes) + " bytes");
    return std::nullopt;
  }
  std::optional<std::string> text = engine::files::ReadFile(file);
  // Reading can still fail after the size was found, for example when the file disappears in
  // between.
  if (!text) {
    if (error) *error = Problem(origin, "cannot be read");
    return std::nullopt;
  }
  return Parse(*text, origin, error);
}

std::optional<ServicesScript> ServicesScript::Parse(std::string_view text, std::string_view origin,
                                                    std::string* error) {
  std::string reason;
  // The limit is given again because Parse can also be called directly, without Load's size check.
  std::optional<nlohmann::json> parsed =
      engine::ParseOutsideJson(text, &reason, engine::OutsideJsonLimits{.maxBytes = kMaxBytes});
  if (!parsed) {
    if (error) *error = Problem(origin, reason);
    return std::nullopt;
  }
  if (!parsed->is_object()) {
    if (error)
      *error = Problem(origin, "needs a JSON object with one section per service, got " +
                                   engine::DescribeJsonValue(*parsed));
    return std::nullopt;
  }
  // One bad section refuses the whole script, and only the first one found is named.
  for (const auto& [name, section] : parsed->items()) {
    if (section.is_object()) continue;
    if (error)
      *error = Problem(origin, "the section " + DescribeName(name) + " needs an object, got " +
                                   engine::DescribeJsonValue(section));
    return std::nullopt;
  }
  ServicesScript script;
  script.sections_ = std::move(*parsed);
  return script;
}

const nlohmann::json& ServicesScript::Section(std::string_view service) const {
  // Static, so the reference returned for a service without a section stays valid after the call.
  static const nlohmann::json kEmpty = nlohmann::json::object();
  auto found = sections_.find(service);
  return found == sections_.end() ? kEmpty : *found;
}

const ServicesScript& ServicesScript::Current() {
  return CurrentScript();
}

// Replaces the contents of the one shared object. A reference from Current() then shows the new
// script, but a reference taken earlier from its Section() no longer points to a living section.
void ServicesScript::SetCurrent(ServicesScript script) {
  CurrentScript() = std::move(script);
}

std::optional<std::string> ServicesScript::LoadCurrent(const std::filesystem::path& file) {
  std::string error;
  std::optional<ServicesScript> script = Load(file, &error);
  if (!script) return error;
  SetCurrent(std::move(*script));
  return std::nullopt;
}

void AddSectionProblem(std::vector<std::string>* problems, std::string_view section,
                       const std::string& what) {
  if (problems) problems->push_back(std::string(section) + ": " + what);
}

}  // namespace NimboKit
