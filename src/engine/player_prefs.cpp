/*
 * Keeps typed preferences in one process-wide Store and mirrors them to a JSON file. The first
 * access through Loaded reads the file from DataFolder::Path(), unless LoadFrom has already chosen
 * a folder. Setters and deletions change memory and mark the Store dirty; Save then encodes the
 * whole map and writes it back to the folder it was loaded from. Decode accepts or refuses a file
 * as a whole, so a half-read set of values never reaches the Store. The Store has no lock, so
 * calls from different threads must not overlap.
 */
#include "engine/player_prefs.h"

#include <fmt/format.h>
#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/debug.h"
#include "engine/files.h"
#include "engine/outside_json.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kFormatVersion = 1;
constexpr const char* kFileName = "prefs.json";

// `folder` is remembered from the last Load, so Save writes where the values came from even if
// DataFolder::Path() would now answer differently.
struct Store {
  std::map<std::string, PlayerPrefs::Value> values;
  fs::path folder;
  bool loaded = false;
  // Saves with nothing changed skip the disk, so pausing often stays cheap.
  bool dirty = false;
};

// Built on first call, so it does not depend on the initialisation order of other statics. It does
// not read the disk; code that needs the values goes through Loaded.
Store& State() {
  static Store store;
  return store;
}

// JSON has no NaN or infinity, so those travel as names.
json EncodeFloat(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  // The shortest text that reads back as the same double also reads back as the same float.
  return static_cast<double>(value);
}

// Reverses EncodeFloat. A whole number is accepted too, so {"float": 3} reads as 3.0f, while a
// text other than the three names is refused.
std::optional<float> DecodeFloat(const json& stored) {
  if (stored.is_string()) {
    const auto& name = stored.get_ref<const std::string&>();
    if (name == "nan") return NAN;
    if (name == "inf") return INFINITY;
    if (name == "-inf") return -INFINITY;
    return std::nullopt;
  }
  if (!stored.is_number()) return std::nullopt;
  double value = stored.get<double>();
  // Checked before the cast, because converting a double outside float's range is undefined: 1e39
  // is refused here, since FLT_MAX is about 3.4e38.
  if (std::fabs(value) > static_cast<double>(FLT_MAX)) return std::nullopt;
  return static_cast<float>(value);
}

