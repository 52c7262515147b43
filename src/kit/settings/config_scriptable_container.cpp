/*
 * Loads the single configuration bundle and builds settings objects from its sections. instance()
 * finds and parses the text, then builds each registered class; Provide covers types asked for
 * later, using the parsed JSON kept in bundle_. Build hands ownership to configScriptable, while
 * the objects put themselves in the shared map as they are constructed. Bad content falls back to
 * defaults, but a missing, ambiguous or unreadable bundle leaves no container.
 */
#include "kit/settings/config_scriptable_container.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/debug.h"
#include "engine/outside_json.h"
#include "engine/resources.h"

namespace {

constexpr const char* kFolder = "Configs";

std::unique_ptr<ConfigScriptableContainer>& Slot() {
  static std::unique_ptr<ConfigScriptableContainer> slot;
  return slot;
}

// A bundle that does not parse still loads, empty, so every setting keeps its default.
nlohmann::json ParseBundle(const std::string& name, const std::string& text) {
  std::string problem;
  std::optional<nlohmann::json> parsed = engine::ParseOutsideJson(text, &problem, {.allowComments = true});
  if (!parsed) {
    engine::Debug::LogError("Configs: " + name + " is " + problem + "; every setting keeps its default");
    return nlohmann::json::object();
  }
  nlohmann::json bundle = std::move(*parsed);
  if (!bundle.is_object()) {
    engine::Debug::LogError(
        "Configs: " + name +
        " should hold a JSON object of settings sections; every setting keeps its default");
    return nlohmann::json::object();
  }
  return bundle;
}

}  // namespace

ConfigScriptableContainer::ConfigScriptableContainer(std::string resourceName,
                                                     std::unique_ptr<nlohmann::json> bundle)
    : resourceName_(std::move(resourceName)), bundle_(std::move(bundle)) {}

// Defined here because the header only forward-declares the JSON type, and deleting bundle_ needs
// its full definition.
ConfigScriptableContainer::~ConfigScriptableContainer() = default;

ConfigScriptableContainer* ConfigScriptableContainer::instance() {
  auto& slot = Slot();
  // The slot is filled only after the text was read, so a failed attempt leaves it empty and the
  // next call tries again.
  if (slot) return slot.get();
  IsLoaded = true;

  // A folder that exists but cannot be listed is "cannot be read"; a missing one is empty.
  std::error_code error;
  std::filesystem::directory_iterator probe(engine::Resources::root() / kFolder, error);
  if (error && error != std::errc::no_such_file_or_directory) {
    engine::Debug::LogError("Not found Configs !!!");
    return nullptr;
  }
  std::vector<std::string> names = engine::Resources::ListTexts(kFolder);
  if (names.size() > 1) {
    engine::Debug::LogError("Found more than 1 Configs !!!");
    return nullptr;
  }
  if (names.empty()) {
    engine::Debug::LogError("Found NO Configs !!!");
    engine::Debug::LogError("Not found Configs !!!");
    return nullptr;
  }
  std::optional<std::string> text = engine::Resources::LoadText(names.front());
  if (!text) {
    engine::Debug::LogError("Not found Configs !!!");
    return nullptr;
  }

  // The slot is set before any settings are built, so a class that asks for the container while it
  // is being read gets this one instead of starting another load. Plain new is used because
  // make_unique cannot reach the private constructor.
  slot.reset(new ConfigScriptableContainer(
      names.front(), std::make_unique<nlohmann::json>(ParseBundle(names.front(), *text))));
  // By index: building may register further classes.
  const auto& entries = NimboKit::SettingsRegistry::Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    // Building one class can make Provide build another further down the list, which must not be
    // built twice.
    if (!slot->configScriptable.byType_.count(entries[i].type)) slot->Build(entries[i]);
  }
  return slot.get();
}

// Destroying the owned settings also removes their map entries and clears the pointers cached by
// SerializableSettings. References handed out before this call become invalid.
void ConfigScriptableContainer::Unload() {
  IsLoaded = false;
  Slot().reset();
}

NimboKit::SettingsBase* ConfigScriptableContainer::Provide(std::type_index type) {
  auto& byType = configScriptable.byType_;
  if (auto it = byType.find(type); it != byType.end()) {
    // Its entry was displaced by an object made by hand that is gone again.
    ConfigScriptable::AddEntry(type, it->second);
    return it->second;
  }
  const NimboKit::SettingsRegistry::Entry* entry = NimboKit::SettingsRegistry::Find(type);
  // Null for an unregistered type, which Resolve turns into an exception.
  return entry ? Build(*entry) : nullptr;
}

NimboKit::SettingsBase* ConfigScriptableContainer::Build(const NimboKit::SettingsRegistry::Entry& entry) {
  const std::string& field = entry.fieldName;
  std::unique_ptr<NimboKit::SettingsBase> built;
  try {
    auto section = bundle_->find(field);
    if (section == bundle_->end()) {
      // A missing section gives the defaults without a message; one of the wrong type is logged.
      built = entry.build(nullptr);
    } else if (!section->is_object()) {
      engine::Debug::LogError("Configs: " + field +
                              " should be an object of settings; its defaults are used");
      built = entry.build(nullptr);
    } else {
      // The reader refers to the section inside bundle_ without copying it, so the bundle must
      // stay unchanged while the object is built.
      NimboKit::SettingsReader reader(field, *section);
      built = entry.build(&reader);
      // Asked only after the build, since each Read marks its key as known.
      for (const std::string& key : reader.UnreadKeys())
        engine::Debug::LogWarning("Configs: " + field + "." + key + " is not a known setting and is ignored");
    }
  } catch (const std::exception& error) {
    engine::Debug::LogError("Configs: reading " + field + " failed (" + error.what() +
                            "); its defaults are used");
    // An exception from Read has already destroyed the half-filled object, so this makes a new one
    // with defaults only. A second exception here would reach the caller.
    built = entry.build(nullptr);
  }
  // Taken before the move below, which leaves built empty.
  NimboKit::SettingsBase* raw = built.get();
  configScriptable.byType_[entry.type] = raw;
  configScriptable.owned_.push_back(std::move(built));
  return raw;
}
