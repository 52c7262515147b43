#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/wall_clock.h"
#include "kit/prefs/big_integer.h"

// Typed access to the engine's preference store. A caller's key is stored under "__" and the
// key (`_prefix`, "_", the key). Doubles and big integers are kept as text (see
// NimboKit::FormatDouble), dates as their tick count in text under the key + "_dt".
class PlayerPrefsManager {
 public:
  static void SetInt(const std::string& key, int32_t value);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  // Stored as 1 or 0; true only for a stored 1.
  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key, bool defaultValue = false);
  // The default when absent or when the text does not parse.
  static void SetDouble(const std::string& key, double value);
  static double GetDouble(const std::string& key, double defaultValue = 0.0);
  // The double's text; reading keeps only the digits before the first "," or "." (so 12.7
  // reads 12), and gives the default when that does not parse as an integer.
  static void SetBigInteger(const std::string& key, double value);
  static NimboKit::BigInteger GetBigInteger(const std::string& key,
                                            const NimboKit::BigInteger& defaultValue = 0);
  static void SetDateTime(const std::string& key, engine::DateTime value);
  // The stored date, else the default, else the current UTC time. Throws
  // std::invalid_argument when the stored text is not an integer.
  static engine::DateTime GetDateTime(const std::string& key,
                                      std::optional<engine::DateTime> defaultValue = std::nullopt);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void Save();
  // Does nothing: the kit never wipes the whole store.
  static void DeleteAll() {}

  // The store key of a caller's key.
  static std::string StoredKey(const std::string& key) { return _prefix + "_" + key; }

 private:
  static inline const std::string _prefix = "_";
};