std::optional<int32_t> DecodeInt(const json& stored) {
  // The parser stores non-negative integers as unsigned, so they are checked first, and negative
  // ones take the signed path below. 2147483648 is refused rather than wrapped to -2147483648, and
  // 3.0 is refused by both paths because it is a floating-point number.
  if (stored.is_number_unsigned()) {
    auto value = stored.get<uint64_t>();
    if (value > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
    return static_cast<int32_t>(value);
  }
  if (!stored.is_number_integer()) return std::nullopt;
  auto value = stored.get<int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

// An entry is an object with exactly one member, whose name is the type: {"int": 5}. The size
// check also guards begin(), which must not be dereferenced on an empty object.
std::optional<PlayerPrefs::Value> DecodeValue(const json& entry) {
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  const std::string& type = entry.begin().key();
  const json& stored = entry.begin().value();
  // An empty result from the decoders stays empty when converted to optional<Value>, so a bad
  // number is reported and not stored as zero.
  if (type == "int") return DecodeInt(stored);
  if (type == "float") return DecodeFloat(stored);
  if (type == "string" && stored.is_string()) return stored.get<std::string>();
  return std::nullopt;
}

// Returns the stored values, or nothing with `problem` set. Any entry out of shape makes
// the whole file suspect: only this code writes it, so it has been damaged.
std::optional<std::map<std::string, PlayerPrefs::Value>> Decode(const std::string& text,
                                                                std::string& problem) {
  std::string parseError;
  // The default limits apply: text over 4 MiB, nested past 64 levels or containing comments counts
  // as damaged.
  std::optional<json> parsed = ParseOutsideJson(text, &parseError);
  if (!parsed) {
    problem = parseError;
    return std::nullopt;
  }
  json document = std::move(*parsed);
  // Both members are checked before operator[] is used, because on a non-const object that
  // operator would insert a null for a missing key.
  if (!document.is_object() || !document.contains("version") || !document.contains("values")) {
    problem = "missing \"version\" or \"values\"";
    return std::nullopt;
  }
  // Any version but 1, older or newer, takes the same path as damage: Load keeps the file aside
  // and starts empty.
  if (document["version"] != kFormatVersion) {
    problem = fmt::format("unsupported version {}", ShortJsonText(document["version"]));
    return std::nullopt;
  }
  const json& stored = document["values"];
  if (!stored.is_object()) {
    problem = "\"values\" is not an object";
    return std::nullopt;
  }
  std::map<std::string, PlayerPrefs::Value> values;
  for (const auto& [key, entry] : stored.items()) {
    auto value = DecodeValue(entry);
    if (!value) {
      // Dumping the key as JSON quotes it and escapes control characters, so an odd key cannot
      // break the log line.
      problem =
          fmt::format("bad value for key {}", json(key).dump(-1, ' ', false, json::error_handler_t::replace));
      return std::nullopt;
    }
    values.emplace(key, std::move(*value));
  }
  return values;
}

// The type tag preserves what the caller stored: without it, a float 3 and an int 3 could not be
// told apart on reading, and Fetch is strict about the type.
std::string Encode(const std::map<std::string, PlayerPrefs::Value>& values) {
  json stored = json::object();
  for (const auto& [key, value] : values) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
      // The library turns a list of pairs that begin with text into an object, so the double
      // braces give {"int": 5} and not an array.
      stored[key] = {{"int", *number}};
    } else if (const auto* real = std::get_if<float>(&value)) {
      stored[key] = {{"float", EncodeFloat(*real)}};
    } else {
      stored[key] = {{"string", std::get<std::string>(value)}};
    }
  }
  json document = {{"version", kFormatVersion}, {"values", std::move(stored)}};
  // Invalid UTF-8 from a caller must not make saving throw; it is stored replaced.
  return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// Replaces the Store's contents, dropping unsaved changes. `loaded` is set before the file is
// read, so a missing or damaged file leaves an empty store that later accesses do not try to load
// again.
void Load(const fs::path& folder) {
  Store& store = State();
  store.values.clear();
  store.folder = folder;
  store.loaded = true;
  store.dirty = false;

  fs::path file = folder / kFileName;
  files::RemoveLeftoverTemporaries(file);
  std::optional<std::string> text = files::ReadFile(file);
  // Anything in the file's place that cannot be read as a regular file (a FIFO, a dangling
  // link) is damaged like a file of bad contents, and kept aside the same way.
  if (!text && !files::Present(file)) return;
  // This text stands when there was nothing to decode; Decode overwrites it on each of its failure
  // paths.
  std::string problem = "it cannot be read as a regular file";
  auto values = text ? Decode(*text, problem) : std::nullopt;
  if (!values) {
    // Done before returning, because a later Save writes to this same path.
    std::optional<fs::path> aside = files::KeepAside(file);
    Debug::LogError(fmt::format(
        "preferences file '{}' is damaged ({}); {}; starting with empty preferences", file.string(), problem,
        aside ? fmt::format("kept it as '{}'", aside->string()) : "could not keep it"));
    return;
  }
  store.values = std::move(*values);
}

// Reads the default folder once, on first use. An earlier LoadFrom has already set `loaded`, so
// its folder wins.
Store& Loaded() {
  if (!State().loaded) Load(DataFolder::Path());
  return State();
}

// Replaces an existing value even if its type differs, and marks the store dirty even when the new
// value equals the old one.
void Put(const std::string& key, PlayerPrefs::Value value) {
  Store& store = Loaded();
  store.values.insert_or_assign(key, std::move(value));
  store.dirty = true;
}

// T follows from the default value, and there is no conversion between types: after SetInt("a",
// 3), GetFloat("a", 1) returns 1. The result is a copy, so later changes to the store do not
// affect it.
template <typename T>
T Fetch(const std::string& key, const T& defaultValue) {
  const auto& values = Loaded().values;
  auto found = values.find(key);
  if (found == values.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int32_t value) {
  Put(key, value);
}
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
  return Fetch(key, defaultValue);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  Put(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Fetch(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Put(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Fetch(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
  return Loaded().values.contains(key);
}

// Deleting a key that is not there leaves `dirty` alone, so it causes no write.
void PlayerPrefs::DeleteKey(const std::string& key) {
  Store& store = Loaded();
  if (store.values.erase(key) > 0) store.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Store& store = Loaded();
  // `dirty` keeps its value here: if the last key was just deleted, that deletion still has to be
  // saved.
  if (store.values.empty()) return;
  store.values.clear();
  store.dirty = true;
}

void PlayerPrefs::Save() {
  Store& store = Loaded();
  if (!store.dirty) return;
  // On failure the values stay marked unsaved so the next Save tries again.
  if (files::WriteFileAtomically(store.folder / kFileName, Encode(store.values))) store.dirty = false;
}

void PlayerPrefs::LoadFrom(const fs::path& folder) {
  Load(folder);
}

// Does not trigger a load: before the first one it names the file that a first access would read.
fs::path PlayerPrefs::FilePath() {
  return (State().loaded ? State().folder : DataFolder::Path()) / kFileName;
}

// A reference to the live map: later changes show through it, and a caller looping over it must
// not delete keys meanwhile.
const std::map<std::string, PlayerPrefs::Value>& PlayerPrefs::All() {
  return Loaded().values;
}

}  // namespace engine
