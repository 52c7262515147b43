#pragma once

#include <cstdint>
#include <map>
#include <string>

// PlayerPrefsManager's integers and flags, with the flags cached in memory for the run.
// Stored keys are those of PlayerPrefsManager ("__" + key).
class PlayerPrefsManagerCached {
 public:
  static void SetInt(const std::string& key, int32_t value);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  // Stores 1 or 0 and caches the flag.
  static void SetBool(const std::string& key, bool value);
  // The cached flag if any, else whether the stored integer (the default when absent) is 1,
  // which is then cached. DeleteKey leaves the cache alone.
  static bool GetBool(const std::string& key, bool defaultValue = false);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void Save();
  static void DeleteAll() {}

  // Forgets the cached flags (tests; the game keeps them for the run).
  static void ClearCache() { _cacheBools.clear(); }

 private:
  static inline std::map<std::string, bool> _cacheBools;
};
