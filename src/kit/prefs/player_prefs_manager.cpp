/*
 * Maps typed reads and writes onto the integer, float and string slots of the engine's store. Each
 * access by key passes through StoredKey, either directly or by way of the basic accessors here,
 * so the richer types must not add the prefix themselves. Flags travel as integers; doubles, big
 * integers and dates travel as text and are parsed again on reading. Nothing is cached here, so
 * each read asks the store.
 */
#include "kit/prefs/player_prefs_manager.h"

#include <charconv>
#include <stdexcept>

#include "engine/player_prefs.h"
#include "kit/prefs/number_text.h"

using engine::PlayerPrefs;

void PlayerPrefsManager::SetInt(const std::string& key, int32_t value) {
  PlayerPrefs::SetInt(StoredKey(key), value);
}

int32_t PlayerPrefsManager::GetInt(const std::string& key, int32_t defaultValue) {
  return PlayerPrefs::GetInt(StoredKey(key), defaultValue);
}

void PlayerPrefsManager::SetString(const std::string& key, const std::string& value) {
  PlayerPrefs::SetString(StoredKey(key), value);
}

std::string PlayerPrefsManager::GetString(const std::string& key, const std::string& defaultValue) {
  return PlayerPrefs::GetString(StoredKey(key), defaultValue);
}

void PlayerPrefsManager::SetFloat(const std::string& key, float value) {
  PlayerPrefs::SetFloat(StoredKey(key), value);
}

float PlayerPrefsManager::GetFloat(const std::string& key, float defaultValue) {
  return PlayerPrefs::GetFloat(StoredKey(key), defaultValue);
}

void PlayerPrefsManager::SetBool(const std::string& key, bool value) {
  SetInt(key, value ? 1 : 0);
}

bool PlayerPrefsManager::GetBool(const std::string& key, bool defaultValue) {
  // Absence is tested first so that the default applies only to a missing key: a stored 2 reads
  // false even when the default is true.
  if (!HasKey(key)) return defaultValue;
  return GetInt(key) == 1;
}

void PlayerPrefsManager::SetDouble(const std::string& key, double value) {
  SetString(key, NimboKit::FormatDouble(value));
}

double PlayerPrefsManager::GetDouble(const std::string& key, double defaultValue) {
  // An absent key yields the default's own text, which then takes the same parsing path as a
  // stored one.
  std::string text = GetString(key, NimboKit::FormatDouble(defaultValue));
  return NimboKit::ParseDouble(text).value_or(defaultValue);
}

void PlayerPrefsManager::SetBigInteger(const std::string& key, double value) {
  // Relies on FormatDouble never using an exponent: 1.5e21 as "1.5e+21" would be cut to 1 at the
  // point when read back.
  SetString(key, NimboKit::FormatDouble(value));
}

NimboKit::BigInteger PlayerPrefsManager::GetBigInteger(const std::string& key,
                                                       const NimboKit::BigInteger& defaultValue) {
  std::string text = GetString(key, defaultValue.ToString());
  // Both separators count as the decimal one; only the whole part is kept.
  size_t separator = text.find_first_of(",.");
  if (separator != std::string::npos) text.resize(separator);
  return NimboKit::BigInteger::Parse(text).value_or(defaultValue);
}

void PlayerPrefsManager::SetDateTime(const std::string& key, engine::DateTime value) {
  // The suffix is part of the caller-level key, so the date for "last" lies under "__last_dt", and
  // HasKey or DeleteKey must be given "last_dt" to reach it.
  SetString(key + "_dt", std::to_string(value.ticks));
}

engine::DateTime PlayerPrefsManager::GetDateTime(const std::string& key,
                                                 std::optional<engine::DateTime> defaultValue) {
  const std::string dateKey = key + "_dt";
  // The clock is read only when both the key and the default are absent, and the result is not
  // stored, so a later call can return a later time.
  if (!HasKey(dateKey)) return defaultValue ? *defaultValue : engine::WallClock::Current().UtcNow();
  std::string text = GetString(dateKey);
  int64_t ticks = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // from_chars accepts a leading number and stops, so the end is compared too: "12x" throws
  // instead of reading as 12 ticks.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("PlayerPrefsManager: the date under '" + dateKey +
                                "' is not an integer: " + text);
  return engine::DateTime{ticks};
}

bool PlayerPrefsManager::HasKey(const std::string& key) {
  return PlayerPrefs::HasKey(StoredKey(key));
}

void PlayerPrefsManager::DeleteKey(const std::string& key) {
  PlayerPrefs::DeleteKey(StoredKey(key));
}

void PlayerPrefsManager::Save() {
  PlayerPrefs::Save();
}
