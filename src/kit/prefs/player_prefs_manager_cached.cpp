/*
 * Passes integers and key operations straight to PlayerPrefsManager and keeps a map of flags in
 * front of it. A flag write goes to both places; a flag read reaches the store only when the map
 * has no entry.
 */
#include "kit/prefs/player_prefs_manager_cached.h"

#include "kit/prefs/player_prefs_manager.h"

void PlayerPrefsManagerCached::SetInt(const std::string& key, int32_t value) {
  PlayerPrefsManager::SetInt(key, value);
}

int32_t PlayerPrefsManagerCached::GetInt(const std::string& key, int32_t defaultValue) {
  return PlayerPrefsManager::GetInt(key, defaultValue);
}

void PlayerPrefsManagerCached::SetBool(const std::string& key, bool value) {
  PlayerPrefsManager::SetInt(key, value ? 1 : 0);
  _cacheBools[key] = value;
}

bool PlayerPrefsManagerCached::GetBool(const std::string& key, bool defaultValue) {
  if (auto it = _cacheBools.find(key); it != _cacheBools.end()) return it->second;
  // The default is turned into an integer so that absent and stored values share one test: true
  // becomes 1 and passes, while a stored 2 reads false.
  bool value = PlayerPrefsManager::GetInt(key, defaultValue ? 1 : 0) == 1;
  _cacheBools[key] = value;
  return value;
}

bool PlayerPrefsManagerCached::HasKey(const std::string& key) {
  return PlayerPrefsManager::HasKey(key);
}

void PlayerPrefsManagerCached::DeleteKey(const std::string& key) {
  PlayerPrefsManager::DeleteKey(key);
}

void PlayerPrefsManagerCached::Save() {
  PlayerPrefsManager::Save();
}
