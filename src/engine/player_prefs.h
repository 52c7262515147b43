#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The engine's key-value preference store: int32, float and string values under string
// keys, kept in one JSON file ("prefs.json") in the persistent data folder. Values live
// in memory; Save() writes the file crash-safely, and the engine also saves on pause and
// quit. A damaged file is kept aside, logged, and the store starts empty.
class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int32_t value);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();

  // Forgets the in-memory values and reads the file of the given folder (done by the
  // engine at start-up and by tests). Values of a wrong type read as the default.
  static void LoadFrom(const std::filesystem::path& folder);
  static std::filesystem::path FilePath();

  using Value = std::variant<int32_t, float, std::string>;
  static const std::map<std::string, Value>& All();
};

}  // namespace engine
